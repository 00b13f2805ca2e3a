#include "ShiftCipher.h"

namespace files {
namespace {

std::string Shift(std::string_view text, int offset) {
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        const int code = static_cast<unsigned char>(c) + offset;
        if (code >= 0 && code <= 255)
            result.push_back(static_cast<char>(static_cast<unsigned char>(code)));
    }
    return result;
}

} // namespace

std::string ShiftEncode(std::string_view text) {
    return Shift(text, ScrambleOffset);
}

std::string ShiftDecode(std::string_view text) {
    return Shift(text, -ScrambleOffset);
}

} // namespace files
