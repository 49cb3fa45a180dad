// The digger's rules: falling, rolling, converting, crushing and explosions,
// the figure's steps and pushes, the four monster kinds, time, lives, and the
// margin around the level.
#include "doors/action/digger.h"
#include "support/level_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <array>
#include <initializer_list>
#include <ostream>
#include <utility>
#include <string>
#include <vector>

using namespace doors;

namespace {

constexpr double Later = 1.0; // a deadline one day away
constexpr double Start = 0.0;

// A world from a picture of its top-left corner: the picture's rows start at
// row 1, its columns at column 1; every cell not drawn is wall. The figure
// stands where the picture has "x".
Digger World(const std::vector<std::string>& rows)
{
    // Each layout row starts as a full row of wall, so picture rows shorter than Digger::Cols, and
    // rows below the picture, stay wall. Text row 0 becomes map row 1, which is how Picture reads
    // it back.
    std::array<std::string, Digger::Rows> text;
    text.fill(std::string(Digger::Cols, dig::Wall));
    int y = 0;
    for (const std::string& r : rows) {
        // replace overwrites only the first r.size() characters and keeps the wall filler to their
        // right. For example, "m k m" fills columns 1 to 5 and leaves the rest of the row wall.
        text[y].replace(0, r.size(), r);
        ++y;
    }
    Digger g;
    g.loadLevel(Digger::Layout(text.begin(), text.end()));
    // The figure is found by scanning the loaded map rather than the text. With several figures,
    // the last one scanned wins: the largest column, then the largest row in it.
    for (int x = 1; x <= Digger::Cols; ++x)
        for (int r = 1; r <= Digger::Rows; ++r)
            if (g.map[x][r] == dig::Figure) {
                g.px = x;
                g.py = r;
            }
    // World sets the figure alive and sets the deadline itself, so a test starts mid-attempt
    // without newGame or startAttempt.
    g.alive = true;
    g.deadline = Later;
    return g;
}

// A game of the built-in level.
Digger WithLevel()
{
    Digger g;
    // Only the layout is set here. Every caller then runs newGame and startAttempt, or restart,
    // before reading the map.
    g.layout = Digger::ReadLevel(testing_support::LevelFile("Diamanten", "digger"));
    return g;
}

// The top-left corner of the map, as many rows and columns as given.
std::vector<std::string> Picture(const Digger& g, int width, int height)
{
    // Cells are read from index 1 in both directions, matching World. A world drawn and read back
    // at the picture's size therefore compares row for row with its picture.
    std::vector<std::string> rows;
    for (int y = 1; y <= height; ++y) {
        std::string r;
        for (int x = 1; x <= width; ++x)
            r += g.map[x][y];
        rows.push_back(r);
    }
    return rows;
}

// Every step is taken at time Start, which lies a whole unit before World's deadline, so these
// steps never time out. Tests that need the clock call step directly.
void Steps(Digger& g, int n = 1)
{
    for (int i = 0; i < n; ++i)
        g.step(Start);
}

// The default zeros double as "not found": Find returns them when the code is absent, and
// FallingObjects reads falling.x == 0 as "no falling cell".
struct Found {
    int x = 0, y = 0;
};
// Scans the whole grid, margin included, row by row and left to right, and returns the first
// match. For example, with figures at (5,2) and (3,4) it returns (5,2).
Found Find(const Digger& g, char code)
{
    for (int y = 0; y < Digger::GridRows; ++y)
        for (int x = 0; x < Digger::GridCols; ++x)
            if (g.map[x][y] == code)
                return {x, y};
    return {};
}

// Unlike Find, this counts only cells 1..Cols by 1..Rows, so anything on the margin ring is left
// out. Each comparison adds 0 or 1.
int Count(const Digger& g, char code)
{
    int n = 0;
    for (int y = 1; y <= Digger::Rows; ++y)
        for (int x = 1; x <= Digger::Cols; ++x)
            n += g.map[x][y] == code;
    return n;
}

} // namespace

// ---------------------------------------------------------------------------
// The level.

TEST(Digger, BuiltInLevelHoldsWhatTheRulesSay)
{
    Digger g = WithLevel();
    g.newGame();
    g.startAttempt(Start);
    // The counts below are taken from the map that startAttempt built from the 14-line layout.
    ASSERT_EQ(g.layout.size(), 14u);
    EXPECT_EQ(Count(g, dig::Diamond), 7);
    EXPECT_EQ(Count(g, dig::Rock), 43);
    EXPECT_EQ(Count(g, dig::Converter), 5);
    EXPECT_EQ(Count(g, dig::TurnsRight), 7);
    // Of the four monster kinds, only TurnsRight appears in the built-in level.
    EXPECT_EQ(Count(g, dig::TurnsLeft) + Count(g, dig::PatrolsRow) + Count(g, dig::PatrolsColumn), 0);
    // Columns 2 to 6 by rows 2 to 5 give 5 x 4 = 20 cells. Every one of them must hold a rock,
    // resting on the converter row checked next.
    int chamber = 0;
    for (int x = 2; x <= 6; ++x)
        for (int y = 2; y <= 5; ++y)
            chamber += g.map[x][y] == dig::Rock;
    EXPECT_EQ(chamber, 20);
    for (int x = 2; x <= 6; ++x)
        EXPECT_EQ(g.map[x][6], dig::Converter);
    EXPECT_EQ(g.map[19][2], dig::Exit);
    EXPECT_EQ(g.map[2][13], dig::Figure);
    EXPECT_EQ(g.px, 2);
    EXPECT_EQ(g.py, 13);
    // The required count of 21 exceeds the 7 diamonds counted above.
    EXPECT_EQ(g.required, 21);
    // The margin ring is solid.
    for (int x = 0; x < Digger::GridCols; ++x)
        EXPECT_EQ(g.map[x][0], dig::Margin);
    for (int y = 0; y < Digger::GridRows; ++y)
        EXPECT_EQ(g.map[21][y], dig::Margin);
}

