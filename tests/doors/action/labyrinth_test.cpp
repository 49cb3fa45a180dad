#include "doors/action/labyrinth.h"
#include "labyrinth_solver.h"
#include "base/random.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace doors;
using namespace doors::maze;
using labyrinth_test::SurveyOf;
using labyrinth_test::WayOut;

namespace {

constexpr double Day = 41985.0 + 10.0 / 24.0; // any moment will do
constexpr double Ms = 1.0 / 86400000.0;

bool SameCells(const Labyrinth& a, const Labyrinth& b)
{
    if (a.rowCount != b.rowCount || a.colCount != b.colCount)
        return false;
    for (int r = 0; r < a.rowCount; ++r)
        for (int c = 0; c < a.colCount; ++c)
            if (a.cell(r, c) != b.cell(r, c))
                return false;
    return true;
}

// A corridor of one row: the start at its west end, the exit at its east
// end, every wall between two of its cells open.
Labyrinth Corridor(int length)
{
    Labyrinth m;
    m.rowCount = 1;
    m.colCount = length;
    for (int c = 0; c + 1 < length; ++c) {
        m.cell(0, c) |= East;
        m.cell(0, c + 1) |= West;
    }
    m.start = m.player = {0, 0};
    m.exit = {0, length - 1};
    m.ready = true;
    return m;
}

// The columns of the corridor's row that carry the trail mark.
std::set<int> MarkedColumns(const Labyrinth& m)
{
    std::set<int> marked;
    for (int c = 0; c < m.colCount; ++c)
        if (m.cell(0, c) & maze::Trail)
            marked.insert(c);
    return marked;
}

} // namespace

// ---------------------------------------------------------------------------
// Generation.

TEST(Labyrinth, EveryMazeIsPerfect)
{
    // Every seed the door can use is one of 65536; a spread of them.
    for (uint32_t seed = 0; seed < 65536; seed += 331) {
        base::SetRandSeed(seed);
        Labyrinth m;
        m.newMaze(Day);
        const auto s = SurveyOf(m);
        ASSERT_EQ(m.rowCount, 30);
        ASSERT_EQ(m.colCount, 30);
        EXPECT_EQ(s.reachable, 900) << "seed " << seed;
        EXPECT_EQ(s.openings, 899) << "seed " << seed; // a tree: connected, no loop
        EXPECT_EQ(s.oneSided, 0) << "seed " << seed;
        EXPECT_EQ(s.outward, 0) << "seed " << seed;
        EXPECT_EQ(s.leftoverBits, 0) << "no bit 16, 32 or 64 left, seed " << seed;
    }
}

TEST(Labyrinth, OddShapesAreStillPerfect)
{
    const std::pair<int, int> shapes[] = {{1, 1}, {1, 2}, {2, 1}, {1, 17}, {17, 1}, {2, 2}, {3, 7}, {30, 30}, {64, 40}};
    for (auto [rows, cols] : shapes) {
        base::SetRandSeed(uint32_t(rows * 1000 + cols));
        Labyrinth m;
        m.generate(rows, cols);
        const auto s = SurveyOf(m);
        EXPECT_EQ(s.reachable, rows * cols) << rows << "x" << cols;
        EXPECT_EQ(s.openings, rows * cols - 1) << rows << "x" << cols;
        EXPECT_EQ(s.oneSided + s.outward + s.leftoverBits, 0) << rows << "x" << cols;
    }
}

TEST(Labyrinth, AMazeOfTwoCellsTakesItsFiveDraws)
{
    // The first cell (row, then column), the frontier entry, the walk's
    // join towards the maze, and the walk's one look around for frontier.
    base::SetRandSeed(77);
    for (int i = 0; i < 5; ++i)
        base::Random(1);
    const uint32_t afterFive = base::RandSeed();

    base::SetRandSeed(77);
    Labyrinth m;
    m.generate(1, 2);
    EXPECT_EQ(base::RandSeed(), afterFive);
    EXPECT_EQ(m.cell(0, 0), East);
    EXPECT_EQ(m.cell(0, 1), West);
}

