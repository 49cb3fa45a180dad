// Light-up: the level table, the eight orientations, lighting, the clicks
// the rules allow, the solution test, and a solver that proves every stored
// level has exactly one solution, its "o" cells.
#include "doors/logic/akari.h"
#include "support/level_files.h"
#include "base/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace doors;

namespace {

const LevelText& table()
{
    static const LevelText t = testing_support::LevelFile("Licht", "akari");
    return t;
}

// The first level as it is stored: line i is column i, character k row k.
const std::vector<std::string> kFirstLevel = {"xo2osoxsox", "xxxso3xosx", "xxxxxoxxxx", "xxoxxsx0xx",
                                              "o21xsoxsox", "xosxo2xs2o", "xxsxsxoxxx", "xxxxxxxoxx",
                                              "xsoxso2xxx", "xo3ox2o2ox"};

// A small board from its columns (line i is column i), no lamps.
Akari boardOf(const std::vector<std::string>& columns)
{
    std::vector<std::string> text = {"["};
    text.insert(text.end(), columns.begin(), columns.end());
    text.push_back("[");
    Akari a;
    a.n = int(columns.size());
    a.clear();
    a.read(LevelText("Licht", text));
    return a;
}

// Level k of the table in its stored orientation.
Akari level(int k)
{
    Akari a;
    a.clear();
    a.read(table(), k);
    return a;
}

using Cell = std::pair<int, int>;
using Lamps = std::set<Cell>;

Lamps solutionLampsOf(const Akari& a)
{
    Lamps s;
    for (int c = 1; c <= a.n; ++c)
        for (int r = 1; r <= a.n; ++r)
            if (a.type[c][r] == akari::SolutionLamp)
                s.insert({c, r});
    return s;
}

// Every solution of a board (up to `limit`), by backtracking over its white
// cells in order: a lamp only where nothing lights the cell yet, numbers never
// over- or unfulfillable, and a cell whose every possible light source has
// been decided must be lit by then.
class Solver {
public:
    explicit Solver(const Akari& a)
    {
        for (int c = 1; c <= a.n; ++c)
            for (int r = 1; r <= a.n; ++r)
                if (a.white(c, r)) {
                    index_[c][r] = int(cells_.size());
                    cells_.push_back({c, r});
                }
        seen_.resize(cells_.size());
        numbersAt_.resize(cells_.size());
        for (size_t i = 0; i < cells_.size(); ++i) {
            const auto [c, r] = cells_[i];
            seen_[i].push_back(int(i));
            for (const auto& [dc, dr] : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}})
                for (int x = c + dc, y = r + dr; x >= 1 && x <= a.n && y >= 1 && y <= a.n && a.white(x, y);
                     x += dc, y += dr)
                    seen_[i].push_back(index_[x][y]);
        }
        // The cells that can light cell j are the cells j sees; once the last
        // of them is decided, j must be lit.
        checkAfter_.resize(cells_.size());
        for (size_t j = 0; j < cells_.size(); ++j)
            checkAfter_[size_t(*std::max_element(seen_[j].begin(), seen_[j].end()))].push_back(int(j));
        for (int c = 1; c <= a.n; ++c)
            for (int r = 1; r <= a.n; ++r)
                if (a.numbered(c, r)) {
                    Number num{a.number(c, r), {}};
                    for (const auto& [x, y] : {Cell{c - 1, r}, Cell{c + 1, r}, Cell{c, r - 1}, Cell{c, r + 1}})
                        if (x >= 1 && x <= a.n && y >= 1 && y <= a.n && a.white(x, y))
                            num.around.push_back(index_[x][y]);
                    for (int k : num.around)
                        numbersAt_[size_t(k)].push_back(int(numbers_.size()));
                    numbers_.push_back(num);
                }
        lamp_.assign(cells_.size(), false);
        light_.assign(cells_.size(), 0);
    }

    std::vector<Lamps> solve(size_t limit)
    {
        solutions_.clear();
        limit_ = limit;
        for (const Number& num : numbers_)
            if (int(num.around.size()) < num.value)
                return {};
        step(0);
        return solutions_;
    }

