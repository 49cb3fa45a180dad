// The rules of "512": the board and its border, the two passes of a move,
// the new tile, the score and the end test.
#include "doors/sliding/spiel512.h"
#include "base/random.h"

#include <array>
#include <gtest/gtest.h>
#include <string>

using namespace doors;
using base::Random;
using base::SetRandSeed;

namespace {

using Line = std::array<int, 4>;
using Rows = std::array<Line, 4>; // rows, top to bottom, as written

// Writes a board given as rows into the column-first board, so b[r-1][c-1] lands on board[c][r].
// clear() runs first, so every cell outside 1..4 holds the border again.
void put(Spiel512& g, const Rows& b)
{
    g.clear();
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c)
            g.board[c][r] = b[r - 1][c - 1];
}

// The inverse of put: reads only the playing cells back into rows, top to bottom, so boards
// compare as they are written in the tests.
Rows take(const Spiel512& g)
{
    Rows b{};
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c)
            b[r - 1][c - 1] = g.board[c][r];
    return b;
}

// A whole move without its new tile. The merge pass comes before the slide, and the form tests
// replay moves in the same order.
void move(Spiel512& g, Spiel512::Direction d)
{
    g.merge(d);
    g.slide(d);
}

// Counts the occupied playing cells; the 1..4 ranges keep border cells out of the count.
int tiles(const Spiel512& g)
{
    int count = 0;
    for (int c = 1; c <= 4; ++c)
        for (int r = 1; r <= 4; ++r)
            count += g.board[c][r] > 0;
    return count;
}

// The state before the k-th next draw of Random: runs the generator backwards.
uint32_t seedBefore(uint32_t drawn, int steps)
{
    // The generator's step is undone by s = (s - 1) * inverse, so its forward step is s *
    // 134775813 + 1 modulo 2^32. The multiplier is odd, so 1 is its inverse modulo 2. Each Newton
    // step doubles the correct low bits (1, 2, 4, 8, 16, 32), so five steps give all 32.
    uint32_t inverse = 1; // of 134775813 modulo 2^32, by Newton's iteration
    for (int i = 0; i < 5; ++i)
        inverse *= 2 - 134775813u * inverse;
    uint32_t s = drawn;
    // Each step undoes one draw. seedBefore(x, 3) gives the seed from which three draws leave the
    // generator's state at x.
    for (int i = 0; i < steps; ++i)
        s = (s - 1) * inverse;
    return s;
}

const char* name(Spiel512::Direction d)
{
    // Indexed by the direction's value, for failure messages only.
    static const char* names[] = {"left", "right", "up", "down"};
    return names[d];
}

} // namespace

TEST(Spiel512, TheBorderSurroundsAnEmptyBoard)
{
    Spiel512 g;
    g.board[3][3] = 64;
    g.clear();
    for (int c = 0; c < Spiel512::MaxN + 2; ++c)
        for (int r = 0; r < Spiel512::MaxN + 2; ++r) {
            // Only columns and rows 1 to 4 are played. Every other cell, up to MaxN + 1, must hold
            // the border value after clear().
            const bool playing = c >= 1 && c <= 4 && r >= 1 && r <= 4;
            EXPECT_EQ(g.board[c][r], playing ? 0 : 16843009) << c << "," << r;
        }
}

TEST(Spiel512, NewGameHasTwoTwosOnCellsDrawnColumnFirst)
{
    for (uint32_t seed : {0u, 1u, 7u, 2014u, 123456789u}) {
        SetRandSeed(seed);
        // Replays the generator: the first cell is drawn column first, then row, and each
        // Random(4) is shifted to 1-based.
        const int c1 = Random(4) + 1, r1 = Random(4) + 1;
        SetRandSeed(seed);
        Spiel512 g;
        g.newGame();
        EXPECT_EQ(g.board[c1][r1], 2) << seed;
        EXPECT_EQ(tiles(g), 2) << seed;
        EXPECT_EQ(g.score(), 4) << seed;
    }
}

