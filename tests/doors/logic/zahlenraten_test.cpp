/*
 * Tests a number-guessing door in which each digit 0–9 is drawn as a picture, and ten stored
 * equations let the player work out which picture is which. The helpers build a riddle from the
 * stored puzzle with a fixed digit-to-picture mapping, so the row asking for any digit is known in
 * advance. The tests cover the parsed equations, that the equations allow only one solution, where
 * each digit is laid out, how the shuffle uses the random generator, guesses on the grid of rows
 * and candidate columns, pixel-to-cell mapping, winning, and parse errors. Most guessing tests
 * work on a copy of one riddle, so every case starts from the same state.
 */
#include "doors/logic/zahlenraten.h"
#include "support/level_files.h"
#include "base/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

using namespace doors;
using Guess = Zahlenraten::Guess;

namespace {

const LevelText& puzzle()
{
    // The static local parses the level file once; every test then reads the same text through the
    // returned reference.
    static const LevelText t = testing_support::LevelFile("Zahlen", "zahlenraten");
    return t;
}

// A riddle read from the stored puzzle, with digit d drawn as picture
// (d + 3) mod 10 and nothing found yet.
Zahlenraten riddle()
{
    Zahlenraten z;
    z.readPuzzle(puzzle());
    // A fixed mapping replaces the shuffle so rows are predictable: digit 6 is picture 9, so rowOf
    // gives row 10.
    for (int d = 0; d < 10; ++d)
        z.symbol[d] = (d + 3) % 10;
    // Runs after the mapping is set, so the riddle starts with no digit found and every candidate
    // offered.
    z.clearGuesses();
    return z;
}

// The row that asks for digit d's picture.
int rowOf(const Zahlenraten& z, int d) { return z.symbol[d] + 1; }

int candidatesIn(const Zahlenraten& z, int row)
{
    int n = 0;
    // Counts columns 0..9 only, so column 10 never adds to the count.
    for (int j = 0; j <= 9; ++j)
        n += z.candidate[row][j];
    return n;
}

// n (0..999) with every digit d replaced by map[d], place by place.
int relabelled(int n, const int map[10])
{
    // The tens and hundreds are added only when n has them, so a map that swaps 0 and 1 turns 103
    // into 3 + 10·1 + 100·0 = 13, a leading zero.
    int v = map[n % 10];
    if (n > 9)
        v += 10 * map[n / 10 % 10];
    if (n > 99)
        v += 100 * map[n / 100];
    return v;
}

// Subtracts when the minus flag is set and adds otherwise.
bool holds(const Gleichung& g, int a, int b, int c) { return g.minus ? a - b == c : a + b == c; }

} // namespace

TEST(Zahlenraten, PuzzleHoldsTheTenEquations)
{
    const Zahlenraten z = riddle();
    const Gleichung expected[] = {{81, 9, 72, true},    {55, 18, 37, true},  {92, 63, 29, true},
                                  {53, 4, 57, false},   {46, 57, 103, false}, {66, 51, 117, false},
                                  {98, 97, 195, false}, {66, 94, 160, false}, {98, 66, 164, false},
                                  {44, 57, 101, false}};
    // The equations are read from index 1 to 10.
    for (int k = 1; k <= 10; ++k) {
        const Gleichung& g = z.equations[k];
        EXPECT_EQ(g.a, expected[k - 1].a) << k;
        EXPECT_EQ(g.b, expected[k - 1].b) << k;
        EXPECT_EQ(g.c, expected[k - 1].c) << k;
        EXPECT_EQ(g.minus, expected[k - 1].minus) << k;
        EXPECT_TRUE(holds(g, g.a, g.b, g.c)) << k;
    }
    // 195 is the largest number in any equation (98 + 97), which makes three places for a result.
    EXPECT_EQ(z.largest, 195);
    EXPECT_EQ(z.resultPlaces(), 3);
}

