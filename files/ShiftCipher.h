#pragma once

#include <string>
#include <string_view>

namespace files {

// The fixed shift of the scrambler, shared by every reading file and the stored reminder date.
// Printable ASCII (32..126) still fits in a byte after it.
inline constexpr int ScrambleOffset = 3;

// Adds the offset to every byte; a byte that would pass 255 is left out.
std::string ShiftEncode(std::string_view text);
// Subtracts the offset from every byte; a byte that would fall below 0 is left out.
std::string ShiftDecode(std::string_view text);

} // namespace files
