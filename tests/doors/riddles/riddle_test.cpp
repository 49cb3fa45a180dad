// The riddle doors' data and checks: reading a riddle, each door's answers
// and near misses, and proofs that every riddle has the answer it expects.
#include "doors/riddles/muster_pattern.h"
#include "doors/riddles/riddle.h"
#include "support/level_files.h"
#include "tools/artwork/maerchen_text.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace doors;
using testing_support::TextFile;

namespace {

// Reads the riddle stored for a door under the given text name, so each door test loads the same
// data the game uses.
Riddle riddleOf(const char* door, const char* name) { return Riddle::Read(TextFile(door, name)); }

// The code points of a UTF-8 text.
std::u32string codePoints(const std::string& s)
{
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = s[i];
        // The lead byte alone fixes the sequence length, and continuation bytes are taken as they
        // come; the test texts are expected to be well-formed UTF-8.
        const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        // The lead byte keeps 0x1F, 0x0F or 0x07 of its bits for lengths 2, 3 and 4. For example,
        // "ö" is C3 B6: C3 & 0x1F = 3, and (3 << 6) | (B6 & 0x3F) = 0xC0 | 0x36 = 0xF6.
        char32_t cp = n == 1 ? c : c & (0x3F >> (n - 1));
        for (int k = 1; k < n; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out += cp;
        i += n;
    }
    return out;
}

// ASCII letters plus the code points 0xC0 to 0x17F count as letters, so umlauts and ß stay inside
// a word instead of splitting it.
bool isLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0x17F); }

// The words (runs of letters) of a text and what lies between them.
std::vector<std::u32string> words(const std::u32string& text)
{
    // Starting with one empty word keeps back() valid. A non-letter closes the current word only
    // if it holds letters, so runs of blanks and punctuation make no empty words. For example, "a,
    // b" gives {"a", "b"}, and an empty text gives no words.
    std::vector<std::u32string> out(1);
    for (char32_t c : text) {
        if (isLetter(c)) {
            out.back() += c;
        } else if (!out.back().empty()) {
            out.emplace_back();
        }
    }
    // Drops the word opened after trailing punctuation, or the single empty word of a text without
    // letters.
    if (out.back().empty())
        out.pop_back();
    return out;
}

std::u32string withoutLetters(const std::u32string& text)
{
    std::u32string out;
    for (char32_t c : text)
        out += isLetter(c) ? U'·' : c;
    return out;
}

} // namespace

// ---------------------------------------------------------------------------
// Reading a riddle.

TEST(Riddle, ReadsItsAnswerComparisonMessageAndTexts)
{
    // Answer lines are kept as written ("02" is not reduced to "2"). The empty line inside [Text]
    // survives, and a header with no lines reads as an empty section.
    const Riddle r = Riddle::Read(LevelText("Tür", {"[Antwort Zahlen]", "1", "02", "[Falsch]", "Nein!", "[Text]",
                                                   "Zeile 1", "", "Zeile 3", "[Hinweis]"}));
    EXPECT_EQ(r.comparison, Riddle::Comparison::Numbers);
    EXPECT_EQ(r.expected, (std::vector<std::string>{"1", "02"}));
    EXPECT_EQ(r.wrongMessage, "Nein!");
    // A [Falsch] section with a message means a wrong answer shows that message rather than
    // failing the door.
    EXPECT_FALSE(r.failOnWrong);
    EXPECT_EQ(r.section("Text"), (std::vector<std::string>{"Zeile 1", "", "Zeile 3"}));
    EXPECT_TRUE(r.section("Hinweis").empty());
    // Asking for a section the text never declared throws rather than returning an empty list.
    EXPECT_THROW(r.section("Bild"), LevelTextError);
}