private:
    struct Number {
        int value;
        std::vector<int> around;
    };

    bool numberPossible(const Number& num, int decidedUpTo) const
    {
        int lamps = 0, open = 0;
        for (int k : num.around) {
            lamps += lamp_[size_t(k)];
            open += k > decidedUpTo;
        }
        return lamps <= num.value && lamps + open >= num.value;
    }

    void step(int i)
    {
        if (solutions_.size() >= limit_)
            return;
        if (i == int(cells_.size())) {
            Lamps s;
            for (size_t k = 0; k < cells_.size(); ++k)
                if (lamp_[k])
                    s.insert(cells_[k]);
            solutions_.push_back(s);
            return;
        }
        for (const bool put : {true, false}) {
            if (put && light_[size_t(i)] > 0)
                continue;
            if (put) {
                lamp_[size_t(i)] = true;
                for (int k : seen_[size_t(i)])
                    ++light_[size_t(k)];
            }
            bool ok = true;
            for (int n : numbersAt_[size_t(i)])
                ok = ok && numberPossible(numbers_[size_t(n)], i);
            for (int j : checkAfter_[size_t(i)])
                ok = ok && light_[size_t(j)] > 0;
            if (ok)
                step(i + 1);
            if (put) {
                lamp_[size_t(i)] = false;
                for (int k : seen_[size_t(i)])
                    --light_[size_t(k)];
            }
        }
    }

    std::vector<Cell> cells_;
    int index_[Akari::MaxSize + 2][Akari::MaxSize + 2] = {};
    std::vector<std::vector<int>> seen_, numbersAt_, checkAfter_;
    std::vector<Number> numbers_;
    std::vector<bool> lamp_;
    std::vector<int> light_;
    std::vector<Lamps> solutions_;
    size_t limit_ = 2;
};

// Puts lamps through the rules' own click.
void clickAll(Akari& a, const Lamps& lamps)
{
    for (const auto& [c, r] : lamps)
        ASSERT_TRUE(a.click(c, r)) << c << "," << r;
}

struct Orientation {
    bool transpose, flipTopBottom, flipLeftRight;
};
constexpr Orientation kOrientations[] = {{false, false, false}, {true, false, false}, {false, true, false},
                                         {false, false, true},  {true, true, false},  {true, false, true},
                                         {false, true, true},   {true, true, true}};

} // namespace

TEST(Akari, LevelTableHoldsThreeLevelsAndTheDoorReadsTheFirst)
{
    const LevelText& t = table();
    ASSERT_EQ(t.size(), 34u);
    for (size_t i : {0u, 11u, 22u, 33u})
        EXPECT_EQ(t[i], "[") << i;
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(t[size_t(i) + 1], kFirstLevel[size_t(i)]);

    base::SetRandSeed(0);
    Akari built;
    built.build(table());
    // Whatever the orientation, the board holds the first level's cells.
    Akari first = level(1);
    std::multiset<int> builtTypes, firstTypes;
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 10; ++r) {
            builtTypes.insert(built.type[c][r]);
            firstTypes.insert(first.type[c][r]);
        }
    EXPECT_EQ(builtTypes, firstTypes);
    EXPECT_EQ(built.n, 10);
}

TEST(Akari, CharacterTable)
{
    const std::pair<char, int> cases[] = {{'x', 9}, {'o', 10}, {'s', 0}, {'0', 1}, {'1', 2}, {'2', 3},
                                          {'3', 4}, {'4', 5},  {'5', 0}, {'9', 0}, {'X', 0}, {' ', 0},
                                          {'#', 0}, {'[', 0}};
    for (const auto& [ch, type] : cases)
        EXPECT_EQ(Akari::CellType(ch), type) << "'" << ch << "'";
}

TEST(Akari, LineIsColumnAndCharacterIsRow)
{
    const Akari a = level(1);
    // Line 1 "xo2osoxsox": column 1 holds a 2 in row 3, a black cell in row 5.
    EXPECT_EQ(a.type[1][3], akari::Numbered + 2);
    EXPECT_EQ(a.number(1, 3), 2);
    EXPECT_EQ(a.type[1][5], akari::Black);
    EXPECT_EQ(a.type[1][2], akari::SolutionLamp);
    EXPECT_EQ(a.type[2][1], akari::White);
    // Line 4 "xxoxxsx0xx": a 0 in column 4, row 8.
    EXPECT_EQ(a.number(4, 8), 0);
    // Outside the board every grid stays 0.
    for (int i = 0; i <= 11; ++i) {
        EXPECT_EQ(a.type.at(0, i), 0);
        EXPECT_EQ(a.type.at(11, i), 0);
        EXPECT_EQ(a.type.at(i, 0), 0);
        EXPECT_EQ(a.type.at(i, 11), 0);
    }
}

TEST(Akari, AShortLevelLineIsAnError)
{
    std::vector<std::string> text = {"["};
    text.insert(text.end(), kFirstLevel.begin(), kFirstLevel.end());
    text[4] = "xxoxxsx0x";
    Akari a;
    a.clear();
    EXPECT_THROW(a.read(LevelText("Licht", text)), LevelTextError);
    text.resize(8);
    EXPECT_THROW(a.read(LevelText("Licht", text)), LevelTextError);
}

