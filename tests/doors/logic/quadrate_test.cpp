#include "doors/logic/quadrate.h"
#include "doors/logic/quadrate_sheet.h"
#include "quadrate_solver.h"

#include <gtest/gtest.h>

#include <set>

using namespace doors;
using quadrate_test::turned;
using base::clRed;

namespace {

TileEdges EdgesOf(const std::string& e)
{
    return {QuadrateColour(e[0]), QuadrateColour(e[2]), QuadrateColour(e[1]), QuadrateColour(e[3])};
}

Quadrate framed()
{
    Quadrate q;
    q.start(clRed, clRed, clRed, clRed);
    return q;
}

// The window coordinates of the middle of place (c, r).
int midX(int c) { return QuadrateGeometry.left(c) + 37; }
int midY(int r) { return QuadrateGeometry.top(r) + 37; }

} // namespace

TEST(Quadrate, TheSheetHoldsEveryColouringOnceUpToTurning)
{
    // The smallest of a tile's four turns names its colouring.
    std::set<std::string> colourings;
    for (const char* design : QuadrateSheet) {
        std::string least = design;
        for (int q = 1; q < 4; ++q)
            least = std::min(least, turned(design, q));
        colourings.insert(least);
    }
    // Three colours on four edges, up to turning: (81 + 3 + 9 + 3) / 4.
    EXPECT_EQ(colourings.size(), 24u);
}

TEST(Quadrate, TilesStartInSheetOrder)
{
    EXPECT_EQ(Quadrate::StartCorner(1), (base::TPoint{78, 72}));
    EXPECT_EQ(Quadrate::StartCorner(4), (base::TPoint{318, 72}));
    EXPECT_EQ(Quadrate::StartCorner(5), (base::TPoint{78, 152}));
    EXPECT_EQ(Quadrate::StartCorner(24), (base::TPoint{318, 472}));
    EXPECT_EQ(Quadrate::SheetCorner(1), (base::TPoint{0, 0}));
    EXPECT_EQ(Quadrate::SheetCorner(7), (base::TPoint{158, 80}));
    EXPECT_EQ(Quadrate::SheetCorner(24), (base::TPoint{237, 400}));
}

TEST(Quadrate, TheFrameAndItsPlaces)
{
    const QuadrateFrame f = QuadrateFrameBars();
    EXPECT_EQ(f.top, base::Bounds(528, 152, 317, 8));
    EXPECT_EQ(f.left, base::Bounds(528, 160, 8, 301));
    EXPECT_EQ(f.right, base::Bounds(837, 160, 8, 301));
    EXPECT_EQ(f.bottom, base::Bounds(528, 461, 317, 8));
    EXPECT_EQ(QuadrateGeometry.cellRect(1, 1), base::Bounds(536, 160, 75, 75));
    EXPECT_EQ(QuadrateGeometry.cellRect(4, 4), base::Bounds(761, 385, 75, 75));
}

TEST(Quadrate, DropArithmetic)
{
    // Pointer (px, py) and the tile's corner when it is not snapped; the
    // column, row and new corner.
    const struct {
        int px, py, left, top;
        int column, row, newLeft, newTop;
    } cases[] = {
        {528, 200, 500, 170, 1, 1, 536, 160},  // on the left red bar: column 1
        {535, 459, 500, 420, 1, 4, 536, 385},  // the bar's last pixel, the last row
        {536, 160, 500, 120, 1, 1, 536, 160},  // the first pixel of the board
        {610, 234, 580, 200, 1, 1, 536, 160},  // the last pixel of place (1, 1)
        {611, 235, 580, 200, 2, 2, 611, 235},  // the first of place (2, 2)
        {828, 300, 790, 260, 4, 2, 761, 235},  // the frame's span ends at 828
        {829, 300, 790, 260, 0, 2, 790, 235},  // past it: left stays, but the tile's left is in the span
        {836, 300, 829, 260, 0, 0, 829, 260},  // and a tile whose left is past it stays put
        {700, 460, 660, 420, 3, 5, 686, 460},  // the frame's bottom line: row 5, not on the board
        {700, 461, 660, 420, 0, 0, 660, 420},  // below it: not snapped at all
        {700, 159, 660, 120, 0, 0, 660, 120},  // above the board
        {527, 300, 480, 260, 0, 0, 480, 260},  // left of the bar, the tile's left outside the span
        {527, 300, 530, 260, 0, 2, 530, 235},  // a tile lying over the bar snaps only its row
    };
    for (const auto& k : cases) {
        const QuadrateDrop d = QuadrateDropAt(k.px, k.py, k.left, k.top);
        EXPECT_EQ(d.column, k.column) << k.px << "," << k.py;
        EXPECT_EQ(d.row, k.row) << k.px << "," << k.py;
        EXPECT_EQ(d.left, k.newLeft) << k.px << "," << k.py;
        EXPECT_EQ(d.top, k.newTop) << k.px << "," << k.py;
    }
}