TEST(Digger, EveryAttemptHasThreeMinutesTwentySecondsAtLevelFive)
{
    Digger g = WithLevel();
    g.newGame();
    g.startAttempt(100.0);
    // Times are in days. 200 seconds is 200 / 86400 of a day, about 0.0023148, so multiplying the
    // difference by 86400 gives seconds back.
    EXPECT_NEAR((g.deadline - 100.0) * 86400.0, 200.0, 1e-6);
    // Changing level after startAttempt changes timeAllowance at once, with no new attempt. At
    // level 7 it gives 210 seconds, 10 more than the 200 at level five.
    g.level = 7;
    EXPECT_NEAR(g.timeAllowance() * 86400.0, 210.0, 1e-6);
}

// ---------------------------------------------------------------------------
// Rocks and diamonds.

struct WorldCase {
    const char* name;
    std::vector<std::string> before;
    Found falling; // a cell whose object is falling (state 1), or none
    // The number of world steps run before the map is compared.
    int steps;
    std::vector<std::string> after;
    // The expected value of alive after those steps.
    bool alive;
};

// gtest finds this PrintTo by argument lookup. Printing only the name keeps failure output short
// instead of dumping both pictures.
void PrintTo(const WorldCase& c, std::ostream* os) { *os << c.name; }

class FallingObjects : public ::testing::TestWithParam<WorldCase> {};

TEST_P(FallingObjects, OneWorldStep)
{
    const WorldCase& c = GetParam();
    Digger g = World(c.before);
    // State 1 marks the object as already falling before the first step. The "so does a falling
    // rock" case passes {3, 2}, the rock's cell in the second picture row.
    if (c.falling.x)
        g.state[c.falling.x][c.falling.y] = 1;
    Steps(g, c.steps);
    // The compared region is as wide as the first picture row and as tall as the picture, so cells
    // outside it go unchecked.
    EXPECT_EQ(Picture(g, int(c.before[0].size()), int(c.before.size())), c.after) << c.name;
    EXPECT_EQ(g.alive, c.alive) << c.name;
}

// In the crushing and monster cases, the whole 3 x 3 block around the struck cell becomes empty,
// walls included, apart from a dead figure caught in it. A figure outside that block survives.
INSTANTIATE_TEST_SUITE_P(
    Digger, FallingObjects,
    ::testing::Values(
        WorldCase{"a rock falls into an empty cell",
                  {"mmmmm", "m k m", "m   m", "mmmmm"}, {}, 1,
                  {"mmmmm", "m   m", "m k m", "mmmmm"}, true},
        WorldCase{"a diamond falls into an empty cell",
                  {"mmmmm", "m d m", "m   m", "mmmmm"}, {}, 1,
                  {"mmmmm", "m   m", "m d m", "mmmmm"}, true},
        WorldCase{"falling goes one cell per step",
                  {"mmmmm", "m k m", "m   m", "m   m", "mmmmm"}, {}, 1,
                  {"mmmmm", "m   m", "m k m", "m   m", "mmmmm"}, true},
        WorldCase{"a rock on a rock rolls left first",
                  {"mmmmm", "m k m", "m k m", "mmmmm"}, {}, 1,
                  {"mmmmm", "m   m", "mkk m", "mmmmm"}, true},
        WorldCase{"it rolls right when the left is blocked",
                  {"mmmmm", "m.k m", "m k m", "mmmmm"}, {}, 1,
                  {"mmmmm", "m.  m", "m kkm", "mmmmm"}, true},
        WorldCase{"it rolls right when the cell below left is taken",
                  {"mmmmm", "m k m", "m.k m", "mmmmm"}, {}, 1,
                  {"mmmmm", "m   m", "m.kkm", "mmmmm"}, true},
        WorldCase{"a rock rolls off a diamond",
                  {"mmmmm", "m k m", "m.d m", "mmmmm"}, {}, 1,
                  {"mmmmm", "m   m", "m.dkm", "mmmmm"}, true},
        WorldCase{"a diamond rolls off a rock",
                  {"mmmmm", "m d m", "m k.m", "mmmmm"}, {}, 1,
                  {"mmmmm", "m   m", "mdk.m", "mmmmm"}, true},
        WorldCase{"nothing rolls off earth",
                  {"mmmmm", "m k m", "m . m", "mmmmm"}, {}, 1,
                  {"mmmmm", "m k m", "m . m", "mmmmm"}, true},
        WorldCase{"nothing rolls off a wall",
                  {"mmmmm", "m d m", "mmmmm"}, {}, 1,
                  {"mmmmm", "m d m", "mmmmm"}, true},
        WorldCase{"a resting rock drops through a converter wall as a diamond",
                  {"mmmmm", "m k m", "mmfmm", "m   m", "mmmmm"}, {}, 1,
                  {"mmmmm", "m   m", "mmfmm", "m d m", "mmmmm"}, true},
        WorldCase{"so does a falling rock",
                  {"mmmmm", "m k m", "mmfmm", "m   m", "mmmmm"}, {3, 2}, 1,
                  {"mmmmm", "m   m", "mmfmm", "m d m", "mmmmm"}, true},
        WorldCase{"a rock stays on a converter wall with nothing free below",
                  {"mmmmm", "m k m", "mmfmm", "m . m", "mmmmm"}, {}, 1,
                  {"mmmmm", "m k m", "mmfmm", "m . m", "mmmmm"}, true},
        WorldCase{"a diamond never passes a converter wall",
                  {"mmmmm", "m d m", "mmfmm", "m   m", "mmmmm"}, {3, 2}, 3,
                  {"mmmmm", "m d m", "mmfmm", "m   m", "mmmmm"}, true},
        WorldCase{"a resting rock on the figure does nothing",
                  {"mmmmm", "mmkmm", "mmxmm", "mmmmm", "mmmmm"}, {}, 2,
                  {"mmmmm", "mmkmm", "mmxmm", "mmmmm", "mmmmm"}, true},
        WorldCase{"a falling rock crushes the figure, walls and all",
                  {"mmmmm", "mmkmm", "mmxmm", "mmmmm", "mmmmm"}, {3, 2}, 1,
                  {"mmmmm", "m   m", "m t m", "m   m", "mmmmm"}, false},
        WorldCase{"a falling diamond crushes the figure too",
                  {"mmmmm", "mmdmm", "mmxmm", "m.d.m", "mmmmm"}, {3, 2}, 1,
                  {"mmmmm", "m   m", "m t m", "m   m", "mmmmm"}, false},
        WorldCase{"a rock falling two cells crushes the figure below",
                  {"mmmmm", "m k m", "m   m", "m x m", "m...m", "mmmmm"}, {}, 2,
                  {"mmmmm", "m   m", "m   m", "m t m", "m   m", "mmmmm"}, false},
        WorldCase{"a falling rock blows up a monster and the figure beside it",
                  {"mmmmmm", "mmkmmm", "mxrmmm", "mmmmmm", "mmmmmm"}, {3, 2}, 1,
                  {"mmmmmm", "m   mm", "mt  mm", "m   mm", "mmmmmm"}, false},
        WorldCase{"a falling diamond blows up a monster; the figure outside lives",
                  {"mmmmmm", "mmdmmm", "mmpmxm", "mmmmmm", "mmmmmm"}, {3, 2}, 1,
                  {"mmmmmm", "m   mm", "m   xm", "m   mm", "mmmmmm"}, true},
        WorldCase{"a falling rock blows up a monster of the column",
                  {"mmmmm", "mmkmm", "mmqmm", "mmmmm", "mmmmm"}, {3, 2}, 1,
                  {"mmmmm", "m   m", "m   m", "m   m", "mmmmm"}, true},
        WorldCase{"and one that turns left",
                  {"mmmmm", "mmkmm", "mmomm", "mmmmm", "mmmmm"}, {3, 2}, 1,
                  {"mmmmm", "m   m", "m   m", "m   m", "mmmmm"}, true},
        WorldCase{"a resting rock on a monster does nothing",
                  {"mmmmm", "mmkmm", "mmrmm", "mmmmm"}, {}, 3,
                  {"mmmmm", "mmkmm", "mmrmm", "mmmmm"}, true}),
    [](const ::testing::TestParamInfo<WorldCase>& info) {
        // gtest allows only letters, digits and underscores in test names, so every other
        // character becomes '_', spaces and the semicolon included. isalnum gets the char through
        // unsigned char, because negative values are undefined for it.
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    });

