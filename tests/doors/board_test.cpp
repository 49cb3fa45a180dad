// The board with its border ring, and the geometry that turns pixels into
// cells with each door's rounding.
#include "doors/board.h"

#include <gtest/gtest.h>
#include <utility>

using namespace doors;

TEST(Board, TheRingSurroundsThePlayingCellsAndBeyondReadsAsRing)
{
    Board<int, 4, 3> b(-1, 0);
    for (int c = 0; c <= 5; ++c)
        for (int r = 0; r <= 4; ++r)
            EXPECT_EQ(b[c][r], (Board<int, 4, 3>::onBoard(c, r) ? 0 : -1)) << c << "," << r;
    // Outside the array: reads give the ring, writes are ignored.
    EXPECT_EQ(b.at(-1, 2), -1);
    EXPECT_EQ(b.at(6, 2), -1);
    EXPECT_EQ(b.at(2, 5), -1);
    b.set(9, 9, 7);
    b.set(-1, 0, 7);
    EXPECT_EQ(b.at(9, 9), -1);
    // The ring itself can be written (an explosion may clear it).
    b.set(0, 0, 7);
    EXPECT_EQ(b.at(0, 0), 7);
}

TEST(Board, ASmallerBoardInALargerArrayIsBorderedRightAfterItsLastCell)
{
    Board<int, 9> b;
    b.reset(16843009, 0, 4, 4);
    EXPECT_EQ(b[4][4], 0);
    EXPECT_EQ(b[5][4], 16843009);
    EXPECT_EQ(b[4][5], 16843009);
    EXPECT_EQ(b[10][10], 16843009);
}

TEST(Board, EqualityComparesEveryCellIncludingTheRing)
{
    Board<char, 3> a(' ', '.'), b(' ', '.');
    EXPECT_TRUE(a == b);
    b.set(0, 2, 'x');
    EXPECT_FALSE(a == b);
}

TEST(BoardGeometry, RoundingOfPixelsLeftOfTheBoard)
{
    // Cell 80, the board's left edge at x = 64.
    struct Case {
        int x;
        int floor, truncate, shifted;
    } cases[] = {
        {64, 1, 1, 1},    {143, 1, 1, 1},  {144, 2, 2, 2},  // on the board
        {63, 0, 1, 0},    {-16, 0, 0, 0},  {-17, -1, 0, 0}, // one cell to the left
        {-97, -2, -1, -1}, {-176, -2, -2, -2},              // further out
    };
    for (const Case& k : cases) {
        EXPECT_EQ((BoardGeometry{80, 64, 0, CellRounding::Floor}.columnAt(k.x)), k.floor) << k.x;
        EXPECT_EQ((BoardGeometry{80, 64, 0, CellRounding::Truncate}.columnAt(k.x)), k.truncate) << k.x;
        EXPECT_EQ((BoardGeometry{80, 64, 0, CellRounding::TruncateShifted}.columnAt(k.x)), k.shifted) << k.x;
    }
}

TEST(BoardGeometry, CentredBoardAndItsCells)
{
    // Odd margins divide towards zero; dy moves the board up.
    const BoardGeometry g = BoardGeometry::Centred(598, 583, 6, 6, 87, CellRounding::Floor, -5);
    EXPECT_EQ(g.x0, 38);
    EXPECT_EQ(g.y0, 25);
    EXPECT_EQ(g.left(1), 38);
    EXPECT_EQ(g.left(7), 38 + 6 * 87);
    EXPECT_EQ(g.top(2), 25 + 87);
    EXPECT_EQ(g.rowAt(g.top(3)), 3);
    EXPECT_EQ(g.rowAt(g.top(3) - 1), 2);
}

TEST(BoardGeometry, RowsOfTheirOwnHeight)
{
    // Cells 40 wide in rows 42 high, from (80, 22): columns count in 40s,
    // rows in 42s, and a cell's rectangle and outline take both.
    const BoardGeometry g{40, 80, 22, CellRounding::TruncateShifted, 42};
    EXPECT_EQ(g.height(), 42);
    EXPECT_EQ(g.left(3), 160);
    EXPECT_EQ(g.top(3), 106);
    EXPECT_EQ(g.cellRect(3, 3), base::Bounds(160, 106, 40, 42));
    EXPECT_EQ(g.cellOutline(3, 3), base::Bounds(160, 106, 41, 43));
    for (const auto& [y, row] : {std::pair{22, 1}, {63, 1}, {64, 2}, {21, 0}, {-20, 0}, {-61, 0}, {-62, -1}})
        EXPECT_EQ(g.rowAt(y), row) << y;
    EXPECT_EQ(g.columnAt(119), 1);
    EXPECT_EQ(g.columnAt(120), 2);
    // Without a height of their own, rows are as high as the cells are wide.
    const BoardGeometry square{40, 80, 22, CellRounding::Floor};
    EXPECT_EQ(square.height(), 40);
    EXPECT_EQ(square.top(3), 102);
}