TEST(Spiel512, NewGameDrawsAgainUntilTheSecondCellIsFree)
{
    // The seed whose first two draws and next two draws name the same cell.
    for (uint32_t seed = 0; seed < 200; ++seed) {
        SetRandSeed(seed);
        const int a = Random(4), b = Random(4), c = Random(4), d = Random(4);
        // Keeps only a seed whose third and fourth draws repeat the first cell, so newGame must
        // draw again for the second tile.
        if (a != c || b != d)
            continue;
        SetRandSeed(seed);
        Spiel512 g;
        g.newGame();
        EXPECT_EQ(tiles(g), 2);
        return;
    }
    FAIL() << "no seed draws the same cell twice";
}

// The examples of the rules, each in its own direction.
TEST(Spiel512, ExampleRowsInTheirDirection)
{
    struct Case {
        Line row;
        Spiel512::Direction d;
        Line expected;
    };
    const Case cases[] = {
        {{2, 2, 2, 2}, Spiel512::Left, {4, 4, 0, 0}},
        {{4, 2, 2, 0}, Spiel512::Left, {4, 4, 0, 0}},
        {{2, 0, 0, 2}, Spiel512::Left, {4, 0, 0, 0}},
        {{2, 2, 2, 0}, Spiel512::Right, {0, 0, 2, 4}},
        {{2, 2, 4, 4}, Spiel512::Left, {4, 8, 0, 0}},
    };
    for (const Case& k : cases) {
        Spiel512 g;
        put(g, {Line{}, k.row, Line{}, Line{}});
        move(g, k.d);
        EXPECT_EQ(take(g), (Rows{Line{}, k.expected, Line{}, Line{}})) << name(k.d);
    }
}

// Each line is read from the side the tiles move to; every direction must
// give the same result along its own lines.
TEST(Spiel512, AllDirectionsMirrorEachOther)
{
    struct Case {
        Line line, expected;
    };
    const Case cases[] = {
        {{2, 2, 2, 2}, {4, 4, 0, 0}},   {{4, 2, 2, 0}, {4, 4, 0, 0}},   {{2, 0, 0, 2}, {4, 0, 0, 0}},
        {{0, 2, 2, 2}, {4, 2, 0, 0}},   {{2, 2, 4, 4}, {4, 8, 0, 0}},   {{0, 0, 0, 8}, {8, 0, 0, 0}},
        {{2, 4, 2, 4}, {2, 4, 2, 4}},   {{8, 8, 16, 0}, {16, 16, 0, 0}}, {{2, 0, 2, 2}, {4, 2, 0, 0}},
        {{256, 0, 256, 2}, {512, 2, 0, 0}}, {{0, 0, 0, 0}, {0, 0, 0, 0}}, {{4, 4, 0, 8}, {8, 8, 0, 0}},
    };
    for (auto d : {Spiel512::Left, Spiel512::Right, Spiel512::Up, Spiel512::Down})
        for (const Case& k : cases) {
            // Four different lines, each of them the case shifted by a factor.
            Spiel512 g;
            for (int line = 1; line <= 4; ++line)
                for (int i = 1; i <= 4; ++i) {
                    // Line n holds the case times 2^(n-1). A move that mixed lines, or read one in
                    // the wrong order, would show up as a wrong factor.
                    const int v = k.line[i - 1] * (1 << (line - 1));
                    // Place i counts from the side the tiles move to: for Right, i = 1 is column
                    // 4, and for Up and Down the line number is the column.
                    const int c = d == Spiel512::Left ? i : d == Spiel512::Right ? 5 - i : line;
                    const int r = d == Spiel512::Up ? i : d == Spiel512::Down ? 5 - i : line;
                    g.board[c][r] = v;
                }
            move(g, d);
            for (int line = 1; line <= 4; ++line)
                for (int i = 1; i <= 4; ++i) {
                    const int c = d == Spiel512::Left ? i : d == Spiel512::Right ? 5 - i : line;
                    const int r = d == Spiel512::Up ? i : d == Spiel512::Down ? 5 - i : line;
                    EXPECT_EQ(g.board[c][r], k.expected[i - 1] * (1 << (line - 1)))
                        << name(d) << " line " << line << " place " << i << " of case " << k.line[0] << ","
                        << k.line[1] << "," << k.line[2] << "," << k.line[3];
                }
        }
}