TEST(Riddle, ABrokenTextNamesTheDoorAndWhatIsMissing)
{
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        const char* message;
    } cases[] = {
        {"text before any section", {"Hallo", "[Antwort genau]", "1", "[Falsch]", "x"}, "Zeile 1: erwartet zuerst"},
        {"no answer", {"[Falsch]", "x"}, "erwartet einen Abschnitt [Antwort genau]"},
        {"an empty answer", {"[Antwort genau]", "[Falsch]", "x"}, "erwartet einen Abschnitt [Antwort genau]"},
        {"two answers", {"[Antwort genau]", "1", "[Antwort Zahlen]", "1", "[Falsch]", "x"}, "nur einen Abschnitt"},
        {"no message", {"[Antwort genau]", "1"}, "[Falsch] mit einer Meldung"},
        {"two messages", {"[Antwort genau]", "1", "[Falsch]", "a", "b"}, "[Falsch] mit einer Meldung"},
        {"a section twice", {"[Antwort genau]", "1", "[Falsch]", "x", "[Text]", "[Text]"}, "Zeile 6: erwartet jeden"},
    };
    // Every case must throw. The error must start with the door name and a colon and must contain
    // the case's fragment. A read that returns counts as a failure.
    for (const Case& c : cases) {
        try {
            Riddle::Read(LevelText("Tür", c.lines));
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const LevelTextError& e) {
            const std::string text = e.what();
            // rfind from position 0 only matches at the start, so this is a prefix test.
            EXPECT_EQ(text.rfind("Tür: ", 0), 0u) << c.what << ": " << text;
            EXPECT_NE(text.find(c.message), std::string::npos) << c.what << ": " << text;
        }
    }
}

TEST(Riddle, ANumberIsSignAndDigitsOnly)
{
    struct Case {
        const char* text;
        int value;
    } cases[] = {{"803", 803}, {"0803", 803}, {"-12", -12}, {"+7", 7}, {"", 0}, {"-", 0}, {" 803", 0},
                 {"803 ", 0}, {"8.03", 0}, {"acht", 0}, {"2147483647", 2147483647}, {"2147483648", 0},
                 {"-2147483648", -2147483647 - 1}, {"99999999999999999999", 0}};
    // Only an optional sign followed by digits is a number. Blanks, a decimal point, a lone sign,
    // an empty text or a value beyond int all give 0. The lowest int is written as -2147483647 - 1
    // because the literal 2147483648 does not fit an int.
    for (const Case& c : cases)
        EXPECT_EQ(AsNumber(c.text), c.value) << '"' << c.text << '"';
}

// ---------------------------------------------------------------------------
// Each door's answers: the accepted ones, the near misses, and what a wrong
// answer does.

TEST(RiddleDoors, AnswersAndNearMisses)
{
    using V = Riddle::Verdict;
    struct Case {
        const char* door;
        const char* text;
        std::vector<std::string> answers;
        V verdict;
    } cases[] = {
        {"Test", "wichteltest", {"84611", "803", "391", "171219"}, V::Solved},
        {"Test", "wichteltest", {"084611", "0803", "00391", "0171219"}, V::Solved},
        {"Test", "wichteltest", {"84611", "803", "391", ""}, V::TryAgain},
        {"Test", "wichteltest", {"84611", "803", "391", "171219 "}, V::TryAgain},
        {"Test", "wichteltest", {" 84611", "803", "391", "171219"}, V::TryAgain},
        {"Test", "wichteltest", {"55039", "911", "270", "087765"}, V::TryAgain},
        {"Ziffern", "pifehler", {"887"}, V::Solved},
        {"Ziffern", "pifehler", {" 887"}, V::TryAgain},
        {"Ziffern", "pifehler", {"887."}, V::TryAgain},
        {"Ziffern", "pifehler", {"887 "}, V::TryAgain},
        {"Ziffern", "pifehler", {"0887"}, V::TryAgain},
        {"Muster", "muster", {"4/52"}, V::Solved},
        {"Muster", "muster", {"1/13"}, V::TryAgain},
        {"Muster", "muster", {"4 / 52"}, V::TryAgain},
        {"Muster", "muster", {"04/52"}, V::TryAgain},
        {"Code", "qrcode", {"IFHSREHPAPCYCQG"}, V::Solved},
        {"Code", "qrcode", {"ifhsrehpapcycqg"}, V::Solved},
        {"Code", "qrcode", {"IfhsRehpapCycqg"}, V::Solved},
        {"Code", "qrcode", {"IFHSREHPAPCYCQG "}, V::TryAgain},
        {"Code", "qrcode", {"GQCYCPAPHERSHFI"}, V::TryAgain},
        {"Märchen", "maerchen", {"König Drosselbart"}, V::Solved},
        {"Märchen", "maerchen", {"könig drosselbart"}, V::Failed},
        {"Märchen", "maerchen", {"Koenig Drosselbart"}, V::Failed},
        {"Märchen", "maerchen", {"König Drosselbart "}, V::Failed},
        {"Märchen", "maerchen", {"Rotkäppchen"}, V::Failed},
        {"Doctor", "doctor", {"17061994"}, V::Solved},
        {"Doctor", "doctor", {"17.06.1994"}, V::TryAgain},
        {"Doctor", "doctor", {" 17061994"}, V::TryAgain},
        {"Doctor", "doctor", {"1761994"}, V::TryAgain},
    };
    // The cases show how each door compares answers. Number doors accept leading zeros but not
    // blanks. The Ziffern door rejects a leading zero. The Code door ignores case. The Märchen
    // door gives Failed, not TryAgain, for any mismatch.
    for (const Case& c : cases)
        EXPECT_EQ(riddleOf(c.door, c.text).check(c.answers), c.verdict) << c.door << ": " << c.answers[0];
}

