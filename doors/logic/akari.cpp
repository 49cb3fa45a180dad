/*
 * Holds an Akari board of n by n cells indexed [c][r] from 1: the cell types read from a level
 * text, the lamps placed by the player, and which cells are lit. build reads the first board at
 * the fixed size, turns it at random and starts without lamps. click places or removes a lamp and
 * then calls relight, which recomputes all light from the lamps. solved checks the lit cells and
 * the numbered cells.
 */
#include "doors/logic/akari.h"

#include "base/random.h"

#include <cassert>
#include <string>
#include <vector>

namespace doors {

// '3' becomes Numbered + 3. Any character not listed, such as a blank, gives a black cell.
int Akari::CellType(char ch)
{
    switch (ch) {
    case 'x':
        return akari::White;
    case 'o':
        return akari::SolutionLamp;
    case '0':
    case '1':
    case '2':
    case '3':
    case '4':
        return akari::Numbered + (ch - '0');
    default:
        return akari::Black;
    }
}

void Akari::build(const LevelText& table)
{
    n = Size;
    clear();
    read(table, 1);
    lamp.fill(0);
    orientAtRandom();
}

void Akari::clear()
{
    lamp.fill(0);
    type.fill(akari::Black);
    light.fill(0);
}

void Akari::read(const LevelText& table, int level)
{
    assert(n >= 1 && n <= MaxSize);
    // Boards are counted by their "[" header lines: level 2 is the board below the second one.
    size_t open = table.find("[");
    for (int k = 1; k < level; ++k)
        open = table.find("[", open + 1);
    // The rows of the block are columns: character r-1 of row c-1 gives type[c][r].
    const std::vector<std::string> columns = table.block(open + 1, n, n);
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n; ++r)
            type[c][r] = CellType(columns[c - 1][r - 1]);
}

// Transposing comes first, then the two flips. Each step reads from a copy so that no cell is
// overwritten before it has been read. With n = 3, flipTopBottom moves [a][1] to [a][3].
void Akari::orient(bool transpose, bool flipTopBottom, bool flipLeftRight)
{
    // Each step writes every board cell from a copy of the grid.
    if (transpose) {
        const AkariGrid old = type;
        for (int a = 1; a <= n; ++a)
            for (int b = 1; b <= n; ++b)
                type[a][b] = old[b][a];
    }
    if (flipTopBottom) {
        const AkariGrid old = type;
        for (int a = 1; a <= n; ++a)
            for (int b = 1; b <= n; ++b)
                type[a][n + 1 - b] = old[a][b];
    }
    if (flipLeftRight) {
        const AkariGrid old = type;
        for (int a = 1; a <= n; ++a)
            for (int b = 1; b <= n; ++b)
                type[n + 1 - a][b] = old[a][b];
    }
}

void Akari::orientAtRandom()
{
    // Three draws, in this order, all taken before the board turns.
    const bool transpose = base::Random() < 0.5;
    const bool flipTopBottom = base::Random() < 0.5;
    const bool flipLeftRight = base::Random() < 0.5;
    orient(transpose, flipTopBottom, flipLeftRight);
}

bool Akari::click(int c, int r)
{
    bool changed = false;
    // A click outside the board or on a cell that is not white changes nothing. A lit cell without
    // a lamp gets none, so no new lamp is placed in another lamp's light.
    if (c >= 1 && c <= n && r >= 1 && r <= n && white(c, r)) {
        if (hasLamp(c, r)) {
            lamp[c][r] = 0;
            changed = true;
        } else if (!lit(c, r)) {
            lamp[c][r] = 1;
            changed = true;
        }
    }
    // Light is recomputed even when nothing changed.
    relight();
    return changed;
}

void Akari::relight()
{
    static constexpr int steps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    light.fill(0);
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n; ++r) {
            if (!hasLamp(c, r))
                continue;
            light[c][r] = 1;
            // Each ray starts next to the lamp and stops at the board's edge or at the first cell
            // that is not white.
            for (const auto& s : steps)
                for (int x = c + s[0], y = r + s[1]; x >= 1 && x <= n && y >= 1 && y <= n && white(x, y);
                     x += s[0], y += s[1])
                    light[x][y] = 1;
        }
}

int Akari::lampsAround(int c, int r) const
{
    // Only the four orthogonal neighbours count; a neighbour outside the board is skipped.
    const int around[4][2] = {{c - 1, r}, {c + 1, r}, {c, r - 1}, {c, r + 1}};
    int count = 0;
    for (const auto& [x, y] : around)
        if (x >= 1 && x <= n && y >= 1 && y <= n && hasLamp(x, y))
            ++count;
    return count;
}

bool Akari::solved() const
{
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n; ++r) {
            if (white(c, r) && !lit(c, r))
                return false;
            // A numbered cell showing 0 requires that no lamp stands next to it.
            if (numbered(c, r) && lampsAround(c, r) != number(c, r))
                return false;
        }
    return true;
}

} // namespace doors
