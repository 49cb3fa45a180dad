/*
 * Tests the Kendoku model without a window: the fixed base square and the shuffle that permutes
 * it, the layout table with its cages and borders, cage labels per operation, how operations are
 * drawn, the click cycle, the solution check, the screen geometry and the errors for broken
 * tables. Several tests replay base::Random from a set seed, so they depend on the number and
 * order of draws in shuffle, newPuzzle and readLayout. solution and entry are indexed
 * [column][row], whereas kBase and the squares passed to puzzleWith are [row][column].
 */
#include "doors/logic/kendoku.h"
#include "support/level_files.h"
#include "base/random.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace doors;

namespace {

const LevelText& kendokuTable()
{
    // Read once and shared by every test.
    static const LevelText t = testing_support::LevelFile("Kendoku", "kendoku");
    return t;
}

// Rows of the base square; each row and column holds 1 to 6 once, and kBase[i][j] equals
// kBase[j][i], e.g. row 5, column 2 and row 2, column 5 are both 2.
const int kBase[6][6] = {{1, 2, 3, 4, 5, 6}, {2, 1, 4, 3, 6, 5}, {3, 4, 5, 6, 1, 2},
                         {4, 3, 6, 5, 2, 1}, {5, 6, 1, 2, 3, 4}, {6, 5, 2, 1, 4, 3}};

std::vector<std::pair<int, int>> cellsOf(const KendokuCage& g)
{
    // The first cell is always taken; each further cell only when its column is non-zero.
    std::vector<std::pair<int, int>> v{{g.c1, g.r1}};
    if (g.c2)
        v.push_back({g.c2, g.r2});
    if (g.c3)
        v.push_back({g.c3, g.r3});
    if (g.c4)
        v.push_back({g.c4, g.r4});
    return v;
}

// A puzzle over a given square and layout, operations drawn from a seed.
Kendoku puzzleWith(const int square[6][6], int layout, uint32_t seed)
{
    Kendoku k;
    for (int c = 1; c <= 6; ++c)
        for (int r = 1; r <= 6; ++r)
            k.solution[c][r] = square[r - 1][c - 1];
    // Seeding right before readLayout makes its operation draws repeatable.
    base::SetRandSeed(seed);
    k.readLayout(kendokuTable(), layout);
    return k;
}

} // namespace

TEST(Kendoku, BaseSquareIsTheFixedSymmetricSquare)
{
    Kendoku k;
    k.buildBaseSquare();
    for (int row = 1; row <= 6; ++row)
        for (int col = 1; col <= 6; ++col)
            EXPECT_EQ(k.solution[col][row], kBase[row - 1][col - 1]) << col << "," << row;
}

TEST(Kendoku, ShuffleOnlyPermutesWholeColumnsAndRows)
{
    // Replay the draws on index permutations: ten column swaps then ten row
    // swaps per pass, p drawn before q. The square must be the base square
    // read through those permutations.
    for (uint32_t seed : {1u, 2014u, 987654u}) {
        Kendoku k;
        k.buildBaseSquare();
        base::SetRandSeed(seed);
        k.shuffle();

        // col[c] and row[r] name the base column and row that end up at c and r after the same
        // swaps.
        int col[7] = {0, 1, 2, 3, 4, 5, 6}, row[7] = {0, 1, 2, 3, 4, 5, 6};
        base::SetRandSeed(seed);
        // 20 passes of 20 swaps with two draws each: the 800 draws that ANewPuzzleOfOneSeed counts
        // for the shuffle.
        for (int pass = 0; pass < 20; ++pass) {
            for (int s = 0; s < 10; ++s) {
                const int p = base::Random(6) + 1, q = base::Random(6) + 1;
                std::swap(col[p], col[q]);
            }
            for (int s = 0; s < 10; ++s) {
                const int p = base::Random(6) + 1, q = base::Random(6) + 1;
                std::swap(row[p], row[q]);
            }
        }
        for (int c = 1; c <= 6; ++c)
            for (int r = 1; r <= 6; ++r)
                ASSERT_EQ(k.solution[c][r], kBase[row[r] - 1][col[c] - 1]) << seed;
    }
}

