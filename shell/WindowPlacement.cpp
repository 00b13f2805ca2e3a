#include "WindowPlacement.h"

#include "platform/FrameMargins.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

namespace shell {

QMargins FrameMargins(const QWidget* window) {
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

void CentreBeforeShowing(QWidget* window, const QMargins& framedAlike) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    // A window sized by its layout learns its size only when the layout first runs.
    if (QLayout* layout = window->layout())
        layout->activate();
    window->winId();
    const QMargins margins =
        platform::FrameMarginsBeforeShowing(window->windowHandle()).value_or(framedAlike);
    const QSize frame = window->size().grownBy(margins);
    // A window's position is that of its frame's top-left corner.
    window->move(screen->availableGeometry().center() - QRect(QPoint(), frame).center());
}

} // namespace shell
