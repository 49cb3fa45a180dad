// The design of the tile sheet "MAC": the colour of each tile's triangle at
// its left, top, right and bottom edge as the tile lies on the sheet. The
// door never uses it (it reads the colours from the tiles' pictures); the
// artwork generator draws the sheet from it, and the tests check the
// picture against it.
#pragma once

#include "base/types.h"

namespace doors {

constexpr base::TColor QuadrateRed = base::RGB(255, 0, 0);
constexpr base::TColor QuadrateYellow = base::RGB(255, 255, 0);
constexpr base::TColor QuadrateBlue = base::RGB(0, 181, 255);

// R red, Y yellow, B light blue; left, top, right, bottom; tile k at k - 1.
constexpr const char* QuadrateSheet[24] = {
    "RRRR", "YRRY", "BRBY", "YYYY", "YRRR", "BRRB", "BRRY", "BYYY", "BRRR", "YRYY", "YRYB", "BYBY",
    "YRYR", "BRYY", "BRYB", "BYYB", "BRYR", "RRBY", "YRBB", "BYBB", "BRBR", "YRBY", "BRBB", "BBBB",
};

constexpr base::TColor QuadrateColour(char letter)
{
    return letter == 'R' ? QuadrateRed : letter == 'Y' ? QuadrateYellow : QuadrateBlue;
}

} // namespace doors
