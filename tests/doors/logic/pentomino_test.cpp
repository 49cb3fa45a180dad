/*
 * These tests exercise the Pentomino game model on its own, without a window. It is loaded from
 * the Tannenbaum piece table and tree outline, and checked for unit fitting, parsing with
 * line-numbered errors, screen geometry with rounding of halves to even, turns and mirrors,
 * picking by screen colour, dragging and snapping, the won rule, the covered test, and reset.
 * Pixel readers are lambdas that stand in for the screen, so press and testCovered can run without
 * drawing anything. The test solver from pentomino_solver.h supplies unit squares and
 * orientations, and shows that the tree outline can be tiled.
 */
#include "doors/logic/pentomino.h"
#include "pentomino_solver.h"
#include "support/level_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace doors;
using namespace base;
using pentomino_test::CellOf;
using pentomino_test::Squares;

namespace {

// The door's paint box and its grid unit.
constexpr int W = 929, H = 542, U = 26;

const LevelText& pieceTable()
{
    // A function-local static, so the level file is read once and shared by every test.
    static const LevelText t = testing_support::LevelFile("Tannenbaum", "pentomino");
    return t;
}

const LevelText& outline()
{
    static const LevelText t = testing_support::LevelFile("Tannenbaum", "pentomino_baum");
    return t;
}

Pentomino Fresh()
{
    // fitTo(H) sets u = 26, the unit for the door's 542-pixel paint box, before the tables are
    // read.
    Pentomino g;
    g.fitTo(H);
    g.reset(pieceTable(), outline());
    return g;
}

std::vector<TPoint> Vertices(const PentominoPiece& p) { return {p.vertices, p.vertices + p.m}; }

// The draw order: the last entry is drawn last, and so on top.
std::vector<int> Order(const Pentomino& g) { return {g.order, g.order + g.pieceCount}; }

// The centre of one of piece k's squares on the screen.
TPoint SquareCentre(const Pentomino& g, int k)
{
    // Uses only the first square, computed like a vertex but moved in by half a unit.
    const TPoint q = Squares(g.pieces[k]).front();
    const PentominoPiece& p = g.pieces[k];
    return {Round(g.u * p.px) + g.u * (q.X + 1) + g.u / 2, Round(g.u * p.py) - g.u * (q.Y + 1) + g.u / 2};
}

// The level name travels with the lines, so parse errors can name it.
LevelText Text(std::vector<std::string> lines) { return LevelText("Tannenbaum", std::move(lines)); }

// A screen that shows one colour everywhere.
PixelReader Showing(TColor c)
{
    // Every pixel the reader is asked for returns c, so any press picks whatever piece has c as
    // its colour.
    return [c](int, int) { return c; };
}

using Press = Pentomino::Press;

} // namespace

// ---------------------------------------------------------------------------
// The piece table and the tree.

TEST(Pentomino, TheGridUnitFollowsThePaintBoxHeight)
{
    Pentomino g;
    EXPECT_EQ(g.u, 28);
    const struct {
        int h, u;
    } cases[] = {{542, 26}, {573, 28}, {600, 29}, {0, 1}};
    for (auto k : cases) {
        g.fitTo(k.h);
        EXPECT_EQ(g.u, k.u) << k.h;
    }
}

