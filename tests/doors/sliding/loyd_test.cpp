// The rules of the fifteen puzzle: the deal, the clicks, the solved test and
// where the cells lie on the screen.
#include "doors/sliding/loyd.h"
#include "loyd_solver.h"
#include "base/random.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

using namespace doors;
using loyd_test::sameBoard;

namespace {

const int kSolved[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0};

// The outer loop runs over rows, so the vector's order matches the row-by-row tile arrays given to
// setBoard.
std::vector<int> rowByRow(const Loyd& g)
{
    std::vector<int> v;
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c)
            v.push_back(g.board[c][r]);
    return v;
}

// A position a few moves from home:
//   1  2  3  4
//   5  6  7  8
//   9 10  _ 11
//  13 14 15 12
Loyd nearlySolved()
{
    Loyd g;
    const int tiles[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 11, 13, 14, 15, 12};
    g.setBoard(tiles);
    return g;
}

} // namespace

TEST(Loyd, EveryDealHasTheGapHomeAndAnEvenPermutation)
{
    std::vector<std::vector<int>> deals;
    for (uint32_t seed = 0; seed < 3000; ++seed) {
        base::SetRandSeed(seed * 2654435761u);
        Loyd g;
        // Setting a nonzero count first makes the check below show that newGame resets it.
        g.moves = 7;
        g.newGame();
        EXPECT_EQ(g.moves, 0);
        ASSERT_EQ(g.board[4][4], 0) << seed;
        std::vector<int> tiles = rowByRow(g);
        // With the gap in its home cell, an even permutation is the known condition for a
        // fifteen-puzzle position to be solvable.
        EXPECT_EQ(g.inversions() % 2, 0) << seed;
        std::vector<int> sorted = tiles;
        std::sort(sorted.begin(), sorted.end());
        for (int i = 0; i < 16; ++i)
            ASSERT_EQ(sorted[i], i) << seed;
        // Running i from 0 to 5 covers all four frame lines, corners included.
        for (int i = 0; i <= 5; ++i) {
            EXPECT_EQ(g.board[i][0], Loyd::Frame);
            EXPECT_EQ(g.board[i][5], Loyd::Frame);
            EXPECT_EQ(g.board[0][i], Loyd::Frame);
            EXPECT_EQ(g.board[5][i], Loyd::Frame);
        }
        // Only the first 50 deals are kept; after sorting, std::unique returns end() only if no
        // two are equal.
        if (deals.size() < 50)
            deals.push_back(tiles);
    }
    // The deals differ from seed to seed.
    std::sort(deals.begin(), deals.end());
    EXPECT_EQ(std::unique(deals.begin(), deals.end()), deals.end());
}

TEST(Loyd, TheDealOfOneSeed)
{
    base::SetRandSeed(2014);
    Loyd g;
    g.newGame();
    // Indexed [row][column], the reverse of board, hence expected[r - 1][c - 1].
    const int expected[4][4] = {{5, 6, 2, 14}, {3, 11, 12, 10}, {8, 1, 9, 7}, {13, 4, 15, 0}};
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c)
            EXPECT_EQ(g.board[c][r], expected[r - 1][c - 1]) << c << "," << r;
}

TEST(Loyd, DealsAreSolvedByTheSolver)
{
    for (uint32_t seed : {1u, 2u, 3u, 17u, 2014u, 99999u, 123456789u, 4000000000u}) {
        base::SetRandSeed(seed);
        Loyd g;
        g.newGame();
        const auto clicks = loyd_test::solve(g);
        // An empty list means either the budget ran out or the deal was already solved, and both
        // fail here.
        ASSERT_FALSE(clicks.empty()) << seed;
        for (auto k : clicks)
            ASSERT_TRUE(g.click(k.c, k.r)) << seed;
        EXPECT_TRUE(g.solved()) << seed;
        // Each click must count exactly one move.
        EXPECT_EQ(g.moves, int(clicks.size()));
    }
}