TEST(Spiel512, AMoveLeavesTheBorderAlone)
{
    Spiel512 g;
    put(g, {Line{2, 2, 0, 4}, Line{0, 0, 0, 8}, Line{16, 0, 16, 0}, Line{2, 4, 8, 2}});
    for (auto d : {Spiel512::Left, Spiel512::Down, Spiel512::Right, Spiel512::Up})
        move(g, d);
    for (int i = 0; i < Spiel512::MaxN + 2; ++i) {
        EXPECT_EQ(g.board[0][i], Spiel512::Border);
        EXPECT_EQ(g.board[5][i], Spiel512::Border);
        EXPECT_EQ(g.board[i][0], Spiel512::Border);
        EXPECT_EQ(g.board[i][5], Spiel512::Border);
    }
    // Merges keep the sum of the tiles and move() adds none, so after four moves the score is
    // still the starting sum, 64.
    EXPECT_EQ(g.score(), 2 + 2 + 4 + 8 + 16 + 16 + 2 + 4 + 8 + 2);
}

TEST(Spiel512, NewTileFallsOnAnEmptyCell)
{
    for (uint32_t seed = 0; seed < 300; ++seed) {
        Spiel512 g;
        // Only (2, 2) and (3, 3) are empty. Whichever gets the tile, the other stays 0, so their
        // sum is the new tile.
        put(g, {Line{2, 4, 8, 16}, Line{4, 0, 16, 2}, Line{8, 16, 0, 4}, Line{16, 2, 4, 8}});
        SetRandSeed(seed);
        ASSERT_TRUE(g.addTile());
        ASSERT_EQ(tiles(g), 15) << seed;
        const int added = g.board[2][2] + g.board[3][3];
        EXPECT_TRUE(added == 2 || added == 4) << seed;
    }
}

TEST(Spiel512, NewTileIsFourWhenTheFractionIsAtMostATenth)
{
    // On an empty board the first cell drawn is taken: two draws for the
    // cell, then the fraction. 429496729 / 2^32 is the largest fraction not
    // above 0.1.
    struct Case {
        uint32_t fraction;
        int tile;
    };
    for (const Case k : {Case{0, 4}, Case{429496729u, 4}, Case{429496730u, 2}, Case{2147483648u, 2},
                         Case{4294967295u, 2}}) {
        Spiel512 g;
        // On an empty board addTile makes three draws: two for the cell, then the fraction. For
        // example, 429496730 is just above a tenth and must give a 2.
        SetRandSeed(seedBefore(k.fraction, 3));
        ASSERT_TRUE(g.addTile());
        EXPECT_EQ(g.score(), k.tile) << k.fraction;
        // The state equals the fraction only if exactly those three draws were made.
        EXPECT_EQ(base::RandSeed(), k.fraction);
    }
}

TEST(Spiel512, FullBoardTakesNoTileAndDrawsNothing)
{
    Spiel512 g;
    put(g, {Line{2, 2, 8, 16}, Line{4, 8, 16, 2}, Line{8, 16, 2, 4}, Line{16, 2, 4, 8}});
    SetRandSeed(42);
    EXPECT_FALSE(g.addTile());
    // A full board returns false before any draw, so the seed stays at 42.
    EXPECT_EQ(base::RandSeed(), 42u);
    EXPECT_EQ(g.score(), 2 + 2 + 8 + 16 + 4 + 8 + 16 + 2 + 8 + 16 + 2 + 4 + 16 + 2 + 4 + 8);
}

