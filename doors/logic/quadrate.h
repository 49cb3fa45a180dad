// Quadrate: an edge-matching puzzle. 24 square tiles, each split by its
// diagonals into four triangles of red, yellow or light blue (every colouring
// once, up to turning), lie beside a 4 x 4 target square framed in red. Tiles
// are dragged into the square and turned a quarter at a time; the puzzle is
// solved when all 16 places hold tiles, neighbours meet in the same colour and
// every edge along the frame is red.
//
// The rules never store a tile's colours: the window reads them from the
// tile's picture at the sample points whenever a tile is placed or turned.
#pragma once

#include "doors/board.h"
#include "doors/status.h"
#include "base/types.h"

namespace doors {

// The colours of a tile's four edges; 0 where there is no tile.
struct TileEdges {
    base::TColor left = 0, right = 0, top = 0, bottom = 0;
    friend bool operator==(const TileEdges&, const TileEdges&) = default;
};

// Where a tile is let go: the place it snaps to (column and row 1..4 on
// the board, 0 when the pointer was off the frame's span, 5 on its last
// line), the tile's new left and top in window coordinates, and whether it
// now lies on the board.
struct QuadrateDrop {
    int column = 0, row = 0;
    int left = 0, top = 0;
    bool placed = false;
};

class Quadrate {
public:
    static constexpr int N = 4;
    static constexpr int Tiles = 24;
    static constexpr int TileSize = 76; // a tile's picture; places are 75 apart

    // The tile sheet: 4 columns 79 pixels apart and 6 rows 80 apart; tile
    // k = 4 row + column + 1 lies in its cell.
    static constexpr int SheetColumns = 4;
    static constexpr int SheetWidth = 317, SheetHeight = 486;
    static constexpr BoardGeometry Sheet{79, 0, 0, CellRounding::Floor, 80};
    static constexpr base::TPoint SheetCorner(int k) { return corner(Sheet, k); }
    // Where tile k lies when the puzzle starts, in window coordinates: the
    // same order, 80 pixels apart from (78, 72).
    static constexpr BoardGeometry Start{80, 78, 72, CellRounding::Floor};
    static constexpr base::TPoint StartCorner(int k) { return corner(Start, k); }

    // The pixels of a tile's picture whose colours are its edge colours.
    static constexpr base::TPoint SampleLeft{5, 37}, SampleRight{70, 37}, SampleTop{37, 5}, SampleBottom{37, 70};

    Board<int, N> board;        // [column][row]: 0 empty, else the tile placed there
    Board<TileEdges, N> edges;  // the ring holds the frame's colours

    // The tile being dragged (0: none), its left and top in the window, and
    // where inside it the mouse was pressed.
    int selected = 0;
    int left = 0, top = 0;
    int pressX = 0, pressY = 0;

    // An empty board framed by the four bars' colours; nothing selected.
    void start(base::TColor frameLeft, base::TColor frameRight, base::TColor frameTop, base::TColor frameBottom);

    // The place of a tile on the board; false when it is not on it.
    bool placeOf(int tile, int& c, int& r) const;
    // Puts a tile on a place with its edge colours.
    void put(int c, int r, int tile, const TileEdges& e);
    // Takes the tile off the board, if it lies there.
    void takeOff(int tile);
    // The tile was turned: a placed tile's edges are read again.
    void turned(int tile, const TileEdges& e);

    // The mouse, in window coordinates of the tile and positions inside it.
    // A left press picks the tile up (off the board).
    void pick(int tile, int tileLeft, int tileTop, int x, int y);
    // While a tile is picked, it follows the pointer; returns its new corner.
    base::TPoint follow(int x, int y);
    // The tile is let go with the pointer at (x, y) inside it: it snaps into
    // the place under the pointer, and lies there when that place is free
    // (with the edges read from its picture). Returns where it lies now.
    QuadrateDrop drop(int x, int y, const TileEdges& e);

    // Touching edge pairs of different colours, where both sides have a
    // colour (frame edges beside an empty place count nothing).
    int mismatches() const;
    bool full() const;
    bool solved() const { return full() && mismatches() == 0; }
    DoorStatus status() const { return solved() ? DoorStatus::Won : DoorStatus::Playing; }

private:
    static constexpr base::TPoint corner(const BoardGeometry& g, int k)
    {
        return {g.left((k - 1) % SheetColumns + 1), g.top((k - 1) / SheetColumns + 1)};
    }
};

// The target square in the window: places of 75 pixels from (536, 160),
// whose 76-pixel tiles overlap their neighbours by one pixel. A pointer
// becomes a place dividing towards zero.
constexpr BoardGeometry QuadrateGeometry{75, 536, 160, CellRounding::Truncate};
// The red frame: four bars 8 pixels thick around the places' outline.
struct QuadrateFrame {
    static constexpr int Bar = 8;
    base::TRect top, left, right, bottom;
};
constexpr QuadrateFrame QuadrateFrameBars()
{
    const BoardGeometry& g = QuadrateGeometry;
    constexpr int bar = QuadrateFrame::Bar, n = Quadrate::N;
    const base::TRect in = base::Rect(g.left(1), g.top(1), g.left(n + 1) + 1, g.top(n + 1) + 1);
    return {base::Bounds(in.Left - bar, in.Top - bar, in.Width() + 2 * bar, bar),
            base::Bounds(in.Left - bar, in.Top, bar, in.Height()), base::Bounds(in.Right, in.Top, bar, in.Height()),
            base::Bounds(in.Left - bar, in.Bottom, in.Width() + 2 * bar, bar)};
}

// The snapping of a tile let go with the pointer at (px, py) in the window,
// the tile lying at (tileLeft, tileTop). The pointer must lie within four
// places' span of the frame's left bar and between the top of the places
// and one pixel past them; dividing towards zero, a pointer on the left bar
// counts for column 1. Elsewhere the tile stays where it is.
QuadrateDrop QuadrateDropAt(int px, int py, int tileLeft, int tileTop);

} // namespace doors
