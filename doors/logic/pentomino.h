// The pentomino tree of the "Tannenbaum" door: the grey outline of a fir tree,
// 60 grid cells, is to be filled with the twelve pentominoes. Each piece is an
// outline polygon in grid units (y pointing up) at a position on the grid; it
// is picked by its colour, dragged, snapped to whole grid units when let go,
// turned by a quarter and mirrored. The tree is covered when none of its
// cells shows the outline colour any more.
#pragma once

#include "doors/board.h"
#include "doors/level_text.h"
#include "doors/pixel_reader.h"
#include "doors/status.h"
#include "base/types.h"

#include <string>
#include <vector>

namespace doors {

struct PentominoPiece {
    static constexpr int MaxVertices = 41;

    int number = 0; // as the table gives it
    base::TColor colour = 0;
    int m = 0; // vertex count
    base::TPoint vertices[MaxVertices]{}; // grid units, y up; the first m count
    double px = 0, py = 0;              // position, grid units
};

// Where the tree lies: the grid cell of its row r, character k (both from 1)
// is (x0 + k, y0 + r).
struct PentominoTreePlace {
    int x0 = 0, y0 = 0;
};

class Pentomino {
public:
    static constexpr int MaxPieces = 12;
    // The grid lines and the uncovered tree cells (red, green, blue 224).
    static constexpr base::TColor OutlineColour = 14737632;
    static constexpr int MaxRowLength = 30;

    int u = 28; // the side of a grid cell in pixels
    PentominoPiece pieces[MaxPieces + 1]; // from 1
    int pieceCount = 0;
    int order[MaxPieces]{}; // the stacking order: drawn first to last, the last on top
    std::vector<std::string> tree; // the outline's rows: '#' a tree cell, '.' empty
    int longest = 0;

    double dragX = 0, dragY = 0; // the mouse minus u times the position, when grabbed
    int selected = 0;            // 0: the last press hit no piece
    bool dragging = false;
    bool solved = false; // what the last drawing showed

    // The cell size for a paint box of this height: u = Round(h * 28 / 573).
    void fitTo(int paintBoxHeight);

    // "Zurücksetzen": every piece back to its shape and start position from
    // the piece table, each turned about a lattice point near its middle;
    // the stacking order 1..12; the tree read from its outline.
    void reset(const LevelText& pieceTable, const LevelText& outline);

    // The screen point of vertex i of piece k: one unit right of the
    // position, y turned downwards.
    base::TPoint corner(int k, int i) const;
    std::vector<base::TPoint> polygon(int k) const;

    // The tree, centred a little right of the middle of a paint box of
    // width x height, and the grid cells (column, row) of its '#'.
    PentominoTreePlace treePlace(int width, int height) const;
    std::vector<base::TPoint> treeCells(int width, int height) const;
    // The grid: cell (a, b) covers (a u, b u) to ((a + 1) u, (b + 1) u).
    BoardGeometry grid() const { return {u, u, u, CellRounding::Floor}; }
    // The pixel of a tree cell that the solved test reads.
    base::TPoint probe(base::TPoint treeCell) const
    {
        return {grid().left(treeCell.X) + 5, grid().top(treeCell.Y) + 5};
    }

    // What a press does besides grabbing a piece: the left button starts a
    // drag, the right one turns the piece, or mirrors it with exactly Ctrl
    // held; the middle one does nothing more.
    enum class Press { Drag, Turn, Mirror, Nothing };
    // A press at (x, y): the piece whose colour the screen shows there is
    // grabbed and put on top (none on the background, the grid, the tree or
    // a piece's edge), then the press does what it does. Turning and
    // mirroring need a piece; a drag without one moves nothing.
    void press(Press what, const PixelReader& shown, int x, int y);
    // While dragging the grabbed piece follows the mouse smoothly; true while
    // a drag is in progress (with or without a piece).
    bool drag(int x, int y);
    // Ends a drag: the piece snaps to whole grid units, halves to even; true
    // if a drag ended.
    bool release(int x, int y);

    // A quarter turn, clockwise on the screen: (x, y) becomes (y, -x).
    void turn(int k);
    // A mirror image: (x, y) becomes (-x, y).
    void mirror(int k);
    // Piece k to the top of the stacking order, the others keeping theirs.
    void bringToTop(int k);

    // The solved test on a drawing of width x height: the tree is covered
    // when none of its cells shows the outline colour at its probe pixel.
    void testCovered(const PixelReader& drawn, int width, int height);
    // Solved when the last drawing showed the tree covered and no drag is
    // in progress.
    DoorStatus status() const { return solved && !dragging ? DoorStatus::Won : DoorStatus::Playing; }

private:
    void readPieces(const LevelText& table);
    void readTree(const LevelText& outline);
};

} // namespace doors
