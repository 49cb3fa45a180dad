// The tilting maze: reading the level, the roll and where it stops, the move
// count, and a search that proves the stored solution is a shortest one.
#include "doors/action/vier.h"
#include "support/level_files.h"

#include <gtest/gtest.h>

#include <map>
#include <queue>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace doors;

namespace {

const LevelText& levelText()
{
    static const LevelText t = testing_support::LevelFile("Kugel", "vier");
    return t;
}

Vier stored()
{
    Vier v;
    v.reset(levelText());
    return v;
}

// A level of the given size without walls but those listed.
Vier board(int width, int height, const std::string& ballAndTarget, std::vector<std::string> rows = {},
          std::vector<std::string> columns = {})
{
    rows.resize(size_t(height));
    columns.resize(size_t(width));
    std::vector<std::string> text = {std::to_string(width) + "," + std::to_string(height), ballAndTarget};
    text.insert(text.end(), rows.begin(), rows.end());
    text.insert(text.end(), columns.begin(), columns.end());
    Vier v;
    v.reset(LevelText("Kugel", text));
    return v;
}

Vier::Direction tiltOf(char letter)
{
    switch (letter) {
    case 'u':
        return Vier::Up;
    case 'r':
        return Vier::Right;
    case 'd':
        return Vier::Down;
    default:
        return Vier::Left;
    }
}

using Cell = std::pair<int, int>;

// Where a tilt from `from` ends, and every cell the ball passes on the way.
Cell roll(Vier v, Cell from, Vier::Direction d, std::vector<Cell>* passed = nullptr)
{
    v.ballX = from.first;
    v.ballY = from.second;
    v.tilt(d, [&] {
        if (passed)
            passed->push_back({v.ballX, v.ballY});
    });
    return {v.ballX, v.ballY};
}

// Breadth-first over the cells where a roll can end. The door is solved by
// the first drawing with the ball on the target, so a roll that only passes
// over the target would count too. Returns the fewest tilts to the target.
int shortestSolution(const Vier& v)
{
    const Cell start{v.ballX, v.ballY}, target{v.targetX, v.targetY};
    std::map<Cell, int> tilts{{start, 0}};
    std::queue<Cell> todo;
    todo.push(start);
    while (!todo.empty()) {
        const Cell at = todo.front();
        todo.pop();
        for (Vier::Direction d : {Vier::Up, Vier::Right, Vier::Down, Vier::Left}) {
            std::vector<Cell> passed;
            const Cell end = roll(v, at, d, &passed);
            for (const Cell& p : passed)
                if (p == target)
                    return tilts[at] + 1;
            if (!tilts.count(end)) {
                tilts[end] = tilts[at] + 1;
                todo.push(end);
            }
        }
    }
    return -1;
}

} // namespace

TEST(Vier, LevelAsStored)
{
    const Vier v = stored();
    EXPECT_EQ(v.width, 9);
    EXPECT_EQ(v.height, 9);
    EXPECT_EQ(std::make_pair(v.ballX, v.ballY), std::make_pair(2, 9));
    EXPECT_EQ(std::make_pair(v.targetX, v.targetY), std::make_pair(8, 9));
    EXPECT_EQ(v.moves, 0);
    // Row lines name the columns with a wall on their right; column lines
    // the rows with a wall below.
    const char* rows[] = {"137", "6", "248", "6", "34", "48", "12", "57", "268"};
    const char* columns[] = {"35", "28", "4", "127", "25", "46", "2", "48", "16"};
    for (int y = 1; y <= 9; ++y)
        for (int x = 0; x <= 9; ++x)
            EXPECT_EQ(v.vertical[x][y] > 0, std::string(rows[y - 1]).find(char('0' + x)) != std::string::npos)
                << x << "," << y;
    for (int x = 1; x <= 9; ++x)
        for (int y = 0; y <= 9; ++y)
            EXPECT_EQ(v.horizontal[x][y] > 0, std::string(columns[x - 1]).find(char('0' + y)) != std::string::npos)
                << x << "," << y;
}

TEST(Vier, ATiltIntoAnAdjacentWallOrTheEdgeCountsAndDoesNotMove)
{
    // From the start (2, 9): a wall right of it, a wall above it, the bottom
    // edge below it.
    for (Vier::Direction d : {Vier::Up, Vier::Right, Vier::Down}) {
        Vier v = stored();
        v.moves = 4;
        int cells = 0;
        v.tilt(d, [&] { ++cells; });
        EXPECT_EQ(cells, 0) << d;
        EXPECT_EQ(std::make_pair(v.ballX, v.ballY), std::make_pair(2, 9)) << d;
        EXPECT_EQ(v.moves, 5) << d;
    }
}

TEST(Vier, TheBoardEdgeStopsTheBallWhereNoWallIsGiven)
{
    struct Case {
        Vier::Direction d;
        Cell end;
        int cells;
    };
    for (const Case& k : {Case{Vier::Up, {3, 1}, 3}, Case{Vier::Right, {5, 4}, 2}, Case{Vier::Down, {3, 6}, 2},
                          Case{Vier::Left, {1, 4}, 2}}) {
        Vier v = board(5, 6, "3,4:5,6");
        std::vector<Cell> passed;
        EXPECT_EQ(roll(v, {3, 4}, k.d, &passed), k.end) << k.d;
        EXPECT_EQ(int(passed.size()), k.cells) << k.d;
        // One cell at a time, ending where the roll ends.
        EXPECT_EQ(passed.back(), k.end) << k.d;
    }
}

