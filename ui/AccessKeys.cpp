#include "AccessKeys.h"

#include <QAction>

namespace ui {
namespace {

// "&&" stands for a literal ampersand and survives; a single "&" marks the access key.
QString WithoutAccessKey(const QString& caption) {
    QString plain;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&') && i + 1 < caption.size()) {
            ++i;
            if (caption.at(i) == QLatin1Char('&'))
                plain += QLatin1Char('&');
            plain += caption.at(i);
        } else {
            plain += caption.at(i);
        }
    }
    return plain;
}

} // namespace

void ClaimAccessKeyOnlyWhenUsable(QAction* action) {
    const QString caption = action->text();
    const auto update = [action, caption] {
        const QString wanted =
            action->isVisible() && action->isEnabled() ? caption : WithoutAccessKey(caption);
        // Setting the same text again emits nothing, which ends the round trip through changed().
        if (action->text() != wanted)
            action->setText(wanted);
    };
    QObject::connect(action, &QAction::changed, action, update);
    update();
}

} // namespace ui