TEST(Quadrate, FrameEdgesCountOnlyBesideAPlacedTile)
{
    Quadrate q = framed();
    EXPECT_EQ(q.mismatches(), 0);
    // Tile 8 (B Y Y Y) in the top left corner: its left and top meet the
    // frame; right and bottom face empty places.
    q.put(1, 1, 8, EdgesOf(QuadrateSheet[7]));
    EXPECT_EQ(q.mismatches(), 2);
    // The same tile in the middle touches no frame.
    q.takeOff(8);
    q.put(2, 2, 8, EdgesOf(QuadrateSheet[7]));
    EXPECT_EQ(q.mismatches(), 0);
    // Tile 5 (Y R R R) left of it: its left Y against the frame, its right
    // R against tile 8's left B.
    q.put(1, 2, 5, EdgesOf(QuadrateSheet[4]));
    EXPECT_EQ(q.mismatches(), 2);
    // Tile 1 (all red) in the bottom right corner fits the frame.
    q.put(4, 4, 1, EdgesOf(QuadrateSheet[0]));
    EXPECT_EQ(q.mismatches(), 2);
}

TEST(Quadrate, PickingATileTakesItOffAndADropPutsItBack)
{
    Quadrate q = framed();
    const TileEdges e = EdgesOf(QuadrateSheet[2]);
    q.pick(3, 238, 72, 30, 40);
    // Dragged onto place (3, 2) in two steps.
    q.follow(30 + 200, 40 + 100);
    q.follow(midX(3) - 438, midY(2) - 172); // the pointer over the middle of the place
    const QuadrateDrop d = q.drop(30, 40, e);
    EXPECT_TRUE(d.placed);
    EXPECT_EQ(q.board[3][2], 3);
    EXPECT_EQ(q.edges[3][2], e);
    EXPECT_EQ(d.left, 686);
    EXPECT_EQ(d.top, 235);
    EXPECT_EQ(q.selected, 0);
    // Pressed and let go without moving: back into the same place.
    q.pick(3, d.left, d.top, 10, 10);
    EXPECT_EQ(q.board[3][2], 0);
    EXPECT_EQ(q.edges[3][2], TileEdges{});
    const QuadrateDrop again = q.drop(10, 10, e);
    EXPECT_TRUE(again.placed);
    EXPECT_EQ(q.board[3][2], 3);
    EXPECT_EQ(again.left, 686);
    EXPECT_EQ(again.top, 235);
}

TEST(Quadrate, ADropOnATakenPlaceLeavesTheTileWhereItWasLetGo)
{
    Quadrate q = framed();
    q.put(1, 1, 1, EdgesOf(QuadrateSheet[0]));
    q.pick(2, 158, 72, 38, 38);
    q.follow(38 + (midX(1) - 196) + 5, 38 + (midY(1) - 110));
    const QuadrateDrop d = q.drop(38, 38, EdgesOf(QuadrateSheet[1]));
    EXPECT_FALSE(d.placed);
    EXPECT_EQ(q.board[1][1], 1);
    EXPECT_EQ(d.left, midX(1) + 5 - 38);
    EXPECT_EQ(d.top, midY(1) - 38);
    int c, r;
    EXPECT_FALSE(q.placeOf(2, c, r));
}

TEST(Quadrate, TurningAPlacedTileReadsItsEdgesAgain)
{
    Quadrate q = framed();
    q.put(4, 1, 2, EdgesOf(QuadrateSheet[1])); // Y R R Y: left Y, bottom Y face empty places
    EXPECT_EQ(q.mismatches(), 0);
    q.turned(2, EdgesOf(turned(QuadrateSheet[1], 3))); // R R Y Y: right Y against the frame
    EXPECT_EQ(q.mismatches(), 1);
    q.turned(7, EdgesOf(QuadrateSheet[0])); // a tile off the board changes nothing
    EXPECT_EQ(q.board[4][1], 2);
}

TEST(Quadrate, SolvedWhenFullWithoutMismatches)
{
    const std::vector<quadrate_test::Placement> solution = quadrate_test::solve();
    ASSERT_EQ(solution.size(), 16u);
    Quadrate q = framed();
    std::set<int> tiles;
    for (const auto& p : solution) {
        EXPECT_EQ(q.status(), DoorStatus::Playing);
        q.put(p.c, p.r, p.tile, EdgesOf(turned(QuadrateSheet[p.tile - 1], p.turns)));
        tiles.insert(p.tile);
    }
    EXPECT_EQ(tiles.size(), 16u);
    EXPECT_EQ(q.mismatches(), 0);
    EXPECT_TRUE(q.full());
    EXPECT_EQ(q.status(), DoorStatus::Won);
    // One tile turned: full, but no longer solved.
    const auto& last = solution.back();
    q.turned(last.tile, EdgesOf(turned(QuadrateSheet[last.tile - 1], last.turns + 1)));
    EXPECT_GT(q.mismatches(), 0);
    EXPECT_EQ(q.status(), DoorStatus::Playing);
}
