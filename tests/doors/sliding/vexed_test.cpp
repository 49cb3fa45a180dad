#include "doors/sliding/vexed.h"
#include "support/level_files.h"

#include <gtest/gtest.h>

using namespace doors;

namespace {

const LevelText& vexedLevels()
{
    static const LevelText t = testing_support::LevelFile("Geschenke", "vexed");
    return t;
}

// A board from rows of text (row 1 first), the rest empty.
Vexed boardOf(std::vector<std::string> rows)
{
    std::vector<std::string> text = {"[61"};
    rows.resize(8, "");
    for (std::string& r : rows)
        r.resize(10, ' ');
    text.insert(text.end(), rows.begin(), rows.end());
    Vexed v;
    v.load(LevelText("Geschenke", text));
    return v;
}

std::string row(const Vexed& v, int r)
{
    std::string s;
    for (int c = 1; c <= 10; ++c)
        s += v.cell(c, r);
    return s;
}

// The stored solution: groups of column, row, and a step left or right.
struct Move {
    int c, r, step;
};
std::vector<Move> storedMoves()
{
    const std::string& line = vexedLevels()[10];
    std::vector<Move> moves;
    for (size_t i = 0; i + 2 < line.size(); i += 3)
        moves.push_back({line[i] - '0', line[i + 1] - '0', line[i + 2] == 'l' ? -1 : 1});
    return moves;
}

} // namespace

TEST(Vexed, LevelTextHoldsTheLevelAndItsSolution)
{
    const auto& t = vexedLevels();
    ASSERT_EQ(t.size(), 12u);
    EXPECT_EQ(t[0], "280");
    EXPECT_EQ(t[1], "[61");
    EXPECT_EQ(t[11], "[#");
    Vexed v;
    v.load(t);
    EXPECT_EQ(row(v, 1), "xxxxxxxxxx");
    EXPECT_EQ(row(v, 3), "x  d    cx");
    EXPECT_EQ(row(v, 7), "xbf b xhax");
    EXPECT_EQ(v.cell(0, 3), ' ');  // outside reads as empty
    EXPECT_EQ(v.cell(11, 3), ' ');
    EXPECT_EQ(v.cell(4, 9), ' ');
    EXPECT_EQ(storedMoves().size(), 27u);
}

TEST(Vexed, OnlyAGiftStartsADrag)
{
    struct Case {
        int c, r;
        bool drag;
    } cases[] = {{1, 3, false}, {2, 3, false}, {4, 3, true}, {0, 0, false}, {11, 5, false}, {2, 6, true}};
    for (const Case& k : cases) {
        Vexed v;
        v.load(vexedLevels());
        v.pickUp(k.c, k.r);
        EXPECT_EQ(v.dragging, k.drag) << k.c << "," << k.r;
        // Without a drag, moving and letting go change nothing.
        const std::string before = row(v, 3) + row(v, 5) + row(v, 6) + row(v, 7);
        if (!k.drag) {
            v.dragOver(k.c + 1, k.r, {});
            v.release(k.c + 1, k.r, {});
            EXPECT_EQ(row(v, 3) + row(v, 5) + row(v, 6) + row(v, 7), before);
        }
    }
}

TEST(Vexed, AGiftMovesOnlyThroughEmptyCellsAlongItsRow)
{
    Vexed v = boardOf({"", "", "x  a b   x", "xxxxxxxxxx"});
    v.pickUp(4, 3);
    EXPECT_FALSE(v.moveTo(4)); // its own column
    EXPECT_FALSE(v.moveTo(7)); // through the b
    EXPECT_FALSE(v.moveTo(1)); // into the wall
    EXPECT_EQ(row(v, 3), "x  a b   x");
    EXPECT_TRUE(v.moveTo(5));
    EXPECT_EQ(row(v, 3), "x   ab   x");
    EXPECT_EQ(v.selectedColumn, 5);
    EXPECT_TRUE(v.moveTo(2));
    EXPECT_EQ(row(v, 3), "xa   b   x");
}

