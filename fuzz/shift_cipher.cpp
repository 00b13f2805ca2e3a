// The scrambler never grows a text and gives printable ASCII back unchanged.

#include "FuzzCheck.h"
#include "files/ShiftCipher.h"

#include <algorithm>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string encoded = files::ShiftEncode(text);
    const std::string decoded = files::ShiftDecode(text);
    FUZZ_CHECK(encoded.size() <= text.size());
    FUZZ_CHECK(decoded.size() <= text.size());
    const bool printable = std::all_of(text.begin(), text.end(), [](char c) {
        return static_cast<unsigned char>(c) >= 32 && static_cast<unsigned char>(c) <= 126;
    });
    if (printable) {
        FUZZ_CHECK(encoded.size() == text.size());
        FUZZ_CHECK(files::ShiftDecode(encoded) == text);
    }
    return 0;
}
