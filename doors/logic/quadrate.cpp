/*
 * Holds the Quadrate rules: board holds the tile number at each place, and edges holds each
 * place's four edge colours, plus a ring that carries the frame. Call start first. A drag is pick,
 * then follow for each move, then drop. pick takes the tile off the board. drop snaps the tile
 * through QuadrateDropAt and puts it back only on a free place. mismatches and full read the two
 * boards to judge the puzzle.
 */
#include "doors/logic/quadrate.h"

namespace doors {

void Quadrate::start(base::TColor frameLeft, base::TColor frameRight, base::TColor frameTop, base::TColor frameBottom)
{
    board.fill(0);
    edges.fill(TileEdges{});
    // Only the side of each ring cell that faces the board is set. For example, column 0's right
    // edge meets column 1's left edge. The four corner cells of the ring stay empty.
    for (int i = 1; i <= N; ++i) {
        edges[0][i].right = frameLeft;
        edges[N + 1][i].left = frameRight;
        edges[i][0].bottom = frameTop;
        edges[i][N + 1].top = frameBottom;
    }
    selected = 0;
}

bool Quadrate::placeOf(int tile, int& c, int& r) const
{
    // The search runs column by column. When the tile is not found, c and r are reset to 0 so
    // callers never see leftover loop values.
    for (c = 1; c <= N; ++c)
        for (r = 1; r <= N; ++r)
            if (board[c][r] == tile)
                return true;
    c = r = 0;
    return false;
}

void Quadrate::put(int c, int r, int tile, const TileEdges& e)
{
    board[c][r] = tile;
    edges[c][r] = e;
}

void Quadrate::takeOff(int tile)
{
    int c, r;
    // Nothing happens when the tile is not on the board.
    if (placeOf(tile, c, r))
        put(c, r, 0, TileEdges{});
}

void Quadrate::turned(int tile, const TileEdges& e)
{
    int c, r;
    if (placeOf(tile, c, r))
        edges[c][r] = e;
}

void Quadrate::pick(int tile, int tileLeft, int tileTop, int x, int y)
{
    selected = tile;
    left = tileLeft;
    top = tileTop;
    pressX = x;
    pressY = y;
    // Picked up: off the board (the count waits for the drop).
    takeOff(tile);
}

base::TPoint Quadrate::follow(int x, int y)
{
    // x and y are measured inside the tile, and the tile itself moves by left and top, so each
    // call adds the pointer's offset from the press point. A press at (10, 10) followed by a move
    // to (15, 12) shifts the tile by (5, 2).
    left += x - pressX;
    top += y - pressY;
    return {left, top};
}

QuadrateDrop Quadrate::drop(int x, int y, const TileEdges& e)
{
    const int hereLeft = left + x - pressX, hereTop = top + y - pressY;
    // left + x is the pointer in window coordinates, and hereLeft is where the tile would lie if
    // it simply followed the pointer.
    QuadrateDrop d = QuadrateDropAt(left + x, top + y, hereLeft, hereTop);
    // A column or row outside 1..N, including 0 when the pointer was off the span, leaves the tile
    // unplaced at whatever QuadrateDropAt chose.
    if (d.column >= 1 && d.column <= N && d.row >= 1 && d.row <= N) {
        if (board[d.column][d.row] == 0) {
            put(d.column, d.row, selected, e);
            d.placed = true;
        } else {
            // Taken: the tile stays where it was let go.
            d.left = hereLeft;
            d.top = hereTop;
        }
    }
    left = d.left;
    top = d.top;
    // Clearing the selection makes later mouse moves and releases do nothing until the next pick.
    selected = 0;
    return d;
}

int Quadrate::mismatches() const
{
    // A colour of 0 means no tile, so a pair with an empty side never counts as a mismatch.
    auto differ = [](base::TColor a, base::TColor b) { return a != 0 && b != 0 && a != b; };
    int n = 0;
    // Columns run from 0 to N so that the pairs along the left and right frame are included: 5 × 4
    // = 20 vertical pairs here, and the same number of horizontal pairs below.
    for (int r = 1; r <= N; ++r)
        for (int c = 0; c <= N; ++c)
            n += differ(edges[c][r].right, edges[c + 1][r].left);
    for (int c = 1; c <= N; ++c)
        for (int r = 0; r <= N; ++r)
            n += differ(edges[c][r].bottom, edges[c][r + 1].top);
    return n;
}

bool Quadrate::full() const
{
    for (int c = 1; c <= N; ++c)
        for (int r = 1; r <= N; ++r)
            if (board[c][r] == 0)
                return false;
    return true;
}

QuadrateDrop QuadrateDropAt(int px, int py, int tileLeft, int tileTop)
{
    const BoardGeometry& g = QuadrateGeometry;
    // span is 4 × 75 = 300 pixels, measured from the left bar's outer edge.
    const int L1 = QuadrateFrameBars().left.Left, span = Quadrate::N * g.cell;
    QuadrateDrop d;
    const bool acrossFrame = py >= g.y0 && py <= g.y0 + span;
    if (px >= L1 && px <= L1 + span && acrossFrame) {
        d.column = g.columnAt(px);
        d.left = g.left(d.column);
    } else {
        d.left = tileLeft;
    }
    // The row snaps only when the tile's left, snapped or not, lies within the span, so a tile
    // dropped beside the square keeps its own top.
    if (acrossFrame && d.left >= L1 && d.left <= L1 + span) {
        d.row = g.rowAt(py);
        d.top = g.top(d.row);
    } else {
        d.top = tileTop;
    }
    return d;
}

} // namespace doors