TEST(RiddleDoors, WhatAWrongAnswerSays)
{
    struct Case {
        const char* door;
        const char* text;
        const char* message; // empty: the door ends as failed
    } cases[] = {{"Test", "wichteltest", "Nicht korrekt!"}, {"Ziffern", "pifehler", "Nicht korrekt!"},
                 {"Muster", "muster", "Leider nicht richtig!"}, {"Code", "qrcode", "Leider falsch!"},
                 {"Märchen", "maerchen", ""},                  {"Doctor", "doctor", "Das Datum ist falsch!"}};
    for (const Case& c : cases) {
        const Riddle r = riddleOf(c.door, c.text);
        EXPECT_EQ(r.wrongMessage, c.message) << c.door;
        // An empty expected message and failOnWrong must agree; a door either explains a wrong
        // answer or ends.
        EXPECT_EQ(r.failOnWrong, std::string(c.message).empty()) << c.door;
    }
}

// ---------------------------------------------------------------------------
// Every riddle has the answer it expects.

TEST(RiddleDoors, TheLetterSumHasExactlyTheExpectedSolution)
{
    // THREE + TWO + ONE + TWO + THREE = ELEVEN over the letters T H R E W O
    // N L V, T, O and E not zero, different letters different digits.
    const std::string letters = "THREWONLV";
    std::map<char, int> d;
    // used marks the digits already taken on the current search path, so different letters never
    // share a digit.
    std::array<bool, 10> used{};
    std::vector<std::array<long, 4>> solutions;
    // Reads a word as a decimal number through the current assignment. For example, T=1, W=2, O=3
    // makes TWO = (1*10+2)*10+3 = 123.
    const auto number = [&](const char* word) {
        long n = 0;
        for (const char* c = word; *c; ++c)
            n = n * 10 + d[*c];
        return n;
    };
    const auto search = [&](auto&& self, size_t i) -> void {
        // Only a complete assignment of all nine letters is checked. THREE and TWO appear twice in
        // the sum and ONE once.
        if (i == letters.size()) {
            if (2 * number("THREE") + 2 * number("TWO") + number("ONE") == number("ELEVEN"))
                solutions.push_back({number("THREE"), number("TWO"), number("ONE"), number("ELEVEN")});
            return;
        }
        const char c = letters[i];
        // T, O and E start words (THREE, TWO, ONE, ELEVEN), so they start at 1 instead of 0.
        for (int v = (c == 'T' || c == 'O' || c == 'E') ? 1 : 0; v <= 9; ++v)
            if (!used[v]) {
                used[v] = true;
                d[c] = v;
                self(self, i + 1);
                // Freeing the digit after returning lets the next value of the same letter reuse
                // it. d[c] is simply overwritten on the next try.
                used[v] = false;
            }
    };
    search(search, 0);
    // Exactly one solution proves that the puzzle determines its answer.
    ASSERT_EQ(solutions.size(), 1u);
    const Riddle r = riddleOf("Test", "wichteltest");
    ASSERT_EQ(r.expected.size(), 4u);
    // Expected answers are compared in the order THREE, TWO, ONE, ELEVEN. Going through AsNumber
    // lets the riddle's written form carry leading zeros.
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(solutions[0][k], AsNumber(r.expected[k])) << k;
}