TEST(Akari, EachOrientationStepMapsCellsAsItsRuleSays)
{
    // Where the cell of column c, row r of the stored level ends up.
    struct Case {
        Orientation o;
        Cell (*to)(int c, int r);
    };
    const Case cases[] = {
        {{false, false, false}, [](int c, int r) { return Cell{c, r}; }},
        {{true, false, false}, [](int c, int r) { return Cell{r, c}; }},
        {{false, true, false}, [](int c, int r) { return Cell{c, 11 - r}; }},
        {{false, false, true}, [](int c, int r) { return Cell{11 - c, r}; }},
        // Transposed first, then flipped.
        {{true, true, false}, [](int c, int r) { return Cell{r, 11 - c}; }},
        {{true, false, true}, [](int c, int r) { return Cell{11 - r, c}; }},
        {{true, true, true}, [](int c, int r) { return Cell{11 - r, 11 - c}; }},
    };
    const Akari stored = level(1);
    for (const Case& k : cases) {
        Akari a = level(1);
        a.orient(k.o.transpose, k.o.flipTopBottom, k.o.flipLeftRight);
        for (int c = 1; c <= 10; ++c)
            for (int r = 1; r <= 10; ++r) {
                const auto [x, y] = k.to(c, r);
                EXPECT_EQ(a.type[x][y], stored.type[c][r]) << k.o.transpose << k.o.flipTopBottom
                                                           << k.o.flipLeftRight << " " << c << "," << r;
            }
    }
}

TEST(Akari, ARandomOrientationTakesThreeDrawsAndEachStepBelowAHalf)
{
    std::set<std::vector<int>> boards;
    int counts[8] = {};
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        base::SetRandSeed(seed);
        const bool t = base::Random() < 0.5, tb = base::Random() < 0.5, lr = base::Random() < 0.5;
        const uint32_t after = base::RandSeed();
        Akari expected = level(1);
        expected.orient(t, tb, lr);

        base::SetRandSeed(seed);
        Akari a;
        a.build(table());
        EXPECT_EQ(base::RandSeed(), after) << seed;
        EXPECT_EQ(a.type, expected.type) << seed;
        ++counts[t * 4 + tb * 2 + lr];

        std::vector<int> cells;
        for (int c = 1; c <= 10; ++c)
            for (int r = 1; r <= 10; ++r)
                cells.push_back(a.type[c][r]);
        boards.insert(cells);
    }
    // Eight different boards, each chosen about equally often.
    EXPECT_EQ(boards.size(), 8u);
    for (int k = 0; k < 8; ++k)
        EXPECT_GT(counts[k], 25) << k;
}

TEST(Akari, BuildingStartsWithoutLampsOrLight)
{
    base::SetRandSeed(3);
    Akari a;
    a.build(table());
    ASSERT_TRUE(a.click(1, 1) || a.click(2, 1) || a.click(1, 2));
    a.build(table());
    for (int c = 0; c <= 11; ++c)
        for (int r = 0; r <= 11; ++r) {
            EXPECT_FALSE(a.hasLamp(c, r));
            EXPECT_FALSE(a.lit(c, r));
        }
    EXPECT_FALSE(a.solved());
}

TEST(Akari, ALampLightsAlongWhiteCellsOfBothKindsUpToABlackCell)
{
    // Columns left to right; "o" cells play as white cells.
    Akari a = boardOf({"xxxxx",   //
                       "xoxs1",   //
                       "xxoxx",   //
                       "xx2xx",   //
                       "xxxxx"});
    ASSERT_TRUE(a.click(2, 3));
    std::set<Cell> lit;
    for (int c = 1; c <= 5; ++c)
        for (int r = 1; r <= 5; ++r)
            if (a.lit(c, r))
                lit.insert({c, r});
    // Column 2 up across an "o" to the edge, down to the black cell in row
    // 4; row 3 left to the edge, right across an "o" up to the numbered cell
    // in column 4.
    const std::set<Cell> expected = {{2, 1}, {2, 2}, {2, 3}, {1, 3}, {3, 3}};
    EXPECT_EQ(lit, expected);
    EXPECT_FALSE(a.lit(2, 4)); // the black cell itself stays dark
    EXPECT_FALSE(a.lit(4, 3));
}

TEST(Akari, ALitCellTakesNoLampAndALampClickAlwaysRemovesIt)
{
    Akari a = boardOf({"xxx", "xsx", "xxx"});
    ASSERT_TRUE(a.click(1, 1));
    // (1, 3) and (3, 1) are lit by it: no lamp there.
    EXPECT_FALSE(a.click(1, 3));
    EXPECT_FALSE(a.hasLamp(1, 3));
    EXPECT_FALSE(a.click(3, 1));
    EXPECT_FALSE(a.hasLamp(3, 1));
    // The lamp goes, and its light with it, so the cells take lamps again.
    EXPECT_TRUE(a.click(1, 1));
    EXPECT_FALSE(a.hasLamp(1, 1));
    EXPECT_FALSE(a.lit(1, 3));
    EXPECT_TRUE(a.click(1, 3));
    EXPECT_TRUE(a.click(3, 1));
    EXPECT_TRUE(a.hasLamp(1, 3));
    EXPECT_TRUE(a.hasLamp(3, 1));
    // Every click on a lamp removes it, with any other lamp on the board.
    EXPECT_TRUE(a.click(3, 1));
    EXPECT_FALSE(a.hasLamp(3, 1));
    EXPECT_TRUE(a.hasLamp(1, 3));
}