TEST(Zahlenraten, TheEquationsDetermineEveryDigit)
{
    // Every relabelling of the ten digits, a leading zero allowed: only the
    // identity keeps all ten equations true, so the pictures can be told
    // apart by reasoning alone.
    const Zahlenraten z = riddle();
    int map[10];
    // Starting from the sorted map, next_permutation visits all 10! maps before it returns false.
    std::iota(map, map + 10, 0);
    std::vector<std::vector<int>> keeping;
    do {
        bool all = true;
        // Stops at the first equation the map breaks.
        for (int k = 1; k <= 10 && all; ++k) {
            const Gleichung& g = z.equations[k];
            all = holds(g, relabelled(g.a, map), relabelled(g.b, map), relabelled(g.c, map));
        }
        if (all)
            keeping.emplace_back(map, map + 10);
    } while (std::next_permutation(map, map + 10));
    ASSERT_EQ(keeping.size(), 1u);
    EXPECT_EQ(keeping[0], std::vector<int>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(Zahlenraten, EveryDigitAppearsInTheEquations)
{
    const Zahlenraten z = riddle();
    bool seen[10] = {};
    for (int k = 1; k <= 10; ++k)
        for (const DigitPlace& p : z.places(k))
            seen[p.digit] = true;
    for (int d = 0; d < 10; ++d)
        EXPECT_TRUE(seen[d]) << d;
}

TEST(Zahlenraten, DigitPlacesFollowTheNumbersLength)
{
    struct Case {
        int k;
        std::vector<DigitPlace> places;
    };
    // The first value of a place is its x position: the units of a, b and c sit at 80, 220 and
    // 400, and each higher place is 40 to the left. For case 1, 81 gives {40,8},{80,1}, 9 gives
    // {220,9} and 72 gives {360,7},{400,2}.
    const Case cases[] = {
        // 81 - 9 = 72: b has no tens, c no hundreds.
        {1, {{40, 8}, {80, 1}, {220, 9}, {360, 7}, {400, 2}}},
        // 53 + 4 = 57
        {4, {{40, 5}, {80, 3}, {220, 4}, {360, 5}, {400, 7}}},
        // 46 + 57 = 103: a zero in the middle of the result is a place too.
        {5, {{40, 4}, {80, 6}, {180, 5}, {220, 7}, {320, 1}, {360, 0}, {400, 3}}},
        // 66 + 94 = 160: and so is a zero at the units.
        {8, {{40, 6}, {80, 6}, {180, 9}, {220, 4}, {320, 1}, {360, 6}, {400, 0}}},
    };
    const Zahlenraten z = riddle();
    for (const Case& c : cases)
        EXPECT_EQ(z.places(c.k), c.places) << c.k;

    // Small numbers: a lone zero keeps its units place.
    Zahlenraten small = z;
    // 7 - 0 = 7, so the one-digit 0 still appears, at b's units.
    small.equations[1] = {7, 0, 7, true};
    EXPECT_EQ(small.places(1), (std::vector<DigitPlace>{{80, 7}, {220, 0}, {400, 7}}));
}

TEST(Zahlenraten, ShuffleIsAPermutationFromTwoHundredDraws)
{
    int differing = 0;
    // The five seeds give 50 symbol entries across the whole test.
    for (uint32_t seed : {1u, 2u, 77u, 2014u, 999999u}) {
        Zahlenraten z = riddle();
        base::SetRandSeed(seed);
        // Shuffling must move the generator exactly as far as 200 calls to Random(10) do; this is
        // checked by comparing the seed state afterwards.
        z.shuffle();
        const uint32_t after = base::RandSeed();
        base::SetRandSeed(seed);
        for (int i = 0; i < 200; ++i)
            base::Random(10);
        EXPECT_EQ(after, base::RandSeed()) << seed;

        int sorted[10];
        std::copy(z.symbol, z.symbol + 10, sorted);
        std::sort(sorted, sorted + 10);
        for (int d = 0; d < 10; ++d)
            EXPECT_EQ(sorted[d], d) << seed;
        for (int d = 0; d < 10; ++d)
            differing += z.symbol[d] != d;
    }
    // More than 20 of the 50 entries must differ from the identity mapping.
    EXPECT_GT(differing, 20); // not left as the identity
}

TEST(Zahlenraten, StartOffersEverythingAgainWithTheSameEquations)
{
    // Seed 5 fixes the shuffle, so rowOf is valid after start.
    base::SetRandSeed(5);
    Zahlenraten z;
    z.start(puzzle());
    const int row = rowOf(z, 4);
    ASSERT_EQ(z.guess(row, 4), Guess::Right);
    // Starting again clears what was found, reopens every candidate including column 10, and reads
    // the same equations, for example 195 in equation 7.
    z.start(puzzle());
    for (int d = 0; d < 10; ++d)
        EXPECT_FALSE(z.found[d]);
    for (int r = 1; r <= 10; ++r)
        for (int j = 0; j <= 10; ++j)
            EXPECT_TRUE(z.candidate[r][j]) << r << "," << j;
    EXPECT_EQ(z.equations[7].c, 195);
    EXPECT_EQ(z.status(), DoorStatus::Playing);
}

TEST(Zahlenraten, ARightGuessRevealsTheDigitAndRemovesItsCandidates)
{
    Zahlenraten z = riddle();
    const int row = rowOf(z, 6);
    EXPECT_EQ(z.digitOfRow(row), 6);
    EXPECT_EQ(z.guess(row, 6), Guess::Right);
    EXPECT_TRUE(z.found[6]);
    // The row keeps only column 6. Every other row loses column 6, which leaves 9 of its columns
    // 0..9.
    for (int j = 0; j <= 10; ++j)
        EXPECT_EQ(z.candidate[row][j], j == 6) << j;
    for (int r = 1; r <= 10; ++r)
        if (r != row) {
            EXPECT_FALSE(z.candidate[r][6]) << r;
            EXPECT_EQ(candidatesIn(z, r), 9) << r;
        }
    for (int d = 0; d < 10; ++d)
        EXPECT_EQ(z.found[d], d == 6) << d;
}

TEST(Zahlenraten, ARemovedPlaceIsAlwaysWrong)
{
    Zahlenraten z = riddle();
    ASSERT_EQ(z.guess(rowOf(z, 2), 2), Guess::Right);
    ASSERT_EQ(z.guess(rowOf(z, 8), 8), Guess::Right);
    // Each removed cell is guessed on its own copy, so no guess affects the next one.
    for (int r = 1; r <= 10; ++r)
        for (int j = 0; j <= 9; ++j)
            if (!z.candidate[r][j]) {
                Zahlenraten copy = z;
                EXPECT_EQ(copy.guess(r, j), Guess::Wrong) << r << "," << j;
            }
}

TEST(Zahlenraten, WrongOrMissedGuessesChangeNothing)
{
    struct Case {
        const char* what;
        int row, column;
        Guess expected;
    };
    const Zahlenraten start = riddle();
    const int row0 = rowOf(start, 0);
    // Rows 1..10 and columns 0..9 form the grid. A click with exactly one of row or column inside
    // the grid is Wrong, and a click with neither inside is Nothing.
    const Case cases[] = {
        {"another digit for the picture", row0, 1, Guess::Wrong},
        {"the band above row 1", 0, 0, Guess::Wrong},
        {"the band below row 10", 11, 3, Guess::Wrong},
        {"left of the digits, in a row", row0, -1, Guess::Wrong},
        {"far left, in a row", row0, -2, Guess::Wrong},
        {"the hidden column 10, in a row", row0, 10, Guess::Wrong},
        {"left of the digits, above the rows", 0, -1, Guess::Nothing},
        {"the hidden column 10, below the rows", 11, 10, Guess::Nothing},
    };
    for (const Case& c : cases) {
        Zahlenraten z = start;
        EXPECT_EQ(z.guess(c.row, c.column), c.expected) << c.what;
        for (int d = 0; d < 10; ++d)
            EXPECT_FALSE(z.found[d]) << c.what;
        for (int r = 1; r <= 10; ++r)
            EXPECT_EQ(candidatesIn(z, r), 10) << c.what;
    }
}

TEST(Zahlenraten, ClicksBecomeRowsAndColumns)
{
    struct Case {
        int at, row, column;
    };
    // Rows are 42 pixels high from y = 22; columns 40 wide from x = 80, and
    // division toward zero gives the strip 41..79 to digit 0 as well.
    const Case cases[] = {
        {0, 0, -2},   {21, 0, -1},  {22, 1, -1},  {40, 1, -1}, {41, 1, 0},    {63, 1, 0},
        {64, 2, 0},   {79, 2, 0},   {80, 2, 0},   {119, 3, 0}, {120, 3, 1},   {441, 10, 9},
        {442, 11, 9}, {472, 11, 9}, {479, 11, 9}, {480, 11, 10}, {514, 12, 10},
    };
    // The same coordinate goes through both mappings. For example x = 441 gives column (441 - 80)
    // / 40 = 9.
    for (const Case& c : cases) {
        EXPECT_EQ(Zahlenraten::rowAt(c.at), c.row) << "y = " << c.at;
        EXPECT_EQ(Zahlenraten::columnAt(c.at), c.column) << "x = " << c.at;
    }
}

TEST(Zahlenraten, TheNinthGuessLeavesOneCandidateAndTheTenthSolves)
{
    Zahlenraten z = riddle();
    // After nine right guesses, only the last digit's row is still unsolved.
    const int order[10] = {7, 0, 3, 9, 1, 5, 2, 8, 6, 4};
    for (int i = 0; i < 9; ++i) {
        ASSERT_EQ(z.guess(rowOf(z, order[i]), order[i]), Guess::Right) << i;
        EXPECT_EQ(z.status(), DoorStatus::Playing) << i;
    }
    const int last = rowOf(z, order[9]);
    EXPECT_EQ(candidatesIn(z, last), 1);
    EXPECT_TRUE(z.candidate[last][order[9]]);
    // By then every row, solved or not, has exactly one candidate left.
    for (int r = 1; r <= 10; ++r)
        EXPECT_EQ(candidatesIn(z, r), 1) << r;

    // The one digit left in a row already found is a right guess again and
    // changes nothing.
    const Zahlenraten before = z;
    const int found = rowOf(z, order[3]);
    // A row that is already solved still accepts its digit, and the candidates stay the same.
    EXPECT_EQ(z.guess(found, order[3]), Guess::Right);
    for (int r = 1; r <= 10; ++r)
        for (int j = 0; j <= 10; ++j)
            EXPECT_EQ(z.candidate[r][j], before.candidate[r][j]);

    EXPECT_EQ(z.guess(last, order[9]), Guess::Right);
    // Only the tenth right guess turns the status to Won.
    EXPECT_EQ(z.status(), DoorStatus::Won);
}

TEST(Zahlenraten, BrokenPuzzleLinesAreReportedWithTheirLine)
{
    struct Case {
        const char* what;
        size_t line;      // counted from 0
        const char* text; // replaces that line; nullptr cuts the text there
    };
    const Case cases[] = {
        {"no opening line", 0, "[2"},
        {"a number that is none", 5, "4x"},
        {"a flag other than 0 or 1", 6, "2"},
        {"a number of three places on the left", 3, "181"},
        {"no closing line", 43, "1"},
        {"cut short", 30, nullptr},
    };
    for (const Case& c : cases) {
        // Each case edits its own copy of the stored lines, so only one fault is present at a
        // time.
        std::vector<std::string> lines = puzzle().lines();
        if (c.text)
            lines[c.line] = c.text;
        else
            lines.resize(c.line);
        Zahlenraten z;
        try {
            z.readPuzzle(LevelText("Zahlen", lines));
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const LevelTextError& e) {
            const std::string what = e.what();
            // The error message must name the level.
            EXPECT_NE(what.find("Zahlen"), std::string::npos) << c.what << ": " << what;
            // The line number is checked only for a replaced line after the first, and appears
            // 1-based in the message.
            if (c.text && c.line > 0) {
                EXPECT_NE(what.find(std::to_string(c.line + 1)), std::string::npos) << c.what << ": " << what;
            }
        }
    }
}
