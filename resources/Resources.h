#pragma once

#include <QIcon>

namespace resources {

// Registers the compiled-in pictures (":/images/...", ":/icons/...") with Qt; cheap to repeat.
void Load();

// The program's window icon, in the sizes a window manager draws it at (16 to 64 pixels).
QIcon ProgramIcon();

} // namespace resources
