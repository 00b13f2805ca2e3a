#pragma once

namespace modVellamyDivination::detail {

struct HexagramTexts {
    const char* judgement;
    const char* image;
    const char* lines[6];
};

// Generated at build time from engine/texts/hexagram-NN.txt.
extern const HexagramTexts kInterpretationTexts[64];

} // namespace modVellamyDivination::detail
