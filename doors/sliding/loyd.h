// The fifteen puzzle: fifteen numbered tiles and one gap in a 4 x 4 frame.
// A tile next to the gap slides into it; the tiles are to be put in order
// 1..15 row by row with the gap at the bottom right.
#pragma once

namespace doors {

class Loyd {
public:
    static constexpr int N = 4;
    static constexpr int Frame = -1; // the ring around the board

    int board[N + 3][N + 3]{}; // [column][row]; tiles 1..15, 0 = the gap
    int moves = 0;

    // A solvable deal with the gap at the bottom right; moves start at 0.
    // Draws from Random, does not reseed.
    void newGame();
    // Deals the tiles as listed row by row (0 for the gap) inside the frame.
    void setBoard(const int (&tiles)[N * N]);

    // A click on cell (c, r): the tile there slides into the gap if the gap
    // is a direct neighbour. Returns whether a tile moved.
    bool click(int c, int r);
    bool solved() const;
    // Pairs of tiles, read row by row, where the larger comes first.
    int inversions() const;
};

// Where the board lies in a paint box: 4 x 80 pixels square, centred.
struct LoydGeometry {
    static constexpr int Cell = 80;
    int x0 = 0, y0 = 0;
    static LoydGeometry ForBox(int width, int height);
    // The cell under a point; 1..4 on the board, anything else outside.
    void cellAt(int x, int y, int& c, int& r) const;
    int left(int c) const { return (c - 1) * Cell + x0; }
    int top(int r) const { return (r - 1) * Cell + y0; }
};

} // namespace doors
