/*
 * Holds the 512 game: an integer board whose playing cells 1..n lie inside a rim of Border values,
 * with the moves, the new tiles and the end checks. A move runs merge and then slide, and both
 * read the board through at(). at() turns a direction, a line and a place counted from the side
 * the tiles move to into a cell, so each pass is written once for all four directions. The rim is
 * nonzero and equals no tile, so scans stop at it and neighbour tests never match it.
 */
#include "doors/sliding/spiel512.h"

#include "base/random.h"

#include <algorithm>

namespace doors {

Spiel512::Spiel512() { clear(); }

void Spiel512::clear() { board.reset(Border, 0, n, n); }

void Spiel512::opened()
{
    solved = false;
    reportPending = true;
}

void Spiel512::newGame()
{
    reportPending = true;
    clear();
    // The +1 puts each draw on the one-based playing cells; the second tile is redrawn until its
    // cell is empty, so the two 2s never share a cell.
    int c = base::Random(n);
    int r = base::Random(n);
    board[c + 1][r + 1] = 2;
    do {
        c = base::Random(n);
        r = base::Random(n);
    } while (board[c + 1][r + 1] > 0);
    board[c + 1][r + 1] = 2;
}

int& Spiel512::at(Direction d, int line, int i)
{
    switch (d) {
    case Left:
        return board[i][line];
    case Right:
        // Counted from the right edge: with n = 4, i = 1 is column 4 and i = n + 1 is column 0,
        // the border.
        return board[n + 1 - i][line];
    case Up:
        return board[line][i];
    case Down:
        break;
    }
    return board[line][n + 1 - i];
}

void Spiel512::move(Direction d, const std::function<void()>& pushed)
{
    merge(d);
    slide(d);
    if (pushed)
        pushed();
    // A new tile is added after every key, even when nothing moved.
    addTile();
}

void Spiel512::merge(Direction d)
{
    for (int line = 1; line <= n; ++line) {
        int i = 1;
        while (i <= n) {
            int& tile = at(d, line, i);
            if (tile > 0) {
                int k = i + 1;
                // Zeros between are skipped, so 2, 0, 2, 4 moving left merges to 4, 0, 0, 4.
                while (at(d, line, k) == 0)
                    ++k; // the border at n + 1 ends the search
                if (at(d, line, k) == tile) {
                    tile *= 2;
                    at(d, line, k) = 0;
                    // The scan resumes past the emptied cell, so a merged tile does not merge
                    // again in the same move.
                    i = k + 1;
                    continue;
                }
            }
            ++i;
        }
    }
}

void Spiel512::slide(Direction d)
{
    for (int line = 1; line <= n; ++line)
        for (int i = 2; i <= n; ++i) {
            if (at(d, line, i) == 0)
                continue;
            int free = 0;
            // Tiles nearer the target side are already packed, so 0, 4, 0, 2 moving left becomes
            // 4, 0, 0, 2 and then 4, 2, 0, 0.
            while (at(d, line, i - free - 1) == 0)
                ++free; // the border at 0 ends the run
            if (free > 0) {
                at(d, line, i - free) = at(d, line, i);
                at(d, line, i) = 0;
            }
        }
}

bool Spiel512::addTile()
{
    // Without this check the draw loop below would never end on a full board.
    if (!hasEmptyCell())
        return false;
    int c, r;
    do {
        c = base::Random(n);
        r = base::Random(n);
    } while (board[c + 1][r + 1] != 0);
    const double f = base::Random();
    board[c + 1][r + 1] = f <= 0.1 ? 4 : 2;
    return true;
}

int Spiel512::score() const
{
    int sum = 0;
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n; ++r)
            sum += board[c][r];
    return sum;
}

bool Spiel512::won() const
{
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n; ++r)
            if (board[c][r] == Goal)
                return true;
    return false;
}

bool Spiel512::hasEmptyCell() const
{
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n; ++r)
            if (board[c][r] == 0)
                return true;
    return false;
}

DoorStatus Spiel512::status() const
{
    if (won())
        return DoorStatus::Won;
    return gameOver() ? DoorStatus::Lost : DoorStatus::Playing;
}

bool Spiel512::gameOver() const
{
    if (hasEmptyCell())
        return false;
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n; ++r) {
            const int v = board[c][r];
            // Edge cells are compared with Border, which matches no tile.
            if (v == board[c + 1][r] || v == board[c - 1][r] || v == board[c][r + 1] || v == board[c][r - 1])
                return false;
        }
    return true;
}

BoardGeometry Spiel512Geometry(int width, int height, int n)
{
    // W 533, H 542, n 4: min(493 / 4, 502 / 4) = min(123, 125) = 123 pixels a cell.
    const int cell = std::min((width - 40) / n, (height - 40) / n);
    return BoardGeometry::Centred(width, height, n, n, cell, CellRounding::Truncate);
}

Spiel512::Announcement Spiel512::endTest()
{
    Announcement told;
    if (!reportPending)
        return told;
    told.won = won();
    told.over = gameOver();
    // The flag drops only once an end is reached, so later calls in the same game return both
    // fields false.
    if (told.won || told.over)
        reportPending = false;
    if (told.won)
        solved = true;
    return told;
}

} // namespace doors
