#pragma once

namespace resources {

// Registers the compiled-in pictures (":/images/...", ":/icons/...") with Qt; cheap to repeat.
void Load();

} // namespace resources