TEST(Vexed, CheckMarksTheUnbrokenRunsOfRowAndColumn)
{
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int c, r;
        int marked;
    } cases[] = {
        {"lone", {"", "", "", "", "", "   a  b   "}, 4, 6, 1},
        {"diagonal", {"", "", "", "", "   a      ", "    a     "}, 4, 5, 1},
        {"pair", {"", "", "", "", "", "   aa     "}, 4, 6, 2},
        {"three in a row", {"", "", "", "", "", "  aaa     "}, 3, 6, 3},
        {"broken run", {"", "", "", "", "", "  aa ba   "}, 3, 6, 2},
        {"column", {"", "", "", "a", "a", "a"}, 1, 5, 3},
        // An L: the checked gift's row and column count, the arm's end does not.
        {"L from the corner", {"", "", "", " a", " a", " aa"}, 2, 6, 4},
        {"L from the arm", {"", "", "", " a", " a", " aa"}, 3, 6, 2},
    };
    for (const Case& k : cases) {
        Vexed v = boardOf(k.rows);
        EXPECT_EQ(v.check(k.c, k.r), k.marked) << k.name;
        EXPECT_TRUE(v.marked(k.c, k.r)) << k.name;
    }
}

TEST(Vexed, ReleaseDropsTheGiftAndItsGroupVanishes)
{
    int falls = 0, vanishing = 0;
    Vexed::Events ev{{}, [&] { ++falls; }, [&](int, int) { ++vanishing; }, {}};

    // b let go over the gap lands on the c and stays.
    Vexed v = boardOf({"", "", "xb       x", "x        x", "x  c     x", "xxxxxxxxxx"});
    v.pickUp(2, 3);
    v.release(4, 3, ev);
    EXPECT_FALSE(v.dragging);
    EXPECT_EQ(v.selectedColumn, 0);
    EXPECT_EQ(falls, 1);
    EXPECT_EQ(vanishing, 0);
    EXPECT_EQ(row(v, 4), "x  b     x");

    // Landing on a b: the two in the column vanish; the b beside the lower
    // one lies outside the landed gift's row and stays.
    falls = vanishing = 0;
    Vexed w = boardOf({"", "", "xb       x", "x        x", "x  bb    x", "xxxxxxxxxx"});
    w.pickUp(2, 3);
    w.release(4, 3, ev);
    EXPECT_EQ(falls, 1);
    EXPECT_EQ(vanishing, 2);
    EXPECT_EQ(row(w, 4), "x        x");
    EXPECT_EQ(row(w, 5), "x   b    x");
}

TEST(Vexed, DraggingOverAnEmptyDropLetsGo)
{
    Vexed v = boardOf({"", "", "xa       x", "xx       x", "xx       x", "xxxxxxxxxx"});
    v.pickUp(2, 3);
    // (3, 4) is empty and so is (3, 5) below it.
    v.dragOver(3, 4, {});
    EXPECT_FALSE(v.dragging);
    EXPECT_EQ(v.cell(3, 5), 'a'); // moved to column 3 and dropped to the floor
}

TEST(Vexed, TheHeldGiftStaysWhileTheBoardSettles)
{
    // The pointer in the wall row above: the a moves along its row over the
    // hole and is held there, while the c over the other hole falls.
    Vexed v = boardOf({"", "xxxxxxxxxx", "xa    c  x", "xx xx    x", "xxxxxxxxxx"});
    v.pickUp(2, 3);
    v.dragOver(3, 2, {});
    EXPECT_TRUE(v.dragging);
    EXPECT_EQ(v.cell(3, 3), 'a');
    EXPECT_EQ(v.cell(7, 4), 'c');
    v.release(3, 2, {});
    EXPECT_EQ(v.cell(3, 3), ' ');
    EXPECT_EQ(v.cell(3, 4), 'a');
}

TEST(Vexed, AHeldGiftIsNeverMarked)
{
    // The dragged a hangs beside another a; the a falling onto the third does
    // not take the held one with it.
    Vexed v = boardOf({"", "xxxxxxxxxx", "xa a     x", "xx x a   x", "xxxxxxxxxx"});
    v.pickUp(2, 3);
    v.dragOver(3, 2, {}); // held at (3, 3) between the a's of row 3
    EXPECT_TRUE(v.isHeld(3, 3));
    EXPECT_EQ(v.check(4, 3), 1);
    EXPECT_FALSE(v.marked(3, 3));
}

TEST(Vexed, TheStoredMovesClearTheBoardOnTheLastMove)
{
    Vexed v;
    v.load(vexedLevels());
    const auto moves = storedMoves();
    for (size_t i = 0; i < moves.size(); ++i) {
        ASSERT_TRUE(v.anyGift()) << "cleared early, before move " << i + 1;
        const Move& m = moves[i];
        ASSERT_TRUE(Vexed::isGift(v.cell(m.c, m.r))) << "move " << i + 1;
        v.pickUp(m.c, m.r);
        v.dragOver(m.c + m.step, m.r, {});
        v.release(m.c + m.step, m.r, {});
    }
    EXPECT_FALSE(v.anyGift());
}
