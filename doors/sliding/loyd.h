// The fifteen puzzle: fifteen numbered tiles and one gap in a 4 x 4 frame.
// A tile next to the gap slides into it; the tiles are to be put in order
// 1..15 row by row with the gap at the bottom right.
#pragma once

#include "doors/board.h"
#include "doors/status.h"

namespace doors {

class Loyd {
public:
    static constexpr int N = 4;
    static constexpr int Frame = -1; // the ring around the board

    Board<int, N> board{Frame}; // [column][row]; tiles 1..15, 0 = the gap
    int moves = 0;

    // A solvable deal with the gap at the bottom right; moves start at 0.
    // Draws from Random, does not reseed.
    void newGame();
    // Deals the tiles as listed row by row (0 for the gap) inside the frame.
    void setBoard(const int (&tiles)[N * N]);

    // The move: a click on cell (c, r) slides the tile there into the gap if
    // the gap is a direct neighbour. Returns whether a tile moved.
    bool click(int c, int r);
    bool solved() const;
    DoorStatus status() const { return solved() ? DoorStatus::Won : DoorStatus::Playing; }
    // Pairs of tiles, read row by row, where the larger comes first.
    int inversions() const;
};

// Where the board lies in a paint box: 4 x 80 pixels square, centred. A
// click's cell is (X - x0 + 80) div 80, dividing towards zero.
constexpr int LoydCell = 80;
constexpr BoardGeometry LoydGeometry(int width, int height)
{
    return BoardGeometry::Centred(width, height, Loyd::N, Loyd::N, LoydCell, CellRounding::TruncateShifted);
}

} // namespace doors