TEST(Vier, WallsStopTheBallFromBothSides)
{
    // A wall right of (2, 2) and one below (4, 2), in a 5 x 5 board.
    const Vier v = board(5, 5, "1,1:5,5", {"", "2"}, {"", "", "", "2"});
    struct Case {
        Cell from;
        Vier::Direction d;
        Cell end;
    };
    const Case cases[] = {
        {{1, 2}, Vier::Right, {2, 2}}, // stops left of the wall
        {{5, 2}, Vier::Left, {3, 2}},  // stops right of it
        {{2, 2}, Vier::Right, {2, 2}}, // against it: no move
        {{4, 1}, Vier::Down, {4, 2}},  // stops above the wall below (4, 2)
        {{4, 5}, Vier::Up, {4, 3}},    // stops below it
        {{2, 1}, Vier::Down, {2, 5}},  // a vertical wall does not stop a vertical roll
        {{1, 3}, Vier::Right, {5, 3}}, // nor the row below it
    };
    for (const Case& k : cases)
        EXPECT_EQ(roll(v, k.from, k.d), k.end) << k.from.first << "," << k.from.second << " " << k.d;
}

TEST(Vier, WallsOnTheLeftAndTopEdgeDigitsHaveNoEffect)
{
    // "0" names the board's left or top edge.
    const Vier v = board(3, 3, "2,2:3,3", {"", "0"}, {"", "0"});
    EXPECT_EQ(roll(v, {2, 2}, Vier::Left), Cell(1, 2));
    EXPECT_EQ(roll(v, {2, 2}, Vier::Up), Cell(2, 1));
}

TEST(Vier, ResetPutsTheBallBackZeroesTheCountAndReadsTheWallsAgain)
{
    Vier v = stored();
    v.tilt(Vier::Left);
    v.tilt(Vier::Up);
    v.vertical[5][5] = 1;
    v.horizontal[3][3] = 0;
    ASSERT_NE(std::make_pair(v.ballX, v.ballY), std::make_pair(2, 9));
    v.reset(levelText());
    EXPECT_EQ(std::make_pair(v.ballX, v.ballY), std::make_pair(2, 9));
    EXPECT_EQ(v.moves, 0);
    EXPECT_EQ(v.vertical, stored().vertical);
    EXPECT_EQ(v.horizontal, stored().horizontal);
}

TEST(Vier, ABrokenLevelIsAnErrorThatNamesTheLine)
{
    struct Case {
        std::vector<std::string> head;
        const char* line;
    };
    const Case cases[] = {
        {{"9;9", "2,9:8,9"}, "Zeile 1"},
        {{"0,9", "2,9:8,9"}, "Zeile 1"},
        {{"21,9", "2,9:8,9"}, "Zeile 1"},
        {{"9,9", "2,9"}, "Zeile 2"},
        {{"9,9", "2,9:8,10"}, "Zeile 2"},
        {{"9,9", "0,9:8,9"}, "Zeile 2"},
    };
    for (const Case& k : cases) {
        std::vector<std::string> text = k.head;
        text.resize(20, "1");
        Vier v;
        try {
            v.reset(LevelText("Kugel", text));
            ADD_FAILURE() << k.head[0] << " " << k.head[1];
        } catch (const LevelTextError& e) {
            EXPECT_NE(std::string(e.what()).find(k.line), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("Kugel"), std::string::npos) << e.what();
        }
    }
    // Walls must be digits, and every row and column needs its line.
    std::vector<std::string> text = levelText().lines();
    text[4] = "2x8";
    EXPECT_THROW(stored().reset(LevelText("Kugel", text)), LevelTextError);
    text = levelText().lines();
    text.resize(15);
    EXPECT_THROW(stored().reset(LevelText("Kugel", text)), LevelTextError);
}

TEST(Vier, TheStoredSolutionIsAShortestOneWith23Tilts)
{
    const LevelText& t = levelText();
    ASSERT_EQ(t.size(), 23u);
    const std::string solution = t[20];
    EXPECT_EQ(solution, "lurululdldrdrurulurdldr");
    // The two lines after it: the number of tilts, and where they end.
    EXPECT_EQ(t.number(21), int(solution.size()));
    EXPECT_EQ(t[22], "8,9");

    Vier v = stored();
    EXPECT_EQ(shortestSolution(v), 23);

    for (size_t i = 0; i < solution.size(); ++i) {
        ASSERT_FALSE(v.onTarget()) << "on the target after " << i << " tilts";
        v.tilt(tiltOf(solution[i]));
    }
    EXPECT_TRUE(v.onTarget());
    EXPECT_EQ(v.status(), DoorStatus::Won);
    EXPECT_EQ(v.moves, 23);
}

TEST(Vier, TheTargetIsReachedOnlyByARollThatStopsOnIt)
{
    const Vier v = stored();
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y)
            for (Vier::Direction d : {Vier::Up, Vier::Right, Vier::Down, Vier::Left}) {
                std::vector<Cell> passed;
                roll(v, {x, y}, d, &passed);
                for (size_t i = 0; i + 1 < passed.size(); ++i)
                    EXPECT_NE(passed[i], Cell(8, 9)) << x << "," << y << " " << d;
            }
}