TEST(Kendoku, TableHoldsTheSizeSixBlockWithTwelveLayouts)
{
    const auto& t = kendokuTable();
    // The table opens with "#6", the count "12", then the header of layout 12.
    ASSERT_GE(t.size(), 3u);
    EXPECT_EQ(t[0], "#6");
    EXPECT_EQ(t[1], "12");
    EXPECT_EQ(t[2], "[6-12");
    EXPECT_EQ(t.lines().back(), "[");
    std::vector<std::string> headers;
    for (const std::string& l : t.lines())
        if (l.rfind("[6-", 0) == 0)
            headers.push_back(l);
    ASSERT_EQ(headers.size(), 12u);
    for (int k = 12; k >= 1; --k)
        EXPECT_EQ(headers[12 - k], "[6-" + std::to_string(k));
}

TEST(Kendoku, EveryLayoutCoversTheGridOnceAndItsBordersMatchItsCages)
{
    for (int layout = 1; layout <= 12; ++layout) {
        const Kendoku k = puzzleWith(kBase, layout, 1);
        // owner holds the cage number of each cell; 0 means not yet covered, as cages are numbered
        // from 1.
        int owner[7][7] = {};
        for (int i = 1; i <= k.cageCount; ++i) {
            const auto cells = cellsOf(k.cages[i]);
            // The number of cells must be the one its operation implies.
            EXPECT_EQ(int(cells.size()), Kendoku::cellsOf(k.cages[i].op)) << layout << " cage " << i;
            for (auto [c, r] : cells) {
                ASSERT_TRUE(c >= 1 && c <= 6 && r >= 1 && r <= 6) << layout;
                EXPECT_EQ(owner[c][r], 0) << "layout " << layout << " cell " << c << r << " twice";
                owner[c][r] = i;
            }
            // Each further cell touches an earlier one of its cage.
            for (size_t j = 1; j < cells.size(); ++j) {
                bool touches = false;
                for (size_t m = 0; m < cells.size(); ++m)
                    touches |= m != j && std::abs(cells[j].first - cells[m].first) +
                                                 std::abs(cells[j].second - cells[m].second) ==
                                             1;
                EXPECT_TRUE(touches) << layout << " cage " << i;
            }
        }
        for (int c = 1; c <= 6; ++c)
            for (int r = 1; r <= 6; ++r) {
                ASSERT_NE(owner[c][r], 0) << "layout " << layout << " leaves " << c << r << " open";
                if (c < 6) {
                    // A border flag is 1 exactly where neighbouring cells belong to different
                    // cages; rightBorder is [row][column], lowerBorder [column][row].
                    EXPECT_EQ(k.rightBorder[r][c] == 1, owner[c][r] != owner[c + 1][r])
                        << "layout " << layout << " right of " << c << r;
                }
                if (r < 6) {
                    EXPECT_EQ(k.lowerBorder[c][r] == 1, owner[c][r] != owner[c][r + 1])
                        << "layout " << layout << " below " << c << r;
                }
            }
    }
}