TEST(RiddleDoors, TheDigitsOfPiDifferInDecimalPlace887Only)
{
    // A thousand decimals of pi from Machin's formula in base 10^4 blocks,
    // with 10 guard digits.
    constexpr int Digits = 1010, Blocks = Digits / 4 + 2;
    using Big = std::vector<long>; // base 10000, most significant first; value / 10000^(Blocks-1)
    // Blocks = 1010 / 4 + 2 = 254. Block 0 holds the integer part and 253 blocks hold 1012
    // decimals. The guard digits absorb the truncation of every division.
    const auto arctanInverse = [&](long x) {
        Big sum(Blocks, 0), term(Blocks, 0);
        term[0] = 1;
        // Long division from the most significant block, carrying each remainder down into the
        // next block.
        const auto divide = [&](Big& a, long by) {
            long rest = 0;
            for (long& v : a) {
                const long cur = rest * 10000 + v;
                v = cur / by;
                rest = cur % by;
            }
        };
        const auto zero = [](const Big& a) {
            for (long v : a)
                if (v)
                    return false;
            return true;
        };
        // The series starts with 1/x. Each step divides the term by x*x and the current part by
        // the odd k, alternating the sign, until the term has underflowed to zero.
        divide(term, x);
        for (long k = 1, sign = 1; !zero(term); k += 2, sign = -sign) {
            Big part = term;
            divide(part, k);
            long carry = 0;
            // Adds or subtracts from the least significant block upwards, borrowing or carrying so
            // that every block stays in [0, 10000).
            for (int i = Blocks - 1; i >= 0; --i) {
                long v = sum[i] + sign * part[i] + carry;
                carry = 0;
                while (v < 0) {
                    v += 10000;
                    --carry;
                }
                while (v >= 10000) {
                    v -= 10000;
                    ++carry;
                }
                sum[i] = v;
            }
            divide(term, x * x);
        }
        return sum;
    };
    const Big a = arctanInverse(5), b = arctanInverse(239);
    Big pi(Blocks, 0);
    long carry = 0;
    // Combines 16·arctan(1/5) − 4·arctan(1/239), normalising each block from the right. Negative
    // values borrow, and the division carries the excess of up to 16 × 9999.
    for (int i = Blocks - 1; i >= 0; --i) {
        long v = 16 * a[i] - 4 * b[i] + carry;
        carry = 0;
        while (v < 0) {
            v += 10000;
            --carry;
        }
        carry += v / 10000;
        pi[i] = v % 10000;
    }
    std::string decimals;
    for (int i = 1; i < Blocks; ++i) {
        char block[8];
        // %04ld keeps each block's leading zeros, so a block 415 adds "0415" and the decimals stay
        // aligned.
        std::snprintf(block, sizeof block, "%04ld", pi[i]);
        decimals += block;
    }
    ASSERT_EQ(pi[0], 3);
    ASSERT_EQ(decimals.substr(0, 10), "1415926535");

    const Riddle riddle = riddleOf("Ziffern", "pifehler");
    const std::vector<std::string>& shown = riddle.section("Ziffern");
    // One line "3," followed by 20 lines of 50 digits gives exactly 1000 decimals.
    ASSERT_EQ(shown.size(), 21u);
    EXPECT_EQ(shown[0], "3,");
    std::string digits;
    for (size_t i = 1; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].size(), 50u) << "line " << i;
        digits += shown[i];
    }
    ASSERT_EQ(digits.size(), 1000u);
    std::vector<int> wrong;
    // Records 1-based decimal places, so index 886 is place 887.
    for (int i = 0; i < 1000; ++i)
        if (digits[size_t(i)] != decimals[size_t(i)])
            wrong.push_back(i + 1);
    EXPECT_EQ(wrong, std::vector<int>{887});
    EXPECT_EQ(decimals[886], '1');
    EXPECT_EQ(digits[886], '5');
}

TEST(RiddleDoors, ThePatternGivesTheWhiteCirclesTheRadiusFourFiftySeconds)
{
    using namespace muster;
    // The red circle touches both hills and the top side.
    EXPECT_NEAR(std::hypot(Red.x - LeftHill.x, Red.y - LeftHill.y), LeftHill.r + Red.r, 1e-12);
    // Tangency from outside means the centre distance equals the sum of the radii. All checks
    // allow 1e-12 for rounding.
    EXPECT_NEAR(std::hypot(Red.x - RightHill.x, Red.y - RightHill.y), RightHill.r + Red.r, 1e-12);
    // The top side of the square lies at y = 1.
    EXPECT_NEAR(Red.y + Red.r, 1, 1e-12);
    // The yellow circle has diameter 1/2, inside the red one, touching the top.
    EXPECT_NEAR(2 * Yellow.r, 0.5, 1e-12);
    EXPECT_NEAR(Yellow.y + Yellow.r, 1, 1e-12);
    // Yellow lies inside red when its farthest point, centre distance plus radius, stays within
    // red's radius.
    EXPECT_LT(std::hypot(Yellow.x - Red.x, Yellow.y - Red.y) + Yellow.r, Red.r + 1e-12);
    // The white circle touches the hill and the yellow circle from outside
    // and the red one from inside, and lies in the square.
    const Circle w = LeftWhite();
    EXPECT_NEAR(std::hypot(w.x - LeftHill.x, w.y - LeftHill.y), LeftHill.r + w.r, 1e-12);
    EXPECT_NEAR(std::hypot(w.x - Yellow.x, w.y - Yellow.y), Yellow.r + w.r, 1e-12);
    // Tangency from inside means the centre distance equals the difference of the radii.
    EXPECT_NEAR(std::hypot(w.x - Red.x, w.y - Red.y), Red.r - w.r, 1e-12);
    EXPECT_GT(w.x - w.r, 0);
    EXPECT_LT(w.x + w.r, 0.5); // clear of its mirror image
    // Its radius is the expected answer.
    EXPECT_NEAR(w.r, 4.0 / 52, 1e-12);
    EXPECT_EQ(riddleOf("Muster", "muster").expected, std::vector<std::string>{"4/52"});
}

