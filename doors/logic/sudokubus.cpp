/*
 * Builds Sudokubus puzzles and checks them. newPuzzle runs its steps in a fixed order:
 * shuffleDigits fills digitMap, chooseTemplate relabels a stored solution through that map, and
 * chooseGivens copies solution digits into some fields. solved ignores the stored solution and
 * checks each of the nine planes in Groups. SudokubusGeometry turns a cell number into screen
 * positions for its ball and edit field.
 */
#include "doors/logic/sudokubus.h"

#include "base/random.h"

#include <utility>

using base::Random;

namespace doors {

// Entry 0 is left empty so that templateNo 1..3 indexes directly. Each template has 27 digits in
// cell order.
const char* const Sudokubus::Template[Templates + 1] = {
    "",
    "158729463297634815346581972",
    "164829573298735416357641982",
    "724835691589162473316947258",
};

const int Sudokubus::Groups[9][9] = {
    {1, 4, 7, 10, 13, 16, 19, 22, 25}, // left side plane
    {2, 5, 8, 11, 14, 17, 20, 23, 26}, // middle side plane
    {3, 6, 9, 12, 15, 18, 21, 24, 27}, // right side plane
    {1, 2, 3, 10, 11, 12, 19, 20, 21}, // back plane
    {4, 5, 6, 13, 14, 15, 22, 23, 24}, // middle front-parallel plane
    {7, 8, 9, 16, 17, 18, 25, 26, 27}, // front plane
    {1, 2, 3, 4, 5, 6, 7, 8, 9},       // top layer
    {10, 11, 12, 13, 14, 15, 16, 17, 18},
    {19, 20, 21, 22, 23, 24, 25, 26, 27},
};

void Sudokubus::newPuzzle()
{
    clear();
    shuffleDigits();
    chooseTemplate();
    chooseGivens();
}

void Sudokubus::clear()
{
    for (int k = 1; k <= Cells; ++k) {
        text[k].clear();
        given[k] = false;
    }
}

void Sudokubus::shuffleDigits()
{
    for (int d = 1; d <= 9; ++d)
        digitMap[d] = d;
    // Only swaps are made, so the map stays a permutation. A draw where i equals j leaves it
    // unchanged.
    for (int s = 0; s < 100; ++s) {
        const int i = Random(9) + 1;
        const int j = Random(9) + 1;
        std::swap(digitMap[i], digitMap[j]);
    }
}

void Sudokubus::chooseTemplate()
{
    templateNo = Random(Templates) + 1;
    solution = Template[templateNo];
    // If digitMap[1] is 5, for example, every '1' in the template becomes '5'.
    for (char& ch : solution)
        ch = char('0' + digitMap[ch - '0']);
}

void Sudokubus::chooseGivens()
{
    for (int layer = 0; layer < 3; ++layer) {
        bool chosen[10] = {};
        // count advances only on a position not drawn before, so a layer may take many draws to
        // collect its 4, 5 or 3 cells.
        for (int count = 0; count < GivensPerLayer[layer];) {
            const int i = Random(9) + 1;
            if (chosen[i])
                continue;
            chosen[i] = true;
            ++count;
        }
        for (int i = 1; i <= 9; ++i)
            if (chosen[i]) {
                // For example, layer 1 with i = 3 gives cell 12, whose given digit is
                // solution[11].
                const int cell = 9 * layer + i;
                given[cell] = true;
                text[cell] = solution.substr(size_t(cell - 1), 1);
            }
    }
}

int Sudokubus::valueOf(const std::string& t)
{
    // Any text other than a single character is 0, so "12" and "" are both 0.
    return t.size() == 1 && t[0] >= '1' && t[0] <= '9' ? t[0] - '0' : 0;
}

bool Sudokubus::solved() const
{
    for (int k = 1; k <= Cells; ++k)
        if (valueOf(text[k]) == 0)
            return false;
    // After the first loop every text is a single digit 1..9, so equal texts mean a repeated
    // digit. Each plane is checked over its 36 pairs.
    for (const auto& group : Groups)
        for (int a = 0; a < 9; ++a)
            for (int b = a + 1; b < 9; ++b)
                if (text[group[a]] == text[group[b]])
                    return false;
    return true;
}

base::TPoint SudokubusGeometry::ballCentre(int cell)
{
    static constexpr base::TPoint top[10] = {{},         {282, 31},  {446, 63},  {610, 97}, {160, 71},
                                           {324, 105}, {488, 137}, {36, 113},  {200, 146}, {365, 179}};
    // For example, cell 14 gives layer 1 and i = 5, so the centre is x 324 and y 105 plus
    // Round(196.5).
    const int layer = (cell - 1) / 9, i = (cell - 1) % 9 + 1;
    return {top[i].X, top[i].Y + base::Round(layer * 196.5)};
}

base::TPoint SudokubusGeometry::pictureOrigin(int width, int height)
{
    // Integer division: a box 644 wide gives an x origin of 0.
    return {(width - PictureWidth) / 2, (height - PictureHeight) / 2};
}

base::TPoint SudokubusGeometry::fieldAt(int width, int height, int cell)
{
    const base::TPoint o = pictureOrigin(width, height), c = ballCentre(cell);
    return {o.X + c.X - 12, o.Y + c.Y - 17};
}

} // namespace doors
