#pragma once

#include <cstdint>
#include <string_view>

namespace modVellamyDivination {

// One Mei Hua Yi Shu casting: two trigram numbers (1..8) and the moving line (1..6, bottom = 1).
// A casting read back from a damaged file may hold any 16-bit value; every lookup tolerates that.
struct Casting {
    std::int16_t upper = 0;
    std::int16_t lower = 0;
    std::int16_t moving = 0;

    friend bool operator==(const Casting& a, const Casting& b) {
        return a.upper == b.upper && a.lower == b.lower && a.moving == b.moving;
    }
    friend bool operator!=(const Casting& a, const Casting& b) { return !(a == b); }
};

// n mod 8 with a remainder of 0 read as 8.
std::int16_t TrigramNumber(int n);
// n mod 6 with a remainder of 0 read as 6.
std::int16_t MovingLineNumber(int n);

// Letter sum of a UTF-8 name: A/a = 1 .. Z/z = 26, anything else adds nothing. The sum stays
// within 0..32767: a letter that would carry it past that is skipped.
std::int16_t NameNumber(std::string_view name);

// The last name gives the upper trigram, the first name the lower one, and the true total of
// both sums the moving line.
Casting CastName(std::string_view firstName, std::string_view lastName);

// Month + year gives the upper trigram, the day the lower one, day + month + year the moving line.
Casting CastBirthDate(int day, int month, int year);

} // namespace modVellamyDivination
