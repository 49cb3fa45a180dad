#include "doors/logic/sudokubus.h"
#include "base/random.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

using namespace doors;

namespace {

struct Place {
    int layer, row, column; // 0 = top, back, left
};

// Where cell k lies, from its number alone.
Place placeOf(int k) { return {(k - 1) / 9, (k - 1) % 9 / 3, (k - 1) % 3}; }

using Digits = std::array<int, 28>; // from 1; 0 = empty

// Whether every plane of one kind holds the digits 1..9 once, computed from
// the cells' places (not from the rules' table of groups). Kind 0: the
// layers, 1: the planes parallel to the front (one depth row each), 2: the
// planes parallel to the side wall (one column each).
bool planesHold(const Digits& d, int kind)
{
    for (int plane = 0; plane < 3; ++plane) {
        std::set<int> seen;
        for (int k = 1; k <= 27; ++k) {
            const Place p = placeOf(k);
            const int at = kind == 0 ? p.layer : kind == 1 ? p.row : p.column;
            if (at == plane && d[k] >= 1 && d[k] <= 9)
                seen.insert(d[k]);
        }
        if (seen.size() != 9)
            return false;
    }
    return true;
}

Sudokubus withDigits(const Digits& d)
{
    Sudokubus s;
    for (int k = 1; k <= 27; ++k)
        s.enter(k, d[k] ? std::to_string(d[k]) : "");
    return s;
}

// A filling from a pair of digit coordinates over 0..2, each a linear form
// of layer, row and column mod 3: digit = 3p + q + 1.
Digits linear(std::array<int, 3> p, std::array<int, 3> q)
{
    Digits d{};
    for (int k = 1; k <= 27; ++k) {
        const Place c = placeOf(k);
        const int a = (p[0] * c.layer + p[1] * c.row + p[2] * c.column) % 3;
        const int b = (q[0] * c.layer + q[1] * c.row + q[2] * c.column) % 3;
        d[k] = 3 * a + b + 1;
    }
    return d;
}

// Fills the open cells by backtracking; the number of fillings found, up to
// `limit`, and the first one.
int solve(Digits& d, int limit, Digits* first)
{
    int k = 1;
    while (k <= 27 && d[k] != 0)
        ++k;
    if (k > 27) {
        if (first && !(*first)[1])
            *first = d;
        return 1;
    }
    const Place p = placeOf(k);
    int found = 0;
    for (int v = 1; v <= 9 && found < limit; ++v) {
        bool free = true;
        for (int m = 1; m <= 27 && free; ++m) {
            const Place q = placeOf(m);
            if (d[m] == v && (q.layer == p.layer || q.row == p.row || q.column == p.column))
                free = false;
        }
        if (!free)
            continue;
        d[k] = v;
        found += solve(d, limit - found, first);
        d[k] = 0;
    }
    return found;
}

Digits digitsOf(const std::string& s)
{
    Digits d{};
    for (int k = 1; k <= 27; ++k)
        d[k] = s[size_t(k - 1)] - '0';
    return d;
}

} // namespace

TEST(Sudokubus, GroupsAreTheNinePlanesOfTheCube)
{
    std::set<std::set<int>> expected;
    for (int kind = 0; kind < 3; ++kind)
        for (int plane = 0; plane < 3; ++plane) {
            std::set<int> cells;
            for (int k = 1; k <= 27; ++k) {
                const Place p = placeOf(k);
                if ((kind == 0 ? p.layer : kind == 1 ? p.row : p.column) == plane)
                    cells.insert(k);
            }
            expected.insert(cells);
        }
    std::set<std::set<int>> groups;
    for (const auto& g : Sudokubus::Groups)
        groups.insert(std::set<int>(g, g + 9));
    EXPECT_EQ(groups, expected);
}

TEST(Sudokubus, EveryTemplateFillsEveryPlane)
{
    for (int t = 1; t <= Sudokubus::Templates; ++t) {
        const std::string s = Sudokubus::Template[t];
        ASSERT_EQ(s.size(), 27u) << t;
        const Digits d = digitsOf(s);
        for (int kind = 0; kind < 3; ++kind)
            EXPECT_TRUE(planesHold(d, kind)) << "template " << t << ", kind " << kind;
        EXPECT_TRUE(withDigits(d).solved()) << t;
    }
}

TEST(Sudokubus, NewPuzzlesAreRelabelledTemplatesWithTwelveSolvableGivens)
{
    std::set<int> templatesSeen;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        base::SetRandSeed(seed);
        Sudokubus s;
        s.newPuzzle();
        ASSERT_TRUE(s.templateNo >= 1 && s.templateNo <= 3) << seed;
        templatesSeen.insert(s.templateNo);

        // The digit map is a permutation, and the solution is the template
        // read through it.
        std::set<int> image(s.digitMap + 1, s.digitMap + 10);
        EXPECT_EQ(image, std::set<int>({1, 2, 3, 4, 5, 6, 7, 8, 9})) << seed;
        const std::string t = Sudokubus::Template[s.templateNo];
        for (int k = 1; k <= 27; ++k)
            ASSERT_EQ(s.solution[size_t(k - 1)] - '0', s.digitMap[t[size_t(k - 1)] - '0']) << seed;

        // 4, 5 and 3 givens from the top, showing the solution's digits.
        Digits givens{};
        int perLayer[3] = {};
        for (int k = 1; k <= 27; ++k) {
            if (s.given[k]) {
                ++perLayer[(k - 1) / 9];
                ASSERT_EQ(s.text[k], s.solution.substr(size_t(k - 1), 1)) << seed;
                givens[k] = s.text[k][0] - '0';
            } else {
                ASSERT_EQ(s.text[k], "") << seed;
            }
        }
        EXPECT_EQ(perLayer[0], 4) << seed;
        EXPECT_EQ(perLayer[1], 5) << seed;
        EXPECT_EQ(perLayer[2], 3) << seed;

        // A solver that knows only the givens fills the cube, and the rules
        // accept its filling.
        Digits filled{};
        Digits work = givens;
        ASSERT_GE(solve(work, 1, &filled), 1) << seed;
        Sudokubus check = withDigits(filled);
        EXPECT_TRUE(check.solved()) << seed;
        EXPECT_EQ(s.status(), DoorStatus::Playing) << seed;
    }
    EXPECT_EQ(templatesSeen.size(), 3u);
}

