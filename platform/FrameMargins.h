#pragma once

#include <QMargins>
#include <optional>

class QWindow;

namespace platform {

// The frame the window manager will put around a window that has not been shown yet, where it
// can be known in advance: on Windows from the window's style, on X11 by asking the window
// manager (the _NET_REQUEST_FRAME_EXTENTS request of the EWMH). Nothing elsewhere, or when the
// window manager does not answer.
std::optional<QMargins> FrameMarginsBeforeShowing(QWindow* window);

} // namespace platform
