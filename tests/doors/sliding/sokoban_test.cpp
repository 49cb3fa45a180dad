#include "doors/sliding/sokoban.h"
#include "sokoban_solver.h"
#include "support/level_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace doors;

namespace {

const LevelText& sokobanLevels()
{
    static const LevelText t = testing_support::LevelFile("Lager", "sokoban");
    return t;
}

Sokoban loaded(int level)
{
    Sokoban s;
    s.readLastLevel(sokobanLevels());
    s.level = level;
    s.load(sokobanLevels());
    return s;
}

// A level of our own, as the only one of a level text: "[7", its rows, "[#".
Sokoban levelOf(std::vector<std::string> rows)
{
    std::vector<std::string> text = {"9", "[7"};
    text.insert(text.end(), rows.begin(), rows.end());
    text.push_back("[#");
    Sokoban s;
    s.level = 7;
    s.load(LevelText("Lager", text));
    return s;
}

// Row r of a layer, columns 1..23, trailing blanks cut.
std::string row(const Sokoban::Layer& layer, int r)
{
    std::string s;
    for (int c = 1; c <= Sokoban::Columns; ++c)
        s += layer[c][r];
    return s.substr(0, s.find_last_not_of(' ') + 1);
}

int count(const Sokoban::Layer& layer, char v)
{
    int n = 0;
    for (int c = 1; c <= Sokoban::Columns; ++c)
        for (int r = 1; r <= Sokoban::Rows; ++r)
            n += layer[c][r] == v;
    return n;
}

} // namespace

TEST(Sokoban, TheLevelTextHoldsFourLevelsAndTheLastNumber)
{
    const LevelText& t = sokobanLevels();
    EXPECT_EQ(t[0], "203");
    for (const char* header : {"[1", "[50", "[51", "[52", "[#"})
        EXPECT_LT(t.search(header), t.size()) << header;
    Sokoban s = loaded(52);
    EXPECT_EQ(s.lastLevel, 203);
    EXPECT_EQ(Sokoban::header(52), "[52");
    EXPECT_EQ(Sokoban::header(1004), "[a4");
}

TEST(Sokoban, Level52IsLoadedAsDrawn)
{
    const Sokoban s = loaded(52);
    const char* expected[] = {
        "    MMMMMMMMMMM", "    M     MM  M", "    M   X   X M", "   MMMM MM XX M", "   M   X M    M",
        "   M XXX M MMMM", "   M   M M X MM", "   M  M  M  X M", "   M XM XM    M", "   M   --M MMMM",
        "   MMMM-- X MsM", "   M-----M XM M", "   MM----M  X M", "    MM--MM    M", "     MMMMMMMMMM",
    };
    // Fifteen rows: no offset, and row 16 is floor.
    for (int r = 1; r <= 15; ++r)
        EXPECT_EQ(row(s.current, r), expected[r - 1]) << r;
    EXPECT_EQ(row(s.current, 16), "");
    EXPECT_EQ(count(s.current, Sokoban::Box), 15);
    EXPECT_EQ(count(s.places, Sokoban::Place), 15);
    EXPECT_EQ(count(s.current, Sokoban::Place), 15);
    EXPECT_EQ(s.elfColumn, 14);
    EXPECT_EQ(s.elfRow, 11);
    // The rim stays a wall.
    EXPECT_EQ(s.current.at(0, 5), Sokoban::Wall);
    EXPECT_EQ(s.current.at(24, 5), Sokoban::Wall);
    EXPECT_EQ(s.current.at(5, 17), Sokoban::Wall);
    EXPECT_EQ(s.status(), DoorStatus::Playing);
}