TEST(Loyd, ClicksThatMoveNothingCountNothing)
{
    struct Case {
        const char* what;
        int c, r;
    };
    // The nearly solved board has its gap at (3, 3), so every case here is neither an orthogonal
    // neighbour nor a cell on the board.
    const Case cases[] = {
        {"the gap itself", 3, 3},     {"diagonal to the gap", 2, 2}, {"diagonal below", 4, 4},
        {"two cells away", 1, 3},     {"two cells above", 3, 1},     {"left of the board", 0, 3},
        {"right of the board", 5, 3}, {"above the board", 3, 0},     {"below the board", 3, 5},
        {"far outside", -7, 12},
    };
    for (const Case& k : cases) {
        Loyd g = nearlySolved();
        const Loyd before = g;
        EXPECT_FALSE(g.click(k.c, k.r)) << k.what;
        EXPECT_TRUE(sameBoard(g, before)) << k.what;
        EXPECT_EQ(g.moves, 0) << k.what;
    }
}

TEST(Loyd, EachNeighbourOfTheGapSlidesIntoIt)
{
    struct Case {
        int c, r, tile;
    };
    // The four neighbours of the gap at (3, 3) and the tiles on them: 10 left, 11 right, 7 above,
    // 15 below.
    for (const Case k : {Case{2, 3, 10}, Case{4, 3, 11}, Case{3, 2, 7}, Case{3, 4, 15}}) {
        Loyd g = nearlySolved();
        g.moves = 5;
        ASSERT_TRUE(g.click(k.c, k.r));
        EXPECT_EQ(g.board[3][3], k.tile);
        EXPECT_EQ(g.board[k.c][k.r], 0);
        EXPECT_EQ(g.moves, 6);
        // Counting 15 nonzero cells shows the slide neither lost nor copied a tile.
        int tiles = 0;
        for (int v : rowByRow(g))
            tiles += v > 0;
        EXPECT_EQ(tiles, 15);
    }
}

TEST(Loyd, SolvedOnlyInOrderWithTheGapLast)
{
    Loyd g;
    g.setBoard(kSolved);
    EXPECT_TRUE(g.solved());

    Loyd swapped;
    const int last[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 14, 0};
    swapped.setBoard(last);
    EXPECT_FALSE(swapped.solved());

    Loyd gapFirst;
    const int first[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    gapFirst.setBoard(first);
    EXPECT_FALSE(gapFirst.solved());

    // Two moves away, then home again.
    Loyd near = nearlySolved();
    EXPECT_FALSE(near.solved());
    // Tile 11 slides left, leaving the gap at (4, 3); then tile 12 slides up and the gap reaches
    // (4, 4).
    near.click(4, 3);
    EXPECT_FALSE(near.solved());
    near.click(4, 4);
    EXPECT_TRUE(near.solved());
    EXPECT_EQ(near.moves, 2);
}

TEST(LoydGeometry, CellsOfThePaintBox)
{
    // The expected origin fits four centred 80-pixel cells: (448 − 320) / 2 = 64 and (442 − 320) /
    // 2 = 61.
    const BoardGeometry g = LoydGeometry(448, 442);
    EXPECT_EQ(g.x0, 64);
    EXPECT_EQ(g.y0, 61);
    struct Case {
        int x, y, c, r;
    };
    // For example x = 143 gives (143 − 64 + 80) / 80 = 1 and x = 144 gives 160 / 80 = 2; x = 384
    // gives 5, just past the board.
    const Case cases[] = {
        {64, 61, 1, 1},   {143, 140, 1, 1}, {144, 141, 2, 2}, {383, 380, 4, 4}, {384, 381, 5, 5},
        {63, 60, 0, 0},   {0, 0, 0, 0},     {-20, 200, 0, 2}, {300, 447, 3, 5}, {447, 100, 5, 1},
        // (X - x0 + 80) div 80 divides towards zero: far left is -1, not -2.
        {-97, 61, -1, 1},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(g.columnAt(k.x), k.c) << k.x << "," << k.y;
        EXPECT_EQ(g.rowAt(k.y), k.r) << k.x << "," << k.y;
    }
    EXPECT_EQ(g.left(1), 64);
    // The top of row 4 is 61 + 3 × 80 = 301.
    EXPECT_EQ(g.top(4), 301);
}
