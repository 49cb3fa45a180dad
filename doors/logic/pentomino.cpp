/*
 * Holds the state of the pentomino tree and the steps on it. reset reads the pieces and the tree
 * outline; corner and polygon turn a piece's vertices and position into screen points; treePlace
 * and treeCells put the tree on the grid. A press grabs the piece whose colour lies under the
 * mouse and puts it on top, drag moves it by fractions of a unit, and release rounds its position;
 * dragX, dragY, selected and dragging carry the grab between these calls. testCovered reads a
 * finished drawing, and status combines its result with the drag state.
 */
#include "doors/logic/pentomino.h"

#include <algorithm>
#include <utility>

using base::Round;
using base::TPoint;

namespace doors {

// At least one pixel, so that a collapsed paint box divides by no zero.
void Pentomino::fitTo(int paintBoxHeight) { u = std::max(1, Round(paintBoxHeight * 28 / 573.0)); }

// ---------------------------------------------------------------------------
// Reset: the piece table and the tree outline.

void Pentomino::reset(const LevelText& pieceTable, const LevelText& outline)
{
    // All twelve slots are reset whatever the piece count; bringToTop only looks at the first
    // pieceCount of them.
    for (int i = 0; i < MaxPieces; ++i)
        order[i] = i + 1;
    readPieces(pieceTable);
    readTree(outline);
}

// Line 0 holds the piece count; then per piece its header "[TeilK", number,
// red, green, blue, vertex count m, m pairs of x and y, and the start x and y.
void Pentomino::readPieces(const LevelText& table)
{
    pieceCount = table.number(0);
    if (pieceCount < 1 || pieceCount > MaxPieces)
        table.fail(0, "1 bis " + std::to_string(MaxPieces) + " Teile");
    size_t i = 1;
    // next reads line i and moves on, so channel reports a bad value at i - 1, the line just read.
    auto next = [&] { return table.number(i++); };
    auto channel = [&] {
        const int v = next();
        if (v < 0 || v > 255)
            table.fail(i - 1, "einen Farbwert 0..255");
        return v;
    };
    for (int k = 1; k <= pieceCount; ++k) {
        const std::string header = "[Teil" + std::to_string(k);
        if (table.line(i, header) != header)
            table.fail(i, header);
        ++i;
        PentominoPiece& p = pieces[k];
        // Cleared first, so vertices of an earlier, longer piece do not linger.
        p = PentominoPiece{};
        p.number = next();
        const int r = channel(), g = channel(), b = channel();
        p.colour = base::RGB(r, g, b);
        p.m = next();
        if (p.m < 3 || p.m > PentominoPiece::MaxVertices)
            table.fail(i - 1, "3 bis " + std::to_string(PentominoPiece::MaxVertices) + " Ecken");
        int sx = 0, sy = 0;
        for (int j = 0; j < p.m; ++j) {
            p.vertices[j].X = next();
            p.vertices[j].Y = next();
            sx += p.vertices[j].X;
            sy += p.vertices[j].Y;
        }
        // Each piece turns about a lattice point near its middle.
        const int cx = Round(double(sx) / p.m), cy = Round(double(sy) / p.m);
        // Vertices (0, 0), (1, 0), (1, 5), (0, 5) average (0.5, 2.5); rounding halves to even
        // gives (0, 2) and the vertices (0, -2), (1, -2), (1, 3), (0, 3). Whole shifts keep every
        // vertex on the lattice.
        for (int j = 0; j < p.m; ++j) {
            p.vertices[j].X -= cx;
            p.vertices[j].Y -= cy;
        }
        // The start position is read as given and is not shifted by the centre.
        p.px = next();
        p.py = next();
    }
}

// The rows up to, not including, the first line that begins with "[".
void Pentomino::readTree(const LevelText& outline)
{
    tree.clear();
    longest = 0;
    for (size_t i = 0; i < outline.size() && (outline[i].empty() || outline[i][0] != '['); ++i) {
        if (int(outline[i].size()) > MaxRowLength)
            outline.fail(i, "höchstens " + std::to_string(MaxRowLength) + " Zeichen");
        tree.push_back(outline[i]);
        longest = std::max(longest, int(outline[i].size()));
    }
}

// ---------------------------------------------------------------------------
// Geometry.

TPoint Pentomino::corner(int k, int i) const
{
    const PentominoPiece& p = pieces[k];
    // With u = 28, px = 3.5 and X = 1: Round(98) + 28 + 28 = 154; with py = 2 and Y = -2: 56 + 56
    // = 112.
    return {Round(u * p.px) + u * p.vertices[i].X + u, Round(u * p.py) - u * p.vertices[i].Y};
}

std::vector<TPoint> Pentomino::polygon(int k) const
{
    std::vector<TPoint> points(size_t(pieces[k].m));
    for (int i = 0; i < pieces[k].m; ++i)
        points[size_t(i)] = corner(k, i);
    return points;
}

PentominoTreePlace Pentomino::treePlace(int width, int height) const
{
    // With width 840 and u = 28 there are 30 columns, so ox = (30 - 12) * 0.5 + 12 = 21; height
    // 573 gives oy = Round(10.23) = 10.
    const int ox = Round((double(width) / u - 12) * 0.5 + 12);
    const int oy = Round(height * 0.5 / u);
    const int hx = -longest / 2, hy = -int(tree.size()) / 2; // towards zero
    // With 6 rows and longest 11, hx = -5 and hy = -3, so x0 = 15 and y0 = 6 for those ox and oy.
    return {ox + hx - 1, oy + hy - 1};
}

std::vector<TPoint> Pentomino::treeCells(int width, int height) const
{
    const PentominoTreePlace t = treePlace(width, height);
    std::vector<TPoint> cells;
    for (size_t r = 1; r <= tree.size(); ++r)
        for (size_t k = 1; k <= tree[r - 1].size(); ++k)
            if (tree[r - 1][k - 1] == '#')
                cells.push_back({t.x0 + int(k), t.y0 + int(r)});
    return cells;
}

void Pentomino::testCovered(const PixelReader& drawn, int width, int height)
{
    // Starts true and any uncovered probe clears it, so a tree without '#' counts as covered.
    solved = true;
    for (const TPoint& t : treeCells(width, height)) {
        const TPoint p = probe(t);
        if (drawn(p.X, p.Y) == OutlineColour)
            solved = false;
    }
}

// ---------------------------------------------------------------------------
// The mouse.

void Pentomino::press(Press what, const PixelReader& shown, int x, int y)
{
    const base::TColor under = shown(x, y);
    selected = 0;
    // No break: if pieces share a colour, the highest-numbered one stays selected, each of them
    // raised in turn.
    for (int k = 1; k <= pieceCount; ++k)
        if (pieces[k].colour == under) {
            // The offset of the mouse from the piece's position in pixels, so the piece does not
            // jump when it starts to move.
            dragX = x - u * pieces[k].px;
            dragY = y - u * pieces[k].py;
            selected = k;
            bringToTop(k);
        }

    switch (what) {
    case Press::Drag:
        // Set even when no piece was hit, so drag and release still report a drag in progress.
        dragging = true;
        break;
    case Press::Turn:
        if (selected != 0)
            turn(selected);
        break;
    case Press::Mirror:
        if (selected != 0)
            mirror(selected);
        break;
    case Press::Nothing:
        break;
    }
}

bool Pentomino::drag(int x, int y)
{
    if (!dragging)
        return false;
    if (selected != 0) {
        // dragX is a double, so this divides without rounding and the piece follows the mouse
        // smoothly.
        pieces[selected].px = (x - dragX) / u;
        pieces[selected].py = (y - dragY) / u;
    }
    return true;
}

bool Pentomino::release(int x, int y)
{
    if (!dragging)
        return false;
    if (selected != 0) {
        pieces[selected].px = Round((x - dragX) / u);
        pieces[selected].py = Round((y - dragY) / u);
    }
    dragging = false;
    return true;
}

void Pentomino::turn(int k)
{
    PentominoPiece& p = pieces[k];
    for (int i = 0; i < p.m; ++i)
        p.vertices[i] = {p.vertices[i].Y, -p.vertices[i].X};
}

void Pentomino::mirror(int k)
{
    PentominoPiece& p = pieces[k];
    for (int i = 0; i < p.m; ++i)
        p.vertices[i].X = -p.vertices[i].X;
}

void Pentomino::bringToTop(int k)
{
    int* const end = order + pieceCount;
    int* const at = std::find(order, end, k);
    // Order 1, 2, 3, 4 with k = 2 becomes 1, 3, 4, 2; a k outside the first pieceCount entries
    // changes nothing.
    if (at != end)
        std::rotate(at, at + 1, end);
}

} // namespace doors