TEST(Sokoban, LoadingPadsCentresAndMarksThePlaces)
{
    // Four rows: centred six rows down; "*" and ":" stand on marked places.
    const Sokoban s = levelOf({"MMMMMM", "M*: XM", "M - M", "MMMMMM"});
    for (int r = 1; r <= 6; ++r)
        EXPECT_EQ(row(s.current, r), "") << r;
    EXPECT_EQ(row(s.current, 7), "MMMMMM");
    EXPECT_EQ(row(s.current, 8), "MXs XM");
    EXPECT_EQ(row(s.places, 8), "M-- XM");
    EXPECT_EQ(row(s.current, 9), "M - M");
    EXPECT_EQ(row(s.places, 9), "M - M");
    EXPECT_EQ(row(s.current, 10), "MMMMMM");
    for (int r = 11; r <= 16; ++r)
        EXPECT_EQ(row(s.current, r), "") << r;
    // Padded with floor to 23 columns.
    EXPECT_EQ(s.current[23][8], Sokoban::Floor);
    EXPECT_EQ(s.elfColumn, 3);
    EXPECT_EQ(s.elfRow, 8);
}

TEST(Sokoban, AnEmptyLevelLineLeavesItsRowAWall)
{
    const Sokoban s = levelOf({"MMMM", "", "Ms-X", "MMMM"});
    EXPECT_EQ(row(s.current, 8), std::string(23, 'M'));
    EXPECT_EQ(row(s.current, 9), "Ms-X");
}

TEST(Sokoban, ALevelWithoutItsHeaderIsAnError)
{
    Sokoban s;
    s.level = 9;
    EXPECT_THROW(s.load(sokobanLevels()), LevelTextError);
    Sokoban t;
    t.level = 7;
    EXPECT_THROW(t.load(LevelText("Lager", {"9", "[7", "M s M"})), LevelTextError);
}

TEST(Sokoban, MovesAndPushes)
{
    // The elf in the middle; each case a direction and the row before and
    // after the step, read from column 1.
    const struct {
        const char* before;
        int dc;
        const char* after;
        bool moved;
    } cases[] = {
        {"M sXM", 1, "M sXM", false},   // a box against a wall
        {"MsXX M", 1, "MsXX M", false}, // two boxes in a row
        {"MMs  M", -1, "MMs  M", false}, // a wall
        {"M sX M", 1, "M  sXM", true},  // a push into floor
        {"M sX-M", 1, "M  sXM", true},  // a push onto a marked place
        {"M s  M", 1, "M  s M", true},  // a step
        {"M s- M", 1, "M  s M", true},  // a step onto a marked place
        {"M :  M", 1, "M -s M", true},  // off a marked place: marked again
        {"M s* M", 1, "M  s*M", true},  // a box pushed off a marked place
        {"MXs  M", -1, "MXs  M", false},
        {"M  Xs M", -1, "M Xs  M", true},
    };
    for (const auto& k : cases) {
        Sokoban s = levelOf({std::string(8, 'M'), k.before, std::string(8, 'M')});
        EXPECT_EQ(s.move(k.dc, 0), k.moved) << k.before;
        std::string want = k.after;
        // What the after row shows as "*" is a box on a place, drawn "X".
        for (char& ch : want)
            if (ch == '*')
                ch = Sokoban::Box;
        EXPECT_EQ(row(s.current, 8), want) << k.before;
    }
}

TEST(Sokoban, ABoxPushedOffAMarkedPlaceLeavesItMarked)
{
    Sokoban s = levelOf({"MMMMMMM", "M s* -M", "MMMMMMM"});
    ASSERT_TRUE(s.right());
    EXPECT_EQ(row(s.current, 8), "M  sX-M");
    EXPECT_EQ(s.places[4][8], Sokoban::Place);
    ASSERT_TRUE(s.right());
    EXPECT_EQ(row(s.current, 8), "M  -sXM");
    // One box on two places: the place it left is open again.
    EXPECT_EQ(s.status(), DoorStatus::Playing);
}

TEST(Sokoban, TheRimKeepsTheElfOnTheBoard)
{
    // A level with no walls of its own: the elf in the top left corner.
    Sokoban s = levelOf({"s X", "  -"});
    ASSERT_EQ(s.elfRow, 8);
    EXPECT_FALSE(s.left());
    // Rows 1..7 above are floor: the elf may walk up, but never past row 1.
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(s.up());
    EXPECT_EQ(s.elfRow, 1);
    EXPECT_FALSE(s.up());
    EXPECT_FALSE(s.left());
    // A box pushed against the rim stays.
    Sokoban t = levelOf({"sX", "  "});
    for (int i = 0; i < 21; ++i)
        ASSERT_TRUE(t.right());
    EXPECT_EQ(t.current[23][8], Sokoban::Box);
    EXPECT_FALSE(t.right());
}