TEST(Pentomino, TheTwelvePiecesAreTheTwelvePentominoes)
{
    const Pentomino g = Fresh();
    ASSERT_EQ(g.pieceCount, 12);
    std::set<TColor> colours;
    std::set<std::vector<std::pair<int, int>>> shapes;
    int squares = 0;
    for (int k = 1; k <= 12; ++k) {
        const PentominoPiece& p = g.pieces[k];
        EXPECT_EQ(p.number, k);
        // Counted inside the outline, so a wrong vertex list shows up as a wrong square count.
        ASSERT_EQ(Squares(p).size(), 5u) << k;
        squares += 5;
        colours.insert(p.colour);
        EXPECT_NE(p.colour, clBlack);
        EXPECT_NE(p.colour, Pentomino::OutlineColour);
        // The free shape: the least of its eight orientations, moved to 0.
        std::vector<std::pair<int, int>> least;
        for (int m = 0; m < 2; ++m)
            for (int t = 0; t < 4; ++t) {
                std::vector<std::pair<int, int>> s;
                for (TPoint q : Squares(pentomino_test::Oriented(g, k, m, t)))
                    s.push_back({q.X, q.Y});
                std::sort(s.begin(), s.end());
                const auto base = s.front();
                for (auto& c : s)
                    c = {c.first - base.first, c.second - base.second};
                if (least.empty() || s < least)
                    least = s;
            }
        shapes.insert(least);
    }
    EXPECT_EQ(colours.size(), 12u);
    EXPECT_EQ(shapes.size(), 12u);
    EXPECT_EQ(squares, 60);
    EXPECT_EQ(g.pieces[2].colour, RGB(0, 0, 255));
    EXPECT_EQ(g.pieces[5].colour, RGB(198, 198, 198));
    EXPECT_EQ(g.pieces[10].colour, RGB(0, 190, 255));
}

TEST(Pentomino, ResetCentresEveryPieceOnALatticePointHalvesToEven)
{
    // The vertex sums over m, rounded halves to even, are taken off every
    // vertex; the table's first vertex is (0, 0).
    const struct {
        int k;
        TPoint first;
        TPoint start;
    } cases[] = {
        {1, {-2, 0}, {3, 2}},   // X: 18/12 = 1.5 -> 2, -6/12 = -0.5 -> 0
        {2, {-1, -1}, {6, 3}},  // P: 6/6 = 1, 8/6 -> 1
        {3, {-1, 0}, {9, 3}},   // W: 14/10 -> 1, 4/10 -> 0
        {4, {-2, -1}, {3, 6}},  // U: 12/8 = 1.5 -> 2, 10/8 -> 1
        {8, {-1, -2}, {2, 10}}, // L: 6/6 = 1, 10/6 -> 2
        {10, {0, -2}, {1, 16}}, // I: 2/4 = 0.5 -> 0, 10/4 = 2.5 -> 2
    };
    const Pentomino g = Fresh();
    for (auto c : cases) {
        EXPECT_EQ(g.pieces[c.k].vertices[0], c.first) << c.k;
        EXPECT_EQ(g.pieces[c.k].px, c.start.X) << c.k;
        EXPECT_EQ(g.pieces[c.k].py, c.start.Y) << c.k;
    }
    // Every piece keeps its outline, only moved.
    EXPECT_EQ(g.pieces[10].m, 4);
    EXPECT_EQ(Vertices(g.pieces[10]), (std::vector<TPoint>{{0, -2}, {0, 3}, {1, 3}, {1, -2}}));
}

TEST(Pentomino, TheTreeHasTenRowsAndSixtyCellsAroundColumn24)
{
    const Pentomino g = Fresh();
    EXPECT_EQ(g.tree.size(), 10u);
    // The longest row of the tree text is 11 cells, which matches columns 19 to 29.
    EXPECT_EQ(g.longest, 11);
    const std::vector<TPoint> cells = g.treeCells(W, H);
    EXPECT_EQ(cells.size(), 60u);
    int minCol = 99, maxCol = 0, minRow = 99, maxRow = 0;
    for (TPoint c : cells) {
        minCol = std::min(minCol, c.X);
        maxCol = std::max(maxCol, c.X);
        minRow = std::min(minRow, c.Y);
        maxRow = std::max(maxRow, c.Y);
    }
    EXPECT_EQ(minCol, 19);
    EXPECT_EQ(maxCol, 29);
    EXPECT_EQ(minRow, 5);
    EXPECT_EQ(maxRow, 14);
    EXPECT_EQ(cells.front(), (TPoint{24, 5})); // the tip
    // The trunk: three cells in the last row.
    EXPECT_EQ(std::count_if(cells.begin(), cells.end(), [](TPoint c) { return c.Y == 14; }), 3);
    // The probe pixel lies five pixels in from the cell's top left corner: 629 = 24 * 26 + 5 and
    // 135 = 5 * 26 + 5.
    EXPECT_EQ(g.probe({24, 5}), (TPoint{24 * U + 5, 5 * U + 5}));
}