TEST(Labyrinth, TheSameSeedGivesTheSameMaze)
{
    for (uint32_t seed : {0u, 1u, 4711u, 0xDEADBEEFu}) {
        base::SetRandSeed(seed);
        Labyrinth a;
        a.newMaze(Day);
        base::SetRandSeed(seed);
        Labyrinth b;
        b.newMaze(Day);
        EXPECT_TRUE(SameCells(a, b)) << seed;
        EXPECT_EQ(a.start, b.start);
        EXPECT_EQ(a.exit, b.exit);
    }
}

TEST(Labyrinth, ANewMazeReseedsFromOneOf65536Seeds)
{
    // newMaze = reseed with Random(65536), generate, start row, exit row.
    for (uint32_t seed : {3u, 2014u, 99999u}) {
        base::SetRandSeed(seed);
        Labyrinth m;
        m.newMaze(Day);

        base::SetRandSeed(seed);
        base::SetRandSeed(uint32_t(base::Random(65536)));
        Labyrinth replay;
        replay.generate(30, 30);
        const int startRow = base::Random(30);
        const int exitRow = base::Random(30);

        EXPECT_TRUE(SameCells(m, replay)) << seed;
        EXPECT_EQ(m.start, (TCell{startRow, 0}));
        EXPECT_EQ(m.exit, (TCell{exitRow, 29}));
    }
}

TEST(Labyrinth, StartAndExitLieOnTheOuterColumnsBehindClosedWalls)
{
    std::set<int> startRows, exitRows;
    for (uint32_t seed = 1; seed < 400; ++seed) {
        base::SetRandSeed(seed);
        Labyrinth m;
        m.newMaze(Day);
        ASSERT_EQ(m.start.col, 0);
        ASSERT_EQ(m.exit.col, 29);
        ASSERT_TRUE(m.inside(m.start.row, 0));
        ASSERT_TRUE(m.inside(m.exit.row, 29));
        EXPECT_FALSE(m.cell(m.start.row, 0) & West);
        EXPECT_FALSE(m.cell(m.exit.row, 29) & East);
        EXPECT_EQ(m.player, m.start);
        startRows.insert(m.start.row);
        exitRows.insert(m.exit.row);
    }
    // Any row may be drawn, not just a few.
    EXPECT_EQ(startRows.size(), 30u);
    EXPECT_EQ(exitRows.size(), 30u);
}

TEST(Labyrinth, ANewMazeClearsTheTrailAndRestartsTheClock)
{
    base::SetRandSeed(5);
    Labyrinth m;
    m.newMaze(Day);
    for (int d : WayOut(m))
        m.step(d);
    ASSERT_EQ(m.status(), DoorStatus::Won);
    m.newMaze(Day + 0.5);
    EXPECT_EQ(m.player, m.start);
    EXPECT_EQ(m.startTime, Day + 0.5);
    EXPECT_EQ(SurveyOf(m).leftoverBits, 0);
    EXPECT_EQ(m.status(), DoorStatus::Playing);
}

// ---------------------------------------------------------------------------
// Walking.

TEST(Labyrinth, TheTrailWithdrawsWhenThePlayerWalksBack)
{
    struct Case {
        const char* name;
        std::string steps; // e: east, w: west
        std::set<int> trail;
        int at;
    };
    const Case cases[] = {
        {"out to C", "eee", {1, 2, 3}, 3},
        {"back from C to B unmarks C", "eeew", {1, 2}, 2},
        {"on back to A unmarks B", "eeeww", {1}, 1},
        {"back onto the unmarked start keeps A", "eeewww", {0, 1}, 0},
        {"start, A and straight back marks both", "ew", {0, 1}, 0},
        {"to A once more unmarks the start", "ewe", {1}, 1},
        {"and out again", "ewee", {1, 2}, 2},
        {"against the west wall nothing changes", "w", {}, 0},
    };
    for (const Case& k : cases) {
        Labyrinth m = Corridor(6);
        for (char s : k.steps)
            m.step(s == 'e' ? DirEast : DirWest);
        EXPECT_EQ(MarkedColumns(m), k.trail) << k.name;
        EXPECT_EQ(m.player, (TCell{0, k.at})) << k.name;
    }
}