TEST(Kendoku, LabelsFollowTheOperation)
{
    Kendoku k;
    // The digits go into row 1, columns 1 onward, of the solution, with the cage covering just
    // those cells.
    auto cage = [&](int op, std::vector<int> digits) {
        KendokuCage g;
        g.op = op;
        int* cells[4][2] = {{&g.c1, &g.r1}, {&g.c2, &g.r2}, {&g.c3, &g.r3}, {&g.c4, &g.r4}};
        for (size_t i = 0; i < digits.size(); ++i) {
            *cells[i][0] = int(i) + 1;
            *cells[i][1] = 1;
            k.solution[i + 1][1] = digits[i];
        }
        return k.label(g);
    };
    struct Case {
        int op;
        std::vector<int> digits;
        std::string label;
    } cases[] = {
        {0, {4}, "4"},          {1, {5, 6}, "11+"},        {2, {5, 2}, "3-"},     {2, {2, 5}, "-3-"},
        {3, {4, 6}, "24*"},     {4, {6, 2}, "3:"},         {5, {1, 2, 6}, "9+"},  {6, {3, 4, 5}, "60*"},
        {7, {1, 2, 3, 4}, "10+"}, {8, {1, 2, 3, 4}, "24*"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cage(c.op, c.digits), c.label) << c.op;
}

TEST(Kendoku, QuotientOnlyWhenTheFirstDigitIsAMultiple)
{
    // Over many draws: a two-cell cage may show ":" only when its first digit
    // is a multiple of the second; all four operations occur there, and only
    // the first three elsewhere.
    std::map<bool, std::set<int>> seen; // multiple? -> operations
    for (uint32_t seed = 0; seed < 300; ++seed) {
        Kendoku k;
        base::SetRandSeed(seed);
        k.newPuzzle(kendokuTable());
        for (int i = 1; i <= k.cageCount; ++i) {
            const KendokuCage& g = k.cages[i];
            // Only two-cell cages are looked at.
            if (Kendoku::cellsOf(g.op) != 2)
                continue;
            const int a = k.solution[g.c1][g.r1], b = k.solution[g.c2][g.r2];
            seen[a % b == 0].insert(g.op);
            if (g.op == 4) {
                EXPECT_EQ(a % b, 0);
                // The two digits of a cage differ here, so an exact quotient is at least 2.
                EXPECT_GE(a / b, 2);
                EXPECT_EQ(k.label(g), std::to_string(a / b) + ":");
            }
            if (a < b) {
                EXPECT_NE(g.op, 4);
            }
        }
    }
    EXPECT_EQ(seen[true], (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(seen[false], (std::set<int>{1, 2, 3}));
}

TEST(Kendoku, ANewPuzzleOfOneSeed)
{
    // 800 draws for the shuffle, then the layout, then one operation per
    // cage of two or more cells, in the order of the layout's lines.
    Kendoku k;
    base::SetRandSeed(31337);
    k.newPuzzle(kendokuTable());
    EXPECT_EQ(k.layout, 2);
    // Layout 2 gives 16 cages for this seed; these are their operations in order.
    const std::vector<int> expected = {6, 3, 3, 6, 2, 6, 1, 5, 2, 3, 3, 3, 1, 2, 2, 1};
    std::vector<int> ops;
    for (int i = 1; i <= k.cageCount; ++i)
        ops.push_back(k.cages[i].op);
    EXPECT_EQ(ops, expected);
    for (int c = 1; c <= 6; ++c)
        for (int r = 1; r <= 6; ++r)
            EXPECT_EQ(k.entry[c][r], 0);
}

TEST(Kendoku, EveryLayoutIsChosenSometimes)
{
    std::set<int> layouts;
    for (uint32_t seed = 0; seed < 200; ++seed) {
        Kendoku k;
        base::SetRandSeed(seed);
        k.newPuzzle(kendokuTable());
        layouts.insert(k.layout);
    }
    EXPECT_EQ(layouts.size(), 12u);
}

TEST(Kendoku, ClicksCycleOneToSixThenEmpty)
{
    Kendoku k = puzzleWith(kBase, 3, 1);
    // Thirteen clicks walk 1 to 6, then 0, then 1 to 6 again, ending at 6.
    for (int click = 1; click <= 13; ++click) {
        k.cycle(2, 5);
        EXPECT_EQ(k.entry[2][5], click % 7) << click;
    }
    // Outside the grid nothing changes.
    for (auto [c, r] : {std::pair{0, 1}, {7, 1}, {1, 0}, {1, 7}, {-3, -3}, {11, 11}})
        k.cycle(c, r);
    int filled = 0;
    for (int c = 0; c < 12; ++c)
        for (int r = 0; r < 12; ++r)
            filled += k.entry[c][r] != 0;
    EXPECT_EQ(filled, 1);
}

TEST(Kendoku, AnyLatinSquareSolvesEvenAgainstTheCages)
{
    Kendoku k = puzzleWith(kBase, 5, 9);
    // A cyclic square, not the hidden solution.
    for (int c = 1; c <= 6; ++c)
        for (int r = 1; r <= 6; ++r)
            k.entry[c][r] = (c + r) % 6 + 1;
    // Only the Latin property is checked here; this square ignores the cages yet counts as solved.
    EXPECT_TRUE(k.solved());

    // One swapped pair breaks two columns.
    std::swap(k.entry[1][1], k.entry[1][2]);
    k.entry[2][1] = k.entry[1][1];
    EXPECT_FALSE(k.solved());

    // Every row complete but columns repeating.
    for (int c = 1; c <= 6; ++c)
        for (int r = 1; r <= 6; ++r)
            k.entry[c][r] = c;
    EXPECT_FALSE(k.solved());

    // An empty cell: not solved.
    for (int c = 1; c <= 6; ++c)
        for (int r = 1; r <= 6; ++r)
            k.entry[c][r] = (c + r) % 6 + 1;
    k.entry[4][4] = 0;
    EXPECT_FALSE(k.solved());
}

TEST(Kendoku, GeometryOfTheStandardPaintBox)
{
    // 6 cells of 87 take 522 of 598 pixels, and half the rest, 38, is the left margin x0.
    EXPECT_EQ(KendokuCellSize(598, 583, 6), 87);
    const BoardGeometry g = KendokuGeometry(598, 583, 6, 87);
    EXPECT_EQ(g.x0, 38);
    EXPECT_EQ(g.y0, 25);
    const auto cellAt = [&](int x, int y) { return std::pair(g.columnAt(x), g.rowAt(y)); };
    // The results fit floor((x - x0) / cell) + 1: x = -49 gives floor(-87 / 87) + 1 = 0, x = -50
    // gives floor(-88 / 87) + 1 = -1.
    EXPECT_EQ(cellAt(38, 25), std::pair(1, 1));
    EXPECT_EQ(cellAt(37, 24), std::pair(0, 0)); // just left of and above the grid
    EXPECT_EQ(cellAt(38 - 87, 25 - 87), std::pair(0, 0));
    EXPECT_EQ(cellAt(38 - 88, 25 - 88), std::pair(-1, -1));
    EXPECT_EQ(cellAt(38 + 6 * 87 - 1, 25 + 6 * 87 - 1), std::pair(6, 6));
    EXPECT_EQ(cellAt(38 + 6 * 87, 25 + 6 * 87), std::pair(7, 7));
}

TEST(Kendoku, BrokenTablesAreRejectedNamingTheLine)
{
    std::vector<std::string> badCage = {"#6", "1", "[6-1"};
    for (int i = 0; i < 12; ++i)
        badCage.push_back("0");
    badCage.push_back("1x");
    badCage.push_back("[");
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        bool choose; // chooseLayout, else readLayout(1)
        const char* message;
    } cases[] = {
        {"no block of size 6", {"#5", "3"}, true, "Kendoku: Leveltext: erwartet eine Zeile \"#6\""},
        {"no layout count", {"#6"}, true, "Zeile 2: erwartet eine Zahl, aber der Text endet vorher"},
        {"a count that is no number", {"#6", "zwölf"}, true, "Zeile 2: erwartet eine Zahl, gefunden \"zwölf\""},
        {"marks cut short", {"#6", "1", "[6-1", "1"}, false, "Zeile 5: erwartet Randmarken"},
        {"a cage of no digits", badCage, false, "Zeile 16: erwartet Ziffern, gefunden \"1x\""},
    };
    for (const Case& c : cases) {
        Kendoku k;
        k.buildBaseSquare();
        const LevelText text("Kendoku", c.lines);
        try {
            if (c.choose)
                k.chooseLayout(text);
            else
                k.readLayout(text, 1);
            // Reached only when the table was taken without an exception.
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const LevelTextError& e) {
            // The message only has to contain the expected text, so any prefix around it is
            // allowed.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
        }
    }
}