TEST(Pentomino, TheTreeIsReadUpToTheFirstBracketLine)
{
    Pentomino g = Fresh();
    // The empty middle line is kept as a tree row, while the "[" line and the lines after it are
    // dropped.
    g.reset(pieceTable(), Text({"..#", "", "###", "[", "#####"}));
    EXPECT_EQ(g.tree, (std::vector<std::string>{"..#", "", "###"}));
    EXPECT_EQ(g.longest, 3);
    // hx = -3 div 2 = -1, hy = -3 div 2 = -1: towards zero.
    const PentominoTreePlace t = g.treePlace(W, H);
    EXPECT_EQ(t.x0, 24 - 1 - 1);
    EXPECT_EQ(t.y0, 10 - 1 - 1);
}

TEST(Pentomino, ABrokenPieceTableIsNamedWithItsLine)
{
    std::vector<std::string> lines = pieceTable().lines();
    const struct {
        const char* name;
        size_t line;
        std::string value;
    } cases[] = {
        {"count", 0, "13"},
        {"header", 1, "[Teil2"},
        {"colour", 3, "256"},
        {"vertex count", 6, "42"},
        {"number", 7, "x"},
    };
    for (auto c : cases) {
        std::vector<std::string> broken = lines;
        // Only one line is broken at a time, so each error can be traced to its cause.
        broken[c.line] = c.value;
        Pentomino g;
        try {
            g.reset(Text(broken), outline());
            ADD_FAILURE() << c.name << " accepted";
        } catch (const LevelTextError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("Tannenbaum"), std::string::npos) << what;
            // The message must carry the 1-based number of the broken line.
            EXPECT_NE(what.find(std::to_string(c.line + 1)), std::string::npos) << c.name << ": " << what;
        }
    }
    // A table cut off after 40 lines must fail too.
    std::vector<std::string> cut(lines.begin(), lines.begin() + 40);
    Pentomino g;
    EXPECT_THROW(g.reset(Text(cut), outline()), LevelTextError);
}

// ---------------------------------------------------------------------------
// Geometry and moves.

TEST(Pentomino, AVertexSitsOneUnitRightOfThePositionWithYTurnedDown)
{
    Pentomino g = Fresh();
    g.pieces[10].px = 1;
    g.pieces[10].py = 16;
    // I after centring: (0, -2) (0, 3) (1, 3) (1, -2); x = 26 + 26 vx + 26.
    EXPECT_EQ(g.polygon(10), (std::vector<TPoint>{{52, 468}, {52, 338}, {78, 338}, {78, 468}}));
    // Fractional positions round, halves to even, before the vertices add.
    g.u = 4;
    g.pieces[10].px = 0.375; // u * px = 1.5 -> 2
    g.pieces[10].py = 0.625; // u * py = 2.5 -> 2
    // The vertex (0, -2) gives x = 2 + 4 * (0 + 1) = 6 and y = 2 - 4 * (-2) = 10.
    EXPECT_EQ(g.corner(10, 0), (TPoint{2 + 0 + 4, 2 + 8}));
    g.pieces[10].px = 0.625; // 2.5 -> 2
    g.pieces[10].py = 0.875; // 3.5 -> 4
    EXPECT_EQ(g.corner(10, 0), (TPoint{2 + 0 + 4, 4 + 8}));
}

