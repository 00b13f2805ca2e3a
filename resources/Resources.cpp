#include "Resources.h"

// Q_INIT_RESOURCE must be used outside any namespace.
static void RegisterResources() {
    Q_INIT_RESOURCE(resources);
}

namespace resources {

void Load() {
    static const bool registered = (RegisterResources(), true);
    Q_UNUSED(registered);
}

QIcon ProgramIcon() {
    Load();
    QIcon icon;
    for (const int size : {16, 32, 48, 256})
        icon.addFile(QStringLiteral(":/icons/vellamy-oracle-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace resources