TEST(RiddleDoors, TheCodePictureCarriesTheGiftCodeBackToFront)
{
    // Read with a real scanner when one is installed.
    const std::string picture = std::string(ADVENT_RESOURCES_DIR) + "/pictures/QRCODE.gif";
    // The pipe is closed by pclose when scan leaves scope. A failed popen leaves scan null and
    // text empty.
    std::unique_ptr<FILE, int (*)(FILE*)> scan(popen(("zbarimg -q --raw '" + picture + "' 2>/dev/null").c_str(), "r"),
                                               pclose);
    std::string text;
    if (scan) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, scan.get()))
            text += buffer;
    }
    // No output at all, whether the tool is missing or its errors were sent to /dev/null, skips
    // the test instead of failing it.
    if (text.empty())
        GTEST_SKIP() << "no zbarimg to read the code";
    // Strips the line ending the scanner prints, so the reversal does not start with a newline.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    const std::string answer = riddleOf("Code", "qrcode").expected.at(0);
    // The decoded text read backwards must equal the Code door's answer.
    EXPECT_EQ(std::string(text.rbegin(), text.rend()), answer);
}

TEST(RiddleDoors, TheJumbledTaleKeepsEveryWordsLettersAndTheTitleFits)
{
    const Riddle r = riddleOf("Märchen", "maerchen");
    const std::vector<std::string>& memo = r.section("Märchen");
    ASSERT_EQ(memo.size(), 14u);
    int unchanged = 0, total = 0;
    for (size_t i = 0; i < memo.size(); ++i) {
        // Comparing code points rather than bytes keeps a multi-byte letter as one letter when
        // words are sorted.
        const std::u32string shown = codePoints(memo[i]), told = codePoints(artwork::MaerchenOpening[i]);
        // Punctuation and blanks stay where they are.
        EXPECT_EQ(withoutLetters(shown), withoutLetters(told)) << "line " << i + 1;
        const auto a = words(shown), b = words(told);
        ASSERT_EQ(a.size(), b.size()) << "line " << i + 1;
        for (size_t k = 0; k < a.size(); ++k) {
            // Sorting both words turns the check into "same letters in any order", so each shown
            // word is an anagram of the told one.
            std::u32string x = a[k], y = b[k];
            std::sort(x.begin(), x.end());
            std::sort(y.begin(), y.end());
            EXPECT_EQ(x, y) << "line " << i + 1 << " word " << k + 1;
            // A word whose letters can change order does.
            if (y.size() > 1 && y.front() != y.back()) {
                // Only words with at least two different letters are counted, since the sorted y
                // has front == back when all letters are alike. For example, "aa" is skipped and
                // "ab" counts. unchanged must end at 0, so every such word was actually shuffled.
                ++total;
                unchanged += a[k] == b[k];
            }
        }
    }
    EXPECT_EQ(unchanged, 0) << "of " << total;
    // The title: 17 characters, two words, upper and lower case, one letter
    // beyond ASCII.
    ASSERT_EQ(r.expected.size(), 1u);
    // The length 17 counts code points, so the single letter beyond ASCII counts once, not twice.
    const std::u32string title = codePoints(r.expected[0]);
    EXPECT_EQ(r.expected[0], artwork::MaerchenTitle);
    EXPECT_EQ(title.size(), 17u);
    EXPECT_EQ(words(title).size(), 2u);
    int upper = 0, lower = 0, wide = 0;
    for (char32_t c : title) {
        // upper and lower count only ASCII letters; wide counts every code point above 0x7F.
        upper += c >= 'A' && c <= 'Z';
        lower += c >= 'a' && c <= 'z';
        wide += c > 0x7F;
    }
    EXPECT_GT(upper, 0);
    EXPECT_GT(lower, 0);
    EXPECT_EQ(wide, 1);
}