TEST(Pentomino, FourTurnsAndTwoMirrorsRestoreEveryPiece)
{
    Pentomino g = Fresh();
    for (int k = 1; k <= 12; ++k) {
        const std::vector<TPoint> before = Vertices(g.pieces[k]);
        for (int i = 0; i < 4; ++i) {
            g.turn(k);
            if (i < 3) { // even the X, which looks the same, has its vertices moved
                EXPECT_NE(Vertices(g.pieces[k]), before) << k << " turn " << i;
            }
        }
        // After four turns, the same vertices come back in the same order.
        EXPECT_EQ(Vertices(g.pieces[k]), before) << k;
        g.mirror(k);
        g.mirror(k);
        EXPECT_EQ(Vertices(g.pieces[k]), before) << k;
    }
}

TEST(Pentomino, ATurnIsAQuarterClockwiseOnTheScreenAndAMirrorFlipsLeftAndRight)
{
    Pentomino g = Fresh();
    g.turn(10); // I: (0, -2) becomes (-2, 0)
    EXPECT_EQ(g.pieces[10].vertices[0], (TPoint{-2, 0}));
    // On the screen the long side now runs from left to right.
    const std::vector<TPoint> pts = g.polygon(10);
    EXPECT_EQ(pts[0].Y, pts[1].Y);
    EXPECT_EQ(std::abs(pts[1].X - pts[0].X), 5 * U);
    // Clockwise: a vertex above the pivot (screen up) moves to its right.
    Pentomino h = Fresh();
    h.pieces[10].vertices[0] = {0, 1};
    h.turn(10);
    // A turn takes (x, y) to (y, -x), and the mirror then negates x, giving (-1, 0).
    EXPECT_EQ(h.pieces[10].vertices[0], (TPoint{1, 0}));
    h.mirror(10);
    EXPECT_EQ(h.pieces[10].vertices[0], (TPoint{-1, 0}));
}

TEST(Pentomino, APressDragsTurnsOrMirrorsThePieceItGrabs)
{
    const struct {
        const char* name;
        Press what;
        int mirrors, turns; // expected change
        bool drags;
    } cases[] = {
        {"drag", Press::Drag, 0, 0, true},
        {"turn", Press::Turn, 0, 1, false},
        {"mirror", Press::Mirror, 1, 0, false},
        {"nothing", Press::Nothing, 0, 0, false},
    };
    for (auto c : cases) {
        Pentomino g = Fresh();
        const int k = 6; // the T: neither a turn nor a mirror leaves it as it was
        const TPoint at = SquareCentre(g, k);
        Pentomino expected = g;
        if (c.mirrors)
            expected.mirror(k);
        if (c.turns)
            expected.turn(k);
        // The screen shows the piece's colour just there.
        const TColor colour = g.pieces[k].colour;
        // The colour shows only at the pressed pixel, so the pick depends on the exact point that
        // is read.
        g.press(c.what, [&](int x, int y) { return x == at.X && y == at.Y ? colour : clWhite; }, at.X, at.Y);
        // Even Press::Nothing selects the piece it lands on.
        EXPECT_EQ(g.selected, k) << c.name;
        EXPECT_EQ(Vertices(g.pieces[k]), Vertices(expected.pieces[k])) << c.name;
        EXPECT_EQ(g.pieces[k].px, expected.pieces[k].px) << c.name;
        EXPECT_EQ(g.dragging, c.drags) << c.name;
    }
}

TEST(Pentomino, AnyPressOnAPieceBringsItToTheTop)
{
    for (Press b : {Press::Drag, Press::Turn, Press::Mirror, Press::Nothing}) {
        Pentomino g = Fresh();
        // Pressing piece 4 moves it to the end of the order and leaves the others in sequence.
        g.press(b, Showing(g.pieces[4].colour), 100, 100);
        EXPECT_EQ(Order(g), (std::vector<int>{1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 4})) << int(b);
        g.release(0, 0);
        g.press(b, Showing(g.pieces[12].colour), 100, 100);
        // Two presses in a row: 12 goes last, then 1 goes behind it.
        g.press(b, Showing(g.pieces[1].colour), 100, 100);
        EXPECT_EQ(Order(g), (std::vector<int>{2, 3, 5, 6, 7, 8, 9, 10, 11, 4, 12, 1})) << int(b);
    }
}