TEST(Spiel512, EndTest)
{
    struct Case {
        const char* what;
        Rows b;
        bool won, over;
    };
    const Case cases[] = {
        {"an empty cell", {Line{2, 4, 8, 16}, Line{4, 8, 16, 2}, Line{8, 16, 0, 4}, Line{16, 2, 4, 8}}, false,
         false},
        {"full, no equal neighbours", {Line{2, 4, 8, 16}, Line{4, 8, 16, 2}, Line{8, 16, 2, 4}, Line{16, 2, 4, 8}},
         false, true},
        {"equal in a row", {Line{2, 4, 8, 16}, Line{4, 8, 16, 2}, Line{8, 16, 4, 4}, Line{16, 2, 8, 2}}, false,
         false},
        {"equal in a column", {Line{2, 4, 8, 16}, Line{4, 8, 16, 2}, Line{8, 16, 2, 4}, Line{16, 2, 8, 4}}, false,
         false},
        // A row's end and the next row's start do not touch.
        {"equal only across a row end",
         {Line{2, 4, 2, 16}, Line{16, 8, 16, 2}, Line{2, 16, 2, 4}, Line{16, 2, 4, 8}}, false, true},
        {"a 512 with room", {Line{512, 0, 0, 0}, Line{}, Line{}, Line{}}, true, false},
        {"a 512 on a dead board",
         {Line{512, 4, 8, 16}, Line{4, 8, 16, 2}, Line{8, 16, 2, 4}, Line{16, 2, 4, 8}}, true, true},
        {"256 is not enough", {Line{256, 256, 0, 0}, Line{}, Line{}, Line{}}, false, false},
    };
    for (const Case& k : cases) {
        Spiel512 g;
        put(g, k.b);
        EXPECT_EQ(g.won(), k.won) << k.what;
        EXPECT_EQ(g.gameOver(), k.over) << k.what;
        // What the end test tells, once: an end is told, and only a win
        // solves the door.
        const Spiel512::Announcement told = g.endTest();
        EXPECT_EQ(told.won, k.won) << k.what;
        EXPECT_EQ(told.over, k.over) << k.what;
        // reportPending stays set only when nothing ended. A 512 on a dead board is told as won
        // and over together.
        EXPECT_EQ(g.reportPending, !k.won && !k.over) << k.what;
        EXPECT_EQ(g.solved, k.won) << k.what;
        const Spiel512::Announcement again = g.endTest();
        // A second endTest after an end tells nothing, and a win once told stays solved.
        EXPECT_FALSE(again.won || again.over) << k.what << ": told twice";
        EXPECT_EQ(g.solved, k.won) << k.what;
    }
}

TEST(Spiel512, ANewGameArmsTheEndAgainAndKeepsTheWin)
{
    Spiel512 g;
    put(g, {Line{512, 0, 0, 0}, Line{}, Line{}, Line{}});
    ASSERT_TRUE(g.endTest().won);
    SetRandSeed(1);
    // newGame re-arms the report but keeps solved; only opened() clears it, as the last checks
    // show.
    g.newGame();
    EXPECT_TRUE(g.reportPending);
    EXPECT_TRUE(g.solved) << "a new game does not take the told win back";
    put(g, {Line{2, 4, 8, 16}, Line{4, 8, 16, 2}, Line{8, 16, 2, 4}, Line{16, 2, 4, 8}});
    EXPECT_TRUE(g.endTest().over);
    // Showing the door again starts with nothing told.
    g.opened();
    EXPECT_FALSE(g.solved);
    EXPECT_TRUE(g.reportPending);
}

TEST(Spiel512, NothingMovesOnADeadBoard)
{
    Spiel512 g;
    const Rows dead{Line{2, 4, 8, 16}, Line{4, 8, 16, 2}, Line{8, 16, 2, 4}, Line{16, 2, 4, 8}};
    put(g, dead);
    for (auto d : {Spiel512::Left, Spiel512::Right, Spiel512::Up, Spiel512::Down}) {
        // No direction merges or slides anything on this board, which agrees with gameOver() for
        // the same board in EndTest.
        move(g, d);
        EXPECT_EQ(take(g), dead) << name(d);
    }
}