TEST(Digger, FallenObjectsAreMarkedFallingThenComeToRest)
{
    // Row 4 is earth, so after falling one cell the rock lands on something it can neither pass
    // nor roll off.
    Digger g = World({"mmmmm", "m k m", "m   m", "m...m"});
    Steps(g);
    // After the first step, the rock at (3,3) carries state 1. The second step finds earth below
    // it, keeps the rock in place and resets its state to 0.
    EXPECT_EQ(g.state[3][3], 1);
    Steps(g);
    EXPECT_EQ(g.map[3][3], dig::Rock);
    EXPECT_EQ(g.state[3][3], 0);
}

TEST(Digger, TheFigureSteppingUnderAFallingRockIsCrushed)
{
    Digger g = World({"mmmmm", "m k m", "m   m", "mx  m", "m...m"});
    Steps(g); // the rock falls one cell and is falling now
    ASSERT_EQ(g.map[3][3], dig::Rock);
    // The figure moves from (2,4) to (3,4), directly under the falling rock at (3,3). The next
    // step drops the rock onto it, leaving a dead figure at (3,4) and an empty (3,3).
    ASSERT_EQ(g.test(1, 0), Digger::Move::Moved); // right under it
    Steps(g);
    EXPECT_FALSE(g.alive);
    EXPECT_EQ(g.map[3][4], dig::DeadFigure);
    EXPECT_EQ(g.map[3][3], dig::Empty);
}

TEST(Digger, TheFigureSteppingUnderARestingRockIsSafe)
{
    Digger g = World({"mmmmm", "m k m", "mx  m", "mmmmm"});
    // Earth under the rock keeps it resting. The first Steps checks that it stays put before the
    // figure digs below it.
    g.map[3][3] = dig::Earth;
    Steps(g);
    ASSERT_EQ(g.test(1, 0), Digger::Move::Moved); // digs the earth under the rock
    // Over three more steps, a resting rock above the figure never starts to fall, so it stays at
    // (3,2) and the figure lives.
    Steps(g, 3);
    EXPECT_TRUE(g.alive);
    EXPECT_EQ(g.map[3][2], dig::Rock);
}

TEST(Digger, TheChamberOfTheLevelDropsItsRocksThroughOnceDugFree)
{
    Digger g = WithLevel();
    g.newGame();
    g.startAttempt(Start);
    g.alive = true;
    g.map[2][7] = dig::Empty; // dug out below the converter wall
    Steps(g);
    // The rock at (2,5), resting on the converter at (2,6), passes through in a single step and
    // appears at (2,7) as a diamond.
    EXPECT_EQ(g.map[2][7], dig::Diamond);
    // The rocks above the converted one come down together: each lands on a
    // cell the scan has passed.
    EXPECT_EQ(g.map[2][2], dig::Empty);
    for (int y = 3; y <= 5; ++y)
        EXPECT_EQ(g.map[2][y], dig::Rock);
    // Only the lowest shifted rock is checked for state 1: the one now at (2,5), on the converter
    // again.
    EXPECT_EQ(g.state[2][5], 1);
}

// ---------------------------------------------------------------------------
// The figure.

