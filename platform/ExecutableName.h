#pragma once

#include <QString>

namespace platform {

// The base name of the program's executable file, without folder or extension: the name its
// per-user setting is kept under. It does not follow the name the program was started by, so a
// symbolic link or another argv[0] still finds the same setting.
QString ExecutableName();

} // namespace platform