TEST(Sudokubus, DrawsFromRandomInTheOrderOfItsSteps)
{
    // 100 pairs of swaps, one template, then the givens' positions: replayed
    // by hand, the generator ends where the puzzle's drawing left it.
    for (uint32_t seed : {3u, 40u, 2014u}) {
        base::SetRandSeed(seed);
        Sudokubus s;
        s.newPuzzle();
        const uint32_t after = base::RandSeed();

        base::SetRandSeed(seed);
        for (int i = 0; i < 200; ++i)
            base::Random(9);
        EXPECT_EQ(base::Random(3) + 1, s.templateNo) << seed;
        for (int layer = 0; layer < 3; ++layer) {
            std::set<int> chosen;
            while (int(chosen.size()) < Sudokubus::GivensPerLayer[layer])
                chosen.insert(base::Random(9) + 1);
            for (int i = 1; i <= 9; ++i)
                EXPECT_EQ(s.given[9 * layer + i], chosen.count(i) == 1) << seed << " layer " << layer;
        }
        EXPECT_EQ(base::RandSeed(), after) << seed;
    }
}

TEST(Sudokubus, OnlyTheDigitsOneToNineCount)
{
    struct Case {
        const char* text;
        int value;
    };
    const Case cases[] = {{"1", 1}, {"5", 5}, {"9", 9}, {"", 0},   {"0", 0},        {"a", 0},
                          {"x", 0}, {" ", 0}, {"-", 0}, {"10", 0}, {"\xEF\xBC\x95", 0}}; // a full-width 5
    for (const Case& c : cases)
        EXPECT_EQ(Sudokubus::valueOf(c.text), c.value) << c.text;
}

TEST(Sudokubus, AFullCubeSolvesOnlyWhenEveryPlaneHoldsEachDigitOnce)
{
    struct Case {
        const char* what;
        Digits digits;
        bool solves;
    };
    const Case cases[] = {
        {"every plane right", linear({0, 1, 1}, {1, 1, 2}), true},
        {"two equal digits in a side plane", linear({1, 1, 0}, {0, 0, 1}), false},
        {"two equal digits in a front-parallel plane", linear({1, 0, 1}, {0, 1, 0}), false},
        {"two equal digits in a layer", linear({0, 1, 1}, {1, 0, 0}), false},
    };
    for (const Case& c : cases) {
        // The filling is what it says: wrong in exactly the named kind.
        int kindsHolding = 0;
        for (int kind = 0; kind < 3; ++kind)
            kindsHolding += planesHold(c.digits, kind);
        EXPECT_EQ(kindsHolding, c.solves ? 3 : 2) << c.what;
        EXPECT_EQ(withDigits(c.digits).solved(), c.solves) << c.what;
    }
}

TEST(Sudokubus, TheLastFieldDecides)
{
    const Digits right = digitsOf(Sudokubus::Template[2]);
    Sudokubus s = withDigits(right);
    ASSERT_TRUE(s.solved());
    for (const char* other : {"", "0", "a", "Z", "?"}) {
        s.enter(27, other);
        EXPECT_FALSE(s.solved()) << other;
        EXPECT_EQ(s.status(), DoorStatus::Playing) << other;
    }
    // Another digit repeats one of the last cell's planes.
    s.enter(27, std::to_string(right[27] % 9 + 1));
    EXPECT_FALSE(s.solved());
    s.enter(27, std::to_string(right[27]));
    EXPECT_TRUE(s.solved());
    EXPECT_EQ(s.status(), DoorStatus::Won);
}

TEST(Sudokubus, BallsLieWhereTheFieldsGo)
{
    struct Case {
        int cell, x, y;
    };
    // The top layer as listed, the layers below 196 and 393 lower.
    const Case cases[] = {{1, 282, 31},   {2, 446, 63},   {3, 610, 97},   {4, 160, 71},   {5, 324, 105},
                          {6, 488, 137},  {7, 36, 113},   {8, 200, 146},  {9, 365, 179},  {10, 282, 227},
                          {14, 324, 301}, {18, 365, 375}, {19, 282, 424}, {23, 324, 498}, {27, 365, 572}};
    for (const Case& c : cases) {
        EXPECT_EQ(SudokubusGeometry::ballCentre(c.cell), base::Point(c.x, c.y)) << c.cell;
        // In the standard paint box of 678 x 626 the picture lies at (17, 12).
        EXPECT_EQ(SudokubusGeometry::fieldAt(678, 626, c.cell), base::Point(17 + c.x - 12, 12 + c.y - 17)) << c.cell;
    }
    EXPECT_EQ(SudokubusGeometry::pictureOrigin(678, 626), base::Point(17, 12));
    // A box narrower than the picture divides the negative margin toward zero.
    EXPECT_EQ(SudokubusGeometry::pictureOrigin(640, 599), base::Point(-1, -1));
}
