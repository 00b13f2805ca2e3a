#include "DropDownList.h"

#include <QEvent>

namespace ui {

void DropDownList::changeEvent(QEvent* event) {
    // QComboBox answers a change of font by building its popup to hand the font on, and by
    // forgetting its size hint. Before the list is first shown it needs neither: a popup built
    // later takes the list's font as it is built, and the size hint is worked out afresh at the
    // first showing (the size policy adjusts to the contents on first show).
    if (event->type() == QEvent::FontChange && !m_shownOnce &&
        sizeAdjustPolicy() == AdjustToContentsOnFirstShow) {
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
}

void DropDownList::showEvent(QShowEvent* event) {
    m_shownOnce = true;
    QComboBox::showEvent(event);
}

} // namespace ui
