#include "Casting.h"

#include <limits>

namespace modVellamyDivination {
namespace {

// Always a remainder in 0..divisor-1, so a number that should never be negative still cannot
// produce an out-of-range casting number if it is.
int PositiveRemainder(int n, int divisor) {
    const int r = n % divisor;
    return r < 0 ? r + divisor : r;
}

int LetterValue(char c) {
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 1;
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 1;
    return 0;
}

} // namespace

std::int16_t TrigramNumber(int n) {
    const int r = PositiveRemainder(n, 8);
    return static_cast<std::int16_t>(r == 0 ? 8 : r);
}

std::int16_t MovingLineNumber(int n) {
    const int r = PositiveRemainder(n, 6);
    return static_cast<std::int16_t>(r == 0 ? 6 : r);
}

std::int16_t NameNumber(std::string_view name) {
    constexpr int cap = std::numeric_limits<std::int16_t>::max();
    int sum = 0;
    // Bytes of multi-byte UTF-8 sequences are all >= 0x80, so letters with diacritics and any
    // other non-ASCII character add nothing.
    for (const char c : name) {
        const int value = LetterValue(c);
        if (value != 0 && sum + value <= cap)
            sum += value;
    }
    return static_cast<std::int16_t>(sum);
}

Casting CastName(std::string_view firstName, std::string_view lastName) {
    const std::int16_t first = NameNumber(firstName);
    const std::int16_t last = NameNumber(lastName);
    Casting casting;
    // The total of two capped sums can pass the 16-bit range; it is taken in full.
    casting.moving = MovingLineNumber(int{first} + int{last});
    casting.lower = TrigramNumber(first);
    casting.upper = TrigramNumber(last);
    return casting;
}

Casting CastBirthDate(int day, int month, int year) {
    Casting casting;
    casting.upper = TrigramNumber(month + year);
    casting.lower = TrigramNumber(day);
    casting.moving = MovingLineNumber(day + month + year);
    return casting;
}

} // namespace modVellamyDivination
