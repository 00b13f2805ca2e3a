#pragma once

#include <QIcon>

namespace resources {

// Registers the compiled-in pictures (":/images/...", ":/icons/...") with Qt; cheap to repeat.
void Load();

// The program's icon in all its sizes; each is decoded only when a size is asked for.
QIcon ProgramIcon();

} // namespace resources