TEST(Pentomino, APressOnNoPieceColourSelectsNothingAndMovesNothing)
{
    for (TColor c : {clWhite, Pentomino::OutlineColour, clBlack, clMaroon}) {
        Pentomino g = Fresh();
        // A stale selection must be cleared to 0 by a press on no piece.
        g.selected = 3;
        const Pentomino before = g;
        g.press(Press::Drag, Showing(c), 200, 200);
        EXPECT_EQ(g.selected, 0) << c;
        EXPECT_TRUE(g.dragging);
        // drag and release still report true with nothing selected, since dragging was set by the
        // press.
        EXPECT_TRUE(g.drag(400, 300));
        EXPECT_TRUE(g.release(410, 310));
        EXPECT_FALSE(g.dragging);
        g.press(Press::Turn, Showing(c), 200, 200);
        g.press(Press::Mirror, Showing(c), 200, 200);
        for (int k = 1; k <= 12; ++k) {
            EXPECT_EQ(Vertices(g.pieces[k]), Vertices(before.pieces[k])) << c;
            EXPECT_EQ(g.pieces[k].px, before.pieces[k].px);
            EXPECT_EQ(g.pieces[k].py, before.pieces[k].py);
        }
        EXPECT_EQ(Order(g), Order(before));
    }
}

TEST(Pentomino, ADraggedPieceFollowsSmoothlyAndSnapsHalvesToEven)
{
    const struct {
        int dx, dy;        // mouse travel in pixels
        double fx, fy;     // position while dragging
        double sx, sy;     // position after the release
    } cases[] = {
        {26, -52, 4, 0, 4, 0},
        {13, 0, 3.5, 2, 4, 2},     // 3.5 -> 4
        {39, 0, 4.5, 2, 4, 2},     // 4.5 -> 4
        {-13, 13, 2.5, 2.5, 2, 2}, // both 2.5 -> 2
        {12, 14, 3 + 12.0 / 26, 2 + 14.0 / 26, 3, 3},
    };
    for (auto c : cases) {
        // SquareCentre picks the X's first square. The X starts at (3, 2).
        Pentomino g = Fresh(); // the X at (3, 2)
        const TPoint at = SquareCentre(g, 1);
        g.press(Press::Drag, Showing(g.pieces[1].colour), at.X, at.Y);
        // 26 pixels make one unit, and a move down raises py. So dy = 13 adds 0.5, and dy = -52
        // takes 2 off.
        EXPECT_TRUE(g.drag(at.X + c.dx, at.Y + c.dy));
        EXPECT_DOUBLE_EQ(g.pieces[1].px, c.fx) << c.dx;
        EXPECT_DOUBLE_EQ(g.pieces[1].py, c.fy) << c.dy;
        EXPECT_TRUE(g.release(at.X + c.dx, at.Y + c.dy));
        EXPECT_EQ(g.pieces[1].px, c.sx) << c.dx;
        EXPECT_EQ(g.pieces[1].py, c.sy) << c.dy;
        // Once released, a drag reports false and moves nothing.
        EXPECT_FALSE(g.drag(0, 0)) << "no drag after the release";
        EXPECT_EQ(g.pieces[1].px, c.sx);
    }
}

TEST(Pentomino, TheDoorIsWonOnlyWhenCoveredAndNotDragging)
{
    Pentomino g = Fresh();
    EXPECT_EQ(g.status(), DoorStatus::Playing);
    g.solved = true;
    g.dragging = true;
    // Covered but still held counts as Playing, which lets the dialog wait for the drop.
    EXPECT_EQ(g.status(), DoorStatus::Playing);
    g.dragging = false;
    EXPECT_EQ(g.status(), DoorStatus::Won);
}