TEST(Labyrinth, AStepNeedsTheOpeningOfItsDirection)
{
    Labyrinth m = Corridor(3);
    m.player = {0, 1};
    for (int d : {DirNorth, DirSouth}) {
        EXPECT_FALSE(m.step(d));
        EXPECT_EQ(m.player, (TCell{0, 1}));
        EXPECT_TRUE(MarkedColumns(m).empty());
    }
    EXPECT_TRUE(m.step(DirWest));
    EXPECT_EQ(m.player, (TCell{0, 0}));
}

TEST(Labyrinth, TheDoorIsWonOnTheExitCell)
{
    Labyrinth m = Corridor(3);
    EXPECT_EQ(m.status(), DoorStatus::Playing);
    m.step(DirEast);
    EXPECT_EQ(m.status(), DoorStatus::Playing);
    m.step(DirEast);
    EXPECT_EQ(m.status(), DoorStatus::Won);

    // Before the first maze nothing is won, wherever the fields stand.
    Labyrinth none;
    EXPECT_EQ(none.status(), DoorStatus::Playing);
}

TEST(Labyrinth, TheSolverWalksEveryMazeToItsExit)
{
    for (uint32_t seed = 10; seed < 60; ++seed) {
        base::SetRandSeed(seed);
        Labyrinth m;
        m.newMaze(Day);
        const std::vector<int> way = WayOut(m);
        ASSERT_FALSE(way.empty()) << seed;
        for (int d : way)
            ASSERT_TRUE(m.step(d)) << seed;
        EXPECT_EQ(m.status(), DoorStatus::Won) << seed;
        // The trail is exactly the way walked (no cell twice in a perfect
        // maze), without the start.
        int marked = 0;
        for (int r = 0; r < 30; ++r)
            for (int c = 0; c < 30; ++c)
                marked += (m.cell(r, c) & maze::Trail) ? 1 : 0;
        EXPECT_EQ(marked, int(way.size())) << seed;
    }
}

// ---------------------------------------------------------------------------
// The clock.

TEST(Labyrinth, TwoMinutesAreUpOnlyOnceTheyHavePassed)
{
    Labyrinth m;
    m.startTime = Day;
    const struct {
        int ms;
        bool up;
    } cases[] = {{0, false}, {1000, false}, {119800, false}, {120000, false}, {120001, true}, {120200, true}};
    for (auto k : cases)
        EXPECT_EQ(m.timeIsUp(Day + k.ms * Ms), k.up) << k.ms;
    // Without a maze the time is long up.
    EXPECT_TRUE(Labyrinth{}.timeIsUp(Day));
}

TEST(Labyrinth, TicksOfTwoHundredMillisecondsRenewAt120200)
{
    // Ticks add their time to the clock one by one, as a clock of days does;
    // the rounding must not move the renewal to the tick at two minutes.
    for (double start : {Day, 45000.999, 0.25}) {
        Labyrinth m;
        m.startTime = start;
        double now = start;
        int ms = 0;
        while (!m.timeIsUp(now)) {
            now += 200 * Ms;
            ms += 200;
        }
        EXPECT_EQ(ms, 120200) << start;
    }
}

TEST(Labyrinth, TheMazeIsCentredInCellsOfEighteen)
{
    const BoardGeometry g = LabyrinthGeometry(621, 638, 30, 30);
    EXPECT_EQ(g.cell, 18);
    EXPECT_EQ(g.x0, 40);
    EXPECT_EQ(g.y0, 49);
}
