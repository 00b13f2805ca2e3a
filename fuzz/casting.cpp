// Names of any bytes and any date from the lists always cast to numbers inside the tables.

#include "engine/Casting.h"

#include "FuzzCheck.h"

#include <cstdint>
#include <string_view>

using namespace modVellamyDivination;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t split = bytes.find('\0');
    const std::string_view first = bytes.substr(0, split);
    const std::string_view last =
        split == std::string_view::npos ? std::string_view{} : bytes.substr(split + 1);
    const std::int16_t firstSum = NameNumber(first);
    const std::int16_t lastSum = NameNumber(last);
    FUZZ_CHECK(firstSum >= 0 && lastSum >= 0);

    const Casting name = CastName(first, last);
    FUZZ_CHECK(name == CastName(first, last));
    FUZZ_CHECK(name.upper >= 1 && name.upper <= 8 && name.lower >= 1 && name.lower <= 8);
    FUZZ_CHECK(name.moving >= 1 && name.moving <= 6);
    FUZZ_CHECK(name.moving == MovingLineNumber(int{firstSum} + int{lastSum}));
    FUZZ_CHECK(name.lower == TrigramNumber(firstSum) && name.upper == TrigramNumber(lastSum));

    if (size >= 3) {
        const int day = data[0] % 31 + 1;
        const int month = data[1] % 12 + 1;
        const int year = 1900 + data[2] % 151;
        const Casting birth = CastBirthDate(day, month, year);
        FUZZ_CHECK(birth.upper >= 1 && birth.upper <= 8 && birth.lower >= 1 && birth.lower <= 8);
        FUZZ_CHECK(birth.moving >= 1 && birth.moving <= 6);
    }
    return 0;
}