TEST(Sokoban, SolvedWhenEveryMarkedPlaceHoldsABox)
{
    Sokoban s = levelOf({"MMMMMMMM", "M-X s X-M", "MMMMMMMM"});
    EXPECT_EQ(s.status(), DoorStatus::Playing);
    s.left();
    s.left();
    EXPECT_EQ(s.status(), DoorStatus::Playing);
    for (int i = 0; i < 4; ++i)
        s.right();
    EXPECT_EQ(s.status(), DoorStatus::Won);
}

// The solver finds the stored levels of our own unaided; each solution is
// played on the game to the end.
TEST(Sokoban, OurLevelsAreSolvable)
{
    for (int level : {1, 50, 51}) {
        Sokoban s = loaded(level);
        const sokoban_test::Solution solution = sokoban_test::Solver(s).solve();
        ASSERT_TRUE(solution.solved) << level;
        EXPECT_TRUE(sokoban_test::play(s, solution.moves)) << level;
        EXPECT_EQ(s.status(), DoorStatus::Won) << level;
    }
}

// Level 52 opens with the elf shut in at the bottom right with three boxes;
// column 11 is the only way out for him and the only way in to the places for
// every box of the right half. The plan names the opening, the solver finds
// every push of it and then fills the fifteen places unaided.
TEST(Sokoban, Level52IsSolvable)
{
    Sokoban s = loaded(52);
    const sokoban_test::Solution solution = sokoban_test::Solver(s).solve(sokoban_test::Level52Opening());
    ASSERT_TRUE(solution.solved);
    EXPECT_TRUE(sokoban_test::play(s, solution.moves));
    EXPECT_EQ(s.status(), DoorStatus::Won);
    EXPECT_GE(solution.pushes, 150u);
}

TEST(Sokoban, ASolvedLevelEndsTheDoorOrAfterTheLastLevelLeadsToTheFirst)
{
    // Level 7 is solved with one push to the right; level 1 is another
    // level. The last level number decides what follows.
    const LevelText text("Lager", {"9", "[1", "MMMMM", "Ms*-M", "MMMMM", "[7", "MMMMMM", "M sX-M", "MMMMMM", "[#"});
    const struct {
        int last;
        DoorStatus status;
        int level;
    } cases[] = {
        {9, DoorStatus::Won, 7},     // not the last level: the door ends
        {7, DoorStatus::Playing, 1}, // the last level: level 1 follows
    };
    for (const auto& k : cases) {
        Sokoban s;
        s.lastLevel = k.last;
        s.level = 7;
        s.load(text);
        const Sokoban::Layer start = s.current;
        s.test(); // unsolved: nothing happens
        EXPECT_EQ(s.status(), DoorStatus::Playing);
        ASSERT_TRUE(s.right());
        EXPECT_EQ(s.status(), DoorStatus::Won) << "solved before the test";
        s.test();
        EXPECT_EQ(s.status(), k.status) << k.last;
        EXPECT_EQ(s.level, k.level) << k.last;
        if (k.level == 7) {
            // Loaded again; it stays won however it is played on.
            EXPECT_TRUE(s.current == start);
            s.right();
            s.left();
            s.restart();
            EXPECT_EQ(s.status(), DoorStatus::Won);
        } else {
            EXPECT_EQ(row(s.current, 8), "MsX-M");
            EXPECT_EQ(s.elfColumn, 2);
        }
    }
}

TEST(Sokoban, RestartLoadsTheKeptLevelAgain)
{
    Sokoban s = loaded(52);
    const Sokoban::Layer start = s.current;
    ASSERT_TRUE(s.down());
    ASSERT_FALSE(s.current == start);
    s.restart();
    EXPECT_TRUE(s.current == start);
    EXPECT_EQ(s.elfRow, 11);
    EXPECT_EQ(s.status(), DoorStatus::Playing);
}