TEST(Pentomino, TheTreeIsCoveredWhenNoProbeShowsTheOutlineColour)
{
    // The solved test reads the drawing at one probe pixel of every tree
    // cell, five pixels in from its corner.
    Pentomino g = Fresh();
    const std::vector<TPoint> cells = g.treeCells(W, H);
    ASSERT_EQ(cells.size(), 60u);
    EXPECT_EQ(g.probe(cells.front()), (TPoint{24 * U + 5, 5 * U + 5}));
    std::vector<TPoint> read;
    // Records each pixel read and answers with a colour that is not the outline colour.
    g.testCovered([&](int x, int y) {
        read.push_back({x, y});
        return clRed;
    }, W, H);
    EXPECT_TRUE(g.solved);
    ASSERT_EQ(read.size(), 60u);
    // The probes are read in the same order as treeCells lists the cells.
    for (size_t i = 0; i < cells.size(); ++i)
        EXPECT_EQ(read[i], g.probe(cells[i]));
    // One cell still showing the outline colour is enough to keep it open.
    for (size_t i : {size_t(0), size_t(37), size_t(59)}) {
        const TPoint open = g.probe(cells[i]);
        g.testCovered([&](int x, int y) { return x == open.X && y == open.Y ? Pentomino::OutlineColour : clRed; },
                      W, H);
        EXPECT_FALSE(g.solved) << i;
    }
    // The grid lines share the colour, but no probe lies on them.
    g.testCovered([&](int x, int y) { return x % U == 0 || y % U == 0 ? Pentomino::OutlineColour : clBlue; }, W, H);
    EXPECT_TRUE(g.solved);
}

TEST(Pentomino, ResetUndoesEveryMoveTurnAndMirror)
{
    const Pentomino fresh = Fresh();
    Pentomino g = fresh;
    g.turn(3);
    g.mirror(7);
    // The press picks piece 9 and starts a drag, and the release then moves it.
    g.press(Press::Drag, Showing(g.pieces[9].colour), 10, 10);
    g.release(300, 200);
    g.reset(pieceTable(), outline());
    for (int k = 1; k <= 12; ++k) {
        EXPECT_EQ(Vertices(g.pieces[k]), Vertices(fresh.pieces[k])) << k;
        EXPECT_EQ(g.pieces[k].px, fresh.pieces[k].px) << k;
        EXPECT_EQ(g.pieces[k].py, fresh.pieces[k].py) << k;
    }
    EXPECT_EQ(Order(g), Order(fresh));
}

// ---------------------------------------------------------------------------
// The tree can be covered.

TEST(Pentomino, TheSolverFindsEveryTilingOfTheTree)
{
    const Pentomino g = Fresh();
    pentomino_test::Solver solver(g, W, H);
    // The full count, within the default limit of one million.
    EXPECT_EQ(solver.count(), 532);
}

TEST(Pentomino, TheFirstTilingCoversEveryTreeCellOnce)
{
    Pentomino g = Fresh();
    pentomino_test::Solver solver(g, W, H);
    ASSERT_GT(solver.count(1), 0);
    ASSERT_EQ(solver.first().size(), 12u);
    // Placed with the door's own moves.
    for (const auto& p : solver.first()) {
        if (p.mirrored)
            g.mirror(p.piece);
        for (int t = 0; t < p.turns; ++t)
            g.turn(p.piece);
        // The solver's positions are whole numbers, so the int() below loses nothing.
        g.pieces[p.piece].px = p.px;
        g.pieces[p.piece].py = p.py;
    }
    std::multiset<std::pair<int, int>> covered;
    for (int k = 1; k <= 12; ++k)
        for (TPoint q : Squares(g.pieces[k])) {
            const TPoint c = CellOf(q, int(g.pieces[k].px), int(g.pieces[k].py));
            covered.insert({c.X, c.Y});
        }
    std::multiset<std::pair<int, int>> tree;
    for (TPoint c : g.treeCells(W, H))
        tree.insert({c.X, c.Y});
    // Equal multisets mean every tree cell is covered exactly once and no square falls outside the
    // tree.
    EXPECT_EQ(covered, tree);
}