TEST(Akari, BlackCellsAndCellsOffTheBoardTakeNoLamp)
{
    Akari a = boardOf({"x0x", "s1x", "xxx"});
    for (const auto& [c, r] : {Cell{1, 2}, Cell{2, 1}, Cell{2, 2}, Cell{0, 1}, Cell{1, 0}, Cell{4, 1}, Cell{1, 4},
                              Cell{-3, 2}, Cell{2, 99}})
        EXPECT_FALSE(a.click(c, r)) << c << "," << r;
    for (int c = 0; c <= 5; ++c)
        for (int r = 0; r <= 5; ++r)
            EXPECT_FALSE(a.hasLamp(c, r));
}

TEST(Akari, NumbersCountLampsOnTheirFourNeighboursOnTheBoard)
{
    struct Case {
        const char* name;
        std::vector<std::string> columns;
        Lamps lamps;
        bool solved;
    };
    const Case cases[] = {
        // A 1 in a corner has two neighbours; one lamp meets it.
        {"corner 1 met", {"1xx", "xsx", "xxs"}, {{1, 2}, {3, 1}, {2, 3}}, true},
        {"corner 1 unmet", {"1xx", "xsx", "xxs"}, {{1, 3}, {3, 1}}, false},
        // A 2 on the edge, not in a corner: three neighbours on the board.
        {"edge 2 met", {"x2x", "xsx", "xxx"}, {{1, 1}, {1, 3}, {3, 2}}, true},
        {"edge 2 with one lamp", {"x2x", "xsx", "xxx"}, {{1, 1}, {3, 3}}, false},
        // Too many lamps around a number fail as surely as too few.
        {"edge 1 with two lamps", {"x1x", "xsx", "xxx"}, {{1, 1}, {1, 3}, {3, 2}}, false},
        // A 0 is met only with no lamp next to it.
        {"0 with none", {"x0x", "xxx", "xxx"}, {{3, 1}, {2, 3}}, true},
        {"0 with one", {"x0x", "xxx", "xxx"}, {{1, 1}, {2, 3}, {3, 2}}, false},
        // Every white cell must be lit, numbers met or not.
        {"dark cell", {"xsx", "sxs", "xsx"}, {{1, 1}, {3, 1}, {1, 3}, {3, 3}}, false},
        {"all lit", {"xsx", "sxs", "xsx"}, {{1, 1}, {3, 1}, {1, 3}, {3, 3}, {2, 2}}, true},
    };
    for (const Case& k : cases) {
        Akari a = boardOf(k.columns);
        clickAll(a, k.lamps);
        EXPECT_EQ(a.solved(), k.solved) << k.name;
        EXPECT_EQ(a.status(), k.solved ? DoorStatus::Won : DoorStatus::Playing) << k.name;
    }
}

TEST(Akari, TheSolverFindsKnownSolutionsAndRejectsTheImpossible)
{
    // A check of the checker: a board with two solutions, one with none.
    EXPECT_EQ(Solver(boardOf({"xx", "xx"})).solve(10).size(), 2u);
    EXPECT_TRUE(Solver(boardOf({"x4x", "xxx", "xxx"})).solve(10).empty());
    EXPECT_TRUE(Solver(boardOf({"x0", "xx"})).solve(10).size() == 1u);
}

TEST(Akari, EveryStoredLevelHasExactlyOneSolutionItsOCellsInAllEightOrientations)
{
    for (int k = 1; k <= 3; ++k)
        for (const Orientation& o : kOrientations) {
            Akari a = level(k);
            a.orient(o.transpose, o.flipTopBottom, o.flipLeftRight);
            const Lamps stored = solutionLampsOf(a);
            if (k == 1) {
                EXPECT_EQ(stored.size(), 22u);
            }
            const std::vector<Lamps> found = Solver(a).solve(2);
            ASSERT_EQ(found.size(), 1u) << "level " << k;
            EXPECT_EQ(found[0], stored) << "level " << k;

            // And the rules agree: clicking those lamps solves the board,
            // and the board is not solved one lamp short.
            Lamps allButOne = stored;
            allButOne.erase(allButOne.begin());
            clickAll(a, allButOne);
            EXPECT_FALSE(a.solved());
            clickAll(a, {*stored.begin()});
            EXPECT_TRUE(a.solved()) << "level " << k;
        }
}