struct MoveCase {
    const char* name;
    std::vector<std::string> before;
    // The direction handed to test: one cell on one axis.
    int dx, dy;
    // The outcome test must return.
    Digger::Move result;
    std::vector<std::string> after;
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class FigureSteps : public ::testing::TestWithParam<MoveCase> {};

TEST_P(FigureSteps, OneStep)
{
    const MoveCase& c = GetParam();
    Digger g = World(c.before);
    // test moves the figure and returns the outcome in one call. The picture and position are
    // checked straight after, with no world step in between.
    EXPECT_EQ(g.test(c.dx, c.dy), c.result) << c.name;
    EXPECT_EQ(Picture(g, int(c.before[0].size()), int(c.before.size())), c.after) << c.name;
    // px and py must match where the figure shows on the map, both after moves and after refused
    // moves where nothing changes.
    const Found f = Find(g, dig::Figure);
    EXPECT_EQ(g.px, f.x) << c.name;
    EXPECT_EQ(g.py, f.y) << c.name;
}

using M = Digger::Move;
// In every successful move, the cell the figure left is empty afterwards, whether it dug, walked,
// collected or pushed.
INSTANTIATE_TEST_SUITE_P(
    Digger, FigureSteps,
    ::testing::Values(
        MoveCase{"digs through earth", {"mx.m"}, 1, 0, M::Moved, {"m xm"}},
        MoveCase{"walks into an empty cell", {"m xm"}, -1, 0, M::Moved, {"mx m"}},
        MoveCase{"walks up", {"m m", "mxm"}, 0, -1, M::Moved, {"mxm", "m m"}},
        MoveCase{"walks down", {"mxm", "m.m"}, 0, 1, M::Moved, {"m m", "mxm"}},
        MoveCase{"takes a diamond", {"mxdm"}, 1, 0, M::Collected, {"m xm"}},
        MoveCase{"pushes a rock right", {"mxk m"}, 1, 0, M::Pushed, {"m xkm"}},
        MoveCase{"pushes a rock left", {"m kxm"}, -1, 0, M::Pushed, {"mkx m"}},
        MoveCase{"no push into earth", {"mxk.m"}, 1, 0, M::None, {"mxk.m"}},
        MoveCase{"no push into a rock", {"mxkkm"}, 1, 0, M::None, {"mxkkm"}},
        MoveCase{"no push into a diamond", {"mxkdm"}, 1, 0, M::None, {"mxkdm"}},
        MoveCase{"no push up", {"m m", "mkm", "mxm"}, 0, -1, M::None, {"m m", "mkm", "mxm"}},
        MoveCase{"no push down", {"mxm", "mkm", "m m"}, 0, 1, M::None, {"mxm", "mkm", "m m"}},
        MoveCase{"a wall stops it", {"mxm"}, 1, 0, M::None, {"mxm"}},
        MoveCase{"a converter wall stops it", {"mxfm"}, 1, 0, M::None, {"mxfm"}},
        MoveCase{"a monster stops it", {"mxrm"}, 1, 0, M::None, {"mxrm"}},
        MoveCase{"the closed exit stops it", {"mxam"}, 1, 0, M::None, {"mxam"}},
        MoveCase{"a dead figure stops it", {"mxtm"}, 1, 0, M::None, {"mxtm"}}));

TEST(Digger, TheOpenExitWinsTheLevel)
{
    Digger g = World({"mxam"});
    g.exitOpen = true;
    // Moving onto the open exit puts the figure on the exit cell, sets won and clears alive. The
    // level then goes up by one from FirstLevelNumber.
    EXPECT_EQ(g.test(1, 0), Digger::Move::Won);
    EXPECT_EQ(Picture(g, 4, 1), std::vector<std::string>{"m xm"});
    EXPECT_TRUE(g.won);
    EXPECT_FALSE(g.alive);
    EXPECT_EQ(g.level, Digger::FirstLevelNumber + 1);
}

TEST(Digger, TheExitOpensWithTheRequiredCountOnly)
{
    Digger g = World({"mxm"});
    // 20 collected leaves the exit shut; 21 opens it.
    g.collected = 20;
    g.openExitIfComplete();
    EXPECT_FALSE(g.exitOpen);
    g.collected = 21;
    g.openExitIfComplete();
    EXPECT_TRUE(g.exitOpen);
}

TEST(Digger, TheWorldStepOpensTheExitOnceTheCountIsReached)
{
    // Same threshold, but reached through step, so each world step checks the collected count.
    Digger g = World({"mx m"});
    g.collected = 20;
    Steps(g);
    EXPECT_FALSE(g.exitOpen);
    g.collected = 21;
    Steps(g);
    EXPECT_TRUE(g.exitOpen);
}

TEST(Digger, StatusFollowsTheAttempt)
{
    Digger g = World({"mxam"});
    EXPECT_EQ(g.status(), DoorStatus::Playing);
    g.exitOpen = true;
    g.test(1, 0);
    EXPECT_EQ(g.status(), DoorStatus::Won);
    Digger lost = World({"mxm"});
    // Lost needs both no lives left and a dead figure; World alone gives Playing.
    lost.lives = 0;
    lost.alive = false;
    EXPECT_EQ(lost.status(), DoorStatus::Lost);
}

TEST(Digger, DiamondsCountAndEvery250thGivesALife)
{
    Digger g = World({"mxddddm"});
    // total counts diamonds over the game and collected counts those of this attempt. 248 + 1 =
    // 249 gives nothing, 250 adds a life, 251 adds none, and 499 + 1 = 500 adds another. Each move
    // right lands on the next diamond in the row.
    g.lives = 2;
    g.total = 248;
    g.test(1, 0);
    EXPECT_EQ(g.collected, 1);
    EXPECT_EQ(g.total, 249);
    EXPECT_EQ(g.lives, 2);
    g.test(1, 0);
    EXPECT_EQ(g.total, 250);
    EXPECT_EQ(g.lives, 3);
    g.test(1, 0);
    EXPECT_EQ(g.lives, 3);
    g.total = 499;
    g.test(1, 0);
    EXPECT_EQ(g.lives, 4);
    EXPECT_EQ(g.collected, 4);
}

TEST(Digger, ADeadFigureDoesNotMove)
{
    Digger g = World({"mx.dm"});
    // With alive false, test refuses even to dig earth, and the diamond stays in place.
    g.alive = false;
    EXPECT_EQ(g.test(1, 0), Digger::Move::None);
    EXPECT_EQ(Picture(g, 5, 1), std::vector<std::string>{"mx.dm"});
}

// ---------------------------------------------------------------------------
// Monsters.

namespace {

// An open hall: the whole level empty inside its walls.
Digger Hall()
{
    // 20 columns by 14 rows: wall rows 1 and 14 and wall columns 1 and 20 around an empty 18 x 12
    // interior, columns 2..19 and rows 2..13.
    std::vector<std::string> rows{std::string(20, 'm')};
    for (int i = 0; i < 12; ++i)
        rows.push_back("m" + std::string(18, ' ') + "m");
    rows.push_back(std::string(20, 'm'));
    return World(rows);
}

// The world steps at which the monster left its cell, over n steps.
std::vector<int> MoveSteps(Digger& g, char kind, int n)
{
    std::vector<int> moves;
    // Find returns the first cell holding kind, so this helper assumes the world has one monster
    // of that kind.
    Found at = Find(g, kind);
    for (int s = 1; s <= n; ++s) {
        Steps(g);
        const Found now = Find(g, kind);
        // A step counts as a move when the position differs from the one after the previous step.
        // A monster that moves at steps 3, 6 and 9 yields {3, 6, 9}.
        if (now.x != at.x || now.y != at.y)
            moves.push_back(s);
        at = now;
    }
    return moves;
}

std::vector<int> Intervals(const std::vector<int>& steps)
{
    // Differences between neighbouring entries: {3, 6, 9} becomes {3, 3}. A list with fewer than
    // two entries gives an empty result.
    std::vector<int> d;
    for (size_t i = 1; i < steps.size(); ++i)
        d.push_back(steps[i] - steps[i - 1]);
    return d;
}

} // namespace

struct PaceCase {
    char kind;
    int state; // the heading or step it starts with
    int dx, dy;
    // The number of world steps expected between two moves.
    int interval;
};

void PrintTo(const PaceCase& c, std::ostream* os)
{
    *os << c.kind << " starting with " << c.state << ", every " << c.interval << " steps";
}

class MonsterPace : public ::testing::TestWithParam<PaceCase> {};

TEST_P(MonsterPace, MovesEveryFewSteps)
{
    const PaceCase& c = GetParam();
    Digger g = Hall();
    // The start cell leaves room in the moving direction: column 2 for rightward moves, 19 for
    // leftward, row 2 for downward and 13 for upward. Otherwise it uses column 10 or row 7.
    const int x = c.dx > 0 ? 2 : c.dx < 0 ? 19 : 10, y = c.dy > 0 ? 2 : c.dy < 0 ? 13 : 7;
    g.map[x][y] = c.kind;
    g.state[x][y] = int8_t(c.state);
    // 3 * interval + 1 steps allow at least three moves at the expected pace; interval 2, for
    // example, runs 7 steps. Only the gaps between moves are checked, so the delay before the
    // first move may differ.
    const std::vector<int> moves = MoveSteps(g, c.kind, 3 * c.interval + 1);
    ASSERT_GE(moves.size(), 3u) << c.kind << " " << c.state;
    for (int d : Intervals(moves))
        EXPECT_EQ(d, c.interval) << c.kind << " heading " << c.state;
    const Found end = Find(g, c.kind);
    // Each move covers one cell, so the displacement equals the move count times the direction.
    EXPECT_EQ(end.x - x, c.dx * int(moves.size())) << c.kind;
    EXPECT_EQ(end.y - y, c.dy * int(moves.size())) << c.kind;
}

// The turning kinds 'r' and 'o' start here with states 0, 2, 3 or 4. The patrolling kinds start
// with 0 or -1, where -1 goes the other way along the row or column.
INSTANTIATE_TEST_SUITE_P(Digger, MonsterPace,
                         ::testing::Values(PaceCase{'r', 0, 1, 0, 3}, PaceCase{'r', 2, 0, -1, 1},
                                           PaceCase{'r', 3, -1, 0, 2}, PaceCase{'r', 4, 0, 1, 2},
                                           PaceCase{'o', 0, 1, 0, 2}, PaceCase{'o', 2, 0, -1, 1},
                                           PaceCase{'o', 3, -1, 0, 2}, PaceCase{'o', 4, 0, 1, 2},
                                           PaceCase{'p', 0, 1, 0, 1}, PaceCase{'p', -1, -1, 0, 2},
                                           PaceCase{'q', 0, 0, 1, 2}, PaceCase{'q', -1, 0, -1, 1}));

TEST(Digger, MovedMonstersStoreTheirMoveValues)
{
    // stored is the state found in the monster's new cell after one step; the case comments give
    // the arithmetic behind it.
    struct Case {
        char kind;
        int state, dx, dy, stored;
    } cases[] = {
        {'r', 1, 1, 0, 9}, // 13, counted down once when met again in the same step
        {'r', 2, 0, -1, 2}, // 6, counted down likewise
        {'r', 3, -1, 0, 7}, {'r', 4, 0, 1, 8},
        {'o', 1, 1, 0, 5}, // 9 - 4
        {'o', 3, -1, 0, 7},
        {'p', 1, 1, 0, 1}, // 2 halved when met again
        {'p', -1, -1, 0, -2},
        {'q', 1, 0, 1, 2},
        {'q', -1, 0, -1, -1},
    };
    for (const Case& c : cases) {
        Digger g = Hall();
        g.map[10][7] = c.kind;
        g.state[10][7] = int8_t(c.state);
        Steps(g);
        ASSERT_EQ(g.map[10 + c.dx][7 + c.dy], c.kind) << c.kind << c.state;
        EXPECT_EQ(g.state[10 + c.dx][7 + c.dy], c.stored) << c.kind << c.state;
        // For the turning kinds, the vacated cell must hold 0 after a rightward move and still
        // hold the starting state after any other move.
        if (c.kind == 'r' || c.kind == 'o') {
            EXPECT_EQ(g.state[10][7], c.dx > 0 ? 0 : c.state) << "the old cell after a move";
        }
    }
}

struct TurnCase {
    int heading;
    const char* open; // which neighbours are empty: any of "rulb" (right, up, left, below)
    int stored;
};

void PrintTo(const TurnCase& c, std::ostream* os)
{
    *os << "heading " << c.heading << ", open " << (*c.open ? c.open : "none") << ", stores " << c.stored;
}

class TurnsRightMonster : public ::testing::TestWithParam<TurnCase> {};

TEST_P(TurnsRightMonster, BlockedPicksANewHeadingAndWaits)
{
    const TurnCase& c = GetParam();
    // The monster at (3,3) is enclosed by earth. The letters in open dig these neighbours empty:
    // right (4,3), up (3,2), left (2,3) and below (3,4).
    Digger g = World({"mmmmm", "m...m", "m.r.m", "m...m", "mmmmm"});
    const std::string open = c.open;
    if (open.find('r') != std::string::npos)
        g.map[4][3] = dig::Empty;
    if (open.find('u') != std::string::npos)
        g.map[3][2] = dig::Empty;
    if (open.find('l') != std::string::npos)
        g.map[2][3] = dig::Empty;
    if (open.find('b') != std::string::npos)
        g.map[3][4] = dig::Empty;
    g.state[3][3] = int8_t(c.heading);
    // In the first step the monster stays put and stores its new heading plus 4. The next step
    // subtracts 4 and it still stays: heading 1 with only "u" open stores 6, then 2, which
    // MonsterPace shows as upward.
    Steps(g);
    ASSERT_EQ(g.map[3][3], dig::TurnsRight);
    EXPECT_EQ(g.state[3][3], c.stored) << "heading " << c.heading << " open " << c.open;
    // It waits one step, then goes the new way.
    Steps(g);
    EXPECT_EQ(g.map[3][3], dig::TurnsRight);
    EXPECT_EQ(g.state[3][3], c.stored - 4);
}

// An empty open string means every neighbour is earth. The last choice in the order is then stored
// even though that way is blocked as well.
INSTANTIATE_TEST_SUITE_P(Digger, TurnsRightMonster,
                         ::testing::Values(
                             // right: down, else up, else left
                             TurnCase{1, "bu", 8}, TurnCase{1, "u", 6}, TurnCase{1, "", 7},
                             // up: right, else left, else down
                             TurnCase{2, "rl", 5}, TurnCase{2, "l", 7}, TurnCase{2, "", 8},
                             // left: up, else down, else right
                             TurnCase{3, "ub", 6}, TurnCase{3, "b", 8}, TurnCase{3, "", 5},
                             // down: left, else right, else up
                             TurnCase{4, "lr", 7}, TurnCase{4, "r", 5}, TurnCase{4, "", 6}));

TEST(Digger, TurnsRightMonsterGoesTheNewWayAfterItsWait)
{
    // Only (3,4), below the monster, is empty.
    Digger g = World({"mmmmm", "m...m", "m.r.m", "m. .m", "mmmmm"});
    // Heading right into earth: it turns down, waits, and then moves down.
    Steps(g, 2);
    EXPECT_EQ(g.map[3][3], dig::TurnsRight);
    Steps(g);
    EXPECT_EQ(g.map[3][4], dig::TurnsRight);
    EXPECT_EQ(g.map[3][3], dig::Empty);
}

TEST(Digger, TurnsLeftMonsterTurnsCounterClockwiseWithoutWaiting)
{
    struct Case {
        int heading, next, dx, dy;
    } cases[] = {{1, 2, 0, -1}, {2, 3, -1, 0}, {3, 4, 0, 1}, {4, 1, 1, 0}};
    for (const Case& c : cases) {
        Digger g = World({"mmmmm", "m...m", "m.o.m", "m...m", "mmmmm"});
        g.state[3][3] = int8_t(c.heading);
        // Blocked everywhere but in the new heading.
        g.map[3 + c.dx][3 + c.dy] = dig::Empty;
        Steps(g);
        EXPECT_EQ(g.map[3][3], dig::TurnsLeft);
        EXPECT_EQ(g.state[3][3], c.next) << "heading " << c.heading;
        Steps(g);
        EXPECT_EQ(g.map[3 + c.dx][3 + c.dy], dig::TurnsLeft) << "heading " << c.heading;
    }
}

TEST(Digger, PatrollingMonstersTurnBackWhenBlocked)
{
    for (char kind : {'p', 'q'}) {
        Digger g = World({"mmmmm", "m. .m", "m.p m", "m...m", "mmmmm"});
        g.map[3][3] = kind;
        // For 'q', the cell below, (3,4), is already earth in the picture, so both kinds start
        // blocked. The opposite cell, left for 'p' and above for 'q', is made empty.
        const int dx = kind == 'p' ? -1 : 0, dy = kind == 'p' ? 0 : -1;
        g.map[4][3] = dig::Earth; // blocked in its first direction (right or down)
        g.map[3 + dx][3 + dy] = dig::Empty;
        Steps(g);
        EXPECT_EQ(g.map[3][3], kind);
        // Blocked, the monster stays and flips its state to -1. The next step moves it one cell
        // the opposite way.
        EXPECT_EQ(g.state[3][3], -1) << kind;
        Steps(g);
        EXPECT_EQ(g.map[3 + dx][3 + dy], kind) << kind;
    }
}

TEST(Digger, MonstersCatchTheFigureInTheirWay)
{
    struct Case {
        char kind;
        int state, dx, dy;
    } cases[] = {
        {'r', 0, 1, 0}, {'r', 2, 0, -1}, {'r', 3, -1, 0}, {'r', 4, 0, 1}, {'o', 1, 1, 0}, {'o', 4, 0, 1},
        {'p', 0, 1, 0}, {'p', -1, -1, 0}, {'q', 1, 0, 1}, {'q', -1, 0, -1},
    };
    for (const Case& c : cases) {
        Digger g = Hall();
        g.map[10][7] = c.kind;
        g.state[10][7] = int8_t(c.state);
        // The figure stands in the first cell of the monster's path, with px and py pointing at
        // it. One step leaves a dead figure there and removes the monster.
        g.map[10 + c.dx][7 + c.dy] = dig::Figure;
        g.px = 10 + c.dx;
        g.py = 7 + c.dy;
        Steps(g);
        EXPECT_EQ(g.map[10 + c.dx][7 + c.dy], dig::DeadFigure) << c.kind << c.state;
        EXPECT_EQ(g.map[10][7], dig::Empty) << "the monster is gone";
        EXPECT_FALSE(g.alive);
    }
}

TEST(Digger, MonstersAreHarmlessOnceWon)
{
    for (char kind : {'r', 'o', 'p', 'q'}) {
        Digger g = Hall();
        g.map[10][7] = kind;
        g.map[11][7] = dig::Figure; // right of it, and below it for "q"
        g.map[10][8] = dig::Figure;
        // won with alive false is the state after a winning move. Ten steps with monsters touching
        // figures must leave both figure cells as they were.
        g.won = true;
        g.alive = false;
        Steps(g, 10);
        EXPECT_EQ(g.map[11][7], dig::Figure) << kind;
        EXPECT_EQ(g.map[10][8], dig::Figure) << kind;
    }
}

TEST(Digger, MonstersEnterOnlyEmptyCells)
{
    for (char kind : {'r', 'o', 'p', 'q'}) {
        // The monster's four neighbours are all filled: the closed exit above, a rock to the left,
        // a diamond to the right and wall below. The rock and diamond rest on earth, so 30 steps
        // must leave the 5 x 5 picture unchanged.
        Digger g = World({"mmmmm", "m.a.m", "mk d.", "m.m.m", "mmmmm"});
        g.map[3][3] = kind;
        g.map[5][3] = dig::Wall;
        const std::vector<std::string> before = Picture(g, 5, 5);
        Steps(g, 30);
        EXPECT_EQ(Picture(g, 5, 5), before) << kind;
    }
}

// ---------------------------------------------------------------------------
// Time, attempts and games.

TEST(Digger, TimeOutKillsTheFigureWhereverItStands)
{
    Digger g = World({"mmmmm", "mx. m", "mmmmm"});
    g.deadline = 10.0;
    // At 9.999 the figure is still alive. At exactly 10.0 it dies, so reaching the deadline counts
    // as out of time, and a dead figure replaces it at (2,2).
    g.step(9.999);
    EXPECT_TRUE(g.alive);
    EXPECT_EQ(g.map[2][2], dig::Figure);
    g.step(10.0);
    EXPECT_FALSE(g.alive);
    EXPECT_EQ(g.map[2][2], dig::DeadFigure);
}

TEST(Digger, AnimationPhaseRunsInStepsOfThree)
{
    // World({}) is all wall. The phase grows by 3 each step and returns to 0 after 24, so it
    // cycles through nine values.
    Digger g = World({});
    std::vector<int> phases;
    for (int i = 0; i < 10; ++i) {
        phases.push_back(g.phase);
        Steps(g);
    }
    EXPECT_EQ(phases, (std::vector<int>{0, 3, 6, 9, 12, 15, 18, 21, 24, 0}));
}

TEST(Digger, EveryAttemptCostsALifeUnlessTheLastWasWon)
{
    Digger g = WithLevel();
    g.newGame();
    std::vector<int> lives;
    // Every startAttempt after newGame takes a life, the first included: five attempts leave 4, 3,
    // 2, 1, 0. After a win, the next attempt keeps 0 lives and resets won, alive, exitOpen and
    // collected.
    for (int i = 0; i < 5; ++i) {
        g.startAttempt(Start);
        lives.push_back(g.lives);
    }
    EXPECT_EQ(lives, (std::vector<int>{4, 3, 2, 1, 0}));
    g.won = true;
    g.startAttempt(Start);
    EXPECT_EQ(g.lives, 0);
    EXPECT_FALSE(g.won);
    EXPECT_TRUE(g.alive);
    EXPECT_FALSE(g.exitOpen);
    EXPECT_EQ(g.collected, 0);
}

TEST(Digger, TheMenuCommandRestartsTheAttemptOrAfterTheLastLifeTheGame)
{
    struct Case {
        const char* what;
        int lives, total;
        bool won;
        bool endsGame; // the game over is announced first
        int livesAfter, totalAfter, levelAfter, phaseAfter;
    } cases[] = {
        {"a restart costs a life", 3, 40, false, false, 2, 40, 7, 12},
        {"after a won attempt it costs none", 3, 40, true, false, 3, 40, 7, 12},
        {"the last life: a new game, silently", 0, 0, false, false, 4, 0, 5, 0},
        {"the last life with diamonds: game over", 0, 40, false, true, 4, 0, 5, 0},
        {"the last life won: a new game of five", 0, 40, true, true, 5, 0, 5, 0},
    };
    for (const Case& c : cases) {
        Digger g = WithLevel();
        g.newGame();
        g.startAttempt(Start);
        g.lives = c.lives;
        g.total = c.total;
        g.won = c.won;
        g.level = 7;
        g.phase = 12;
        g.collected = 9;
        // restartEndsGame is asked before restart, and endGame runs only when it says yes. restart
        // then receives Later, so the new deadline is Later plus the allowance of the resulting
        // level.
        EXPECT_EQ(g.restartEndsGame(), c.endsGame) << c.what;
        if (g.restartEndsGame())
            g.endGame();
        g.restart(Later);
        EXPECT_EQ(g.lives, c.livesAfter) << c.what;
        EXPECT_EQ(g.total, c.totalAfter) << c.what;
        EXPECT_EQ(g.level, c.levelAfter) << c.what;
        EXPECT_EQ(g.phase, c.phaseAfter) << c.what;
        EXPECT_EQ(g.collected, 0) << c.what;
        EXPECT_TRUE(g.alive) << c.what;
        EXPECT_FALSE(g.won) << c.what;
        EXPECT_EQ(g.deadline, Later + g.timeAllowance()) << c.what;
        EXPECT_EQ(g.status(), DoorStatus::Playing) << c.what;
    }
}

TEST(Digger, GameOverOnlyWhenLostWithoutLives)
{
    // gameOver needs all three: no lives, a figure that is not alive, and no win.
    Digger g = World({});
    g.lives = 0;
    g.alive = true;
    EXPECT_FALSE(g.gameOver());
    g.alive = false;
    EXPECT_TRUE(g.gameOver());
    g.won = true;
    EXPECT_FALSE(g.gameOver()) << "a won level is no game over";
    g.won = false;
    g.lives = 1;
    EXPECT_FALSE(g.gameOver());
}

// ---------------------------------------------------------------------------
// The margin.

TEST(Digger, OutsideTheGridIsSolidAndNeverWritten)
{
    Digger g = World({});
    // These points lie past every side of the grid and far beyond two corners. at must return
    // Margin, put and setState must change nothing, and stateAt must read 0.
    for (auto [x, y] : std::initializer_list<std::pair<int, int>>{{-1, 5}, {22, 5}, {5, -1}, {5, 16}, {-3, -3}, {40, 40}}) {
        EXPECT_EQ(g.at(x, y), dig::Margin);
        g.put(x, y, dig::Rock);
        g.setState(x, y, 1);
        EXPECT_EQ(g.at(x, y), dig::Margin);
        EXPECT_EQ(g.stateAt(x, y), 0);
    }
}

TEST(Digger, BlastedBordersLetObjectsOntoTheMarginAndNothingBeyond)
{
    // Monsters stand on the border walls under falling rocks and diamonds,
    // so the blasts clear the border and parts of the margin ring; then
    // rocks, diamonds, monsters of every kind and the figure roam for a
    // long time. Nothing is ever read or written past the grid.
    Digger g = Hall();
    // PatrolsRow monsters sit in the bottom wall at columns 2, 6, 10, 14 and 18, each under a rock
    // marked falling. The left and right walls get monsters at rows 3, 7 and 11, under falling
    // diamonds and falling rocks.
    for (int x = 2; x <= 18; x += 4) {
        g.map[x][14] = dig::PatrolsRow; // in the bottom wall
        g.map[x][13] = dig::Rock;
        g.state[x][13] = 1;
    }
    for (int y = 3; y <= 11; y += 4) {
        g.map[1][y] = dig::PatrolsColumn; // in the left wall
        g.map[1][y - 1] = dig::Diamond;
        g.state[1][y - 1] = 1;
        g.map[20][y] = dig::TurnsLeft; // in the right wall
        g.map[20][y - 1] = dig::Rock;
        g.state[20][y - 1] = 1;
    }
    Steps(g);
    // One step sets off every blast. Each one reaches a cell past its wall, opening row 15 below
    // the bottom wall and columns 0 and 21 beside the side walls.
    EXPECT_EQ(g.map[2][15], dig::Empty) << "the margin below the bottom wall is blasted open";
    EXPECT_EQ(g.map[0][3], dig::Empty) << "and left of the left wall";
    EXPECT_EQ(g.map[21][3], dig::Empty) << "and right of the right wall";

    // Fill the hall with everything that moves, and put objects right on
    // the margin and over its open cells.
    const char kinds[] = {dig::Rock, dig::Diamond, dig::TurnsRight, dig::TurnsLeft, dig::PatrolsRow,
                          dig::PatrolsColumn, dig::Converter, dig::Empty, dig::Empty, dig::Empty};
    // k * 7 mod 10 visits all ten entries in mixed order, because 7 and 10 share no factor: k = 0,
    // 1, 2, 3 pick entries 0, 7, 4 and 1, so a rock, an empty cell, a PatrolsRow and a diamond.
    // The three Empty entries leave room to move.
    int k = 0;
    for (int y = 2; y <= 12; ++y)
        for (int x = 2; x <= 19; ++x)
            g.map[x][y] = kinds[(k++ * 7) % 10];
    // These row-15 cells are margin cells that the first blast opened.
    g.map[2][15] = dig::PatrolsColumn;
    g.map[3][14] = dig::Rock;
    g.state[3][14] = 1;
    g.map[3][15] = dig::TurnsRight; // a rock falling onto a monster on the margin: a blast past the grid
    g.map[7][14] = dig::Rock;
    g.map[7][15] = dig::Converter; // a rock on a converter in the margin: the cell two below is beyond it
    g.map[1][14] = dig::Rock;
    g.state[1][14] = 1;
    g.map[1][15] = dig::PatrolsRow;
    g.map[20][14] = dig::Diamond;
    g.state[20][14] = 1;
    g.map[20][15] = dig::PatrolsColumn;
    // The figure is placed on the margin itself, in column 0.
    g.map[0][14] = dig::Figure;
    g.px = 0;
    g.py = 14;
    g.alive = true;

    Steps(g);
    EXPECT_EQ(g.map[3][15], dig::Empty) << "the blast reached the margin";
    EXPECT_EQ(g.map[3][14], dig::Empty);

    // The figure on the margin tries every way out, pushing included.
    g.map[0][14] = dig::Figure;
    g.map[0][13] = dig::Rock;
    g.px = 0;
    g.py = 14;
    g.alive = true;
    for (auto [dx, dy] : std::initializer_list<std::pair<int, int>>{{-1, 0}, {0, 1}, {1, 0}, {0, -1}})
        g.test(dx, dy);
    // 2000 steps let everything fall, roll, blast and patrol at length. Afterwards at must still
    // read Margin on column -1, column GridCols and row GridRows.
    for (int i = 0; i < 2000; ++i)
        Steps(g);
    for (int y = -1; y <= Digger::GridRows; ++y) {
        EXPECT_EQ(g.at(-1, y), dig::Margin);
        EXPECT_EQ(g.at(Digger::GridCols, y), dig::Margin);
    }
    for (int x = -1; x <= Digger::GridCols; ++x)
        EXPECT_EQ(g.at(x, Digger::GridRows), dig::Margin);
    // Counts rocks, diamonds and monsters on row 15 and on columns 0 and 21, where only margin
    // stood before the blasts. The cells where those lines cross on row 15 are counted twice.
    const auto moving = [](char c) { return c == dig::Rock || c == dig::Diamond || dig::IsMonster(c); };
    int onMargin = 0;
    for (int x = 0; x < Digger::GridCols; ++x)
        onMargin += moving(g.map[x][15]);
    for (int y = 0; y < Digger::GridRows; ++y)
        onMargin += moving(g.map[0][y]) + moving(g.map[21][y]);
    EXPECT_GT(onMargin, 0) << "objects came to rest on the margin ring";
}
