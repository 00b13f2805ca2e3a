#pragma once

#include <array>
#include <cstdint>

class QLabel;
class QTextEdit;

namespace ui {
class ImageList;
}

namespace modVellamyDivination {

// The output controls of the result view that a reading is written into.
struct ReadingControls {
    // 0..8 upper panel (colour, then the eight directions), 9..17 lower panel,
    // 18 upper trigram's name, 19 lower trigram's name.
    std::array<QLabel*, 20> lblResult{};
    // 0..2 upper panel, 3..5 lower panel, 6..11 hexagram, 12..17 changed hexagram; top line first.
    std::array<QLabel*, 18> picLine{};
    // 0 hexagram text, 1 changing-line text.
    std::array<QTextEdit*, 2> RTB{};
    const ui::ImageList* IMG = nullptr;
};

// Shows one casting: the two trigram panels, the hexagram with its texts and the changed
// hexagram with the moving line's text. Numbers outside the tables show empty values and blank
// pictures; nothing is read outside a table.
void ComposeReading(const ReadingControls& controls, const std::int16_t& upper,
                    const std::int16_t& lower, const std::int16_t& moving);

} // namespace modVellamyDivination
