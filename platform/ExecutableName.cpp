#include "ExecutableName.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace platform {

QString ExecutableName() {
    // applicationFilePath() resolves the running executable itself (/proc/self/exe on Linux, the
    // module's path on Windows), whatever the process was started as.
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

} // namespace platform
