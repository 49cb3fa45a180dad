// Level texts: finding a section, reading its rows, and errors that say
// which door, which line and what was expected.
#include "doors/level_text.h"
#include "base/text_lines.h"

#include <gtest/gtest.h>
#include <map>

using namespace doors;

namespace {

// Runs the reader and returns the message of the LevelTextError it throws, or "no error" when it
// returns normally. Any other exception passes through, so the test fails instead of comparing
// text.
std::string errorOf(const std::function<void()>& read)
{
    try {
        read();
    } catch (const LevelTextError& e) {
        return e.what();
    }
    return "no error";
}

// Lines are indexed from 0. The header "[61" is at 1 with its three 3-character rows at 2 to 4,
// "[62" is at 5, and "12", "-3" and "1x" are at 6 to 8. Error messages count from 1, so index 8 is
// reported as Zeile 9.
const LevelText kText("Geschenke", {"280", "[61", "xxx", "x a", "xxx", "[62", "12", "-3", "1x"});

} // namespace

TEST(LevelText, FindsTheSectionAndReadsItsRows)
{
    // find gives the index of the header itself, so its rows start one past it, at 2, 3 and 4.
    const size_t header = kText.find("[61");
    EXPECT_EQ(header, 1u);
    EXPECT_EQ(kText.block(header + 1, 3, 3), (std::vector<std::string>{"xxx", "x a", "xxx"}));
    // The second argument is where the search starts. Starting at 2 passes the first section and
    // finds "[62" at 5.
    EXPECT_EQ(kText.find("[62", 2), 5u);
    // search, unlike find (which throws for a missing header, as the first error case shows),
    // reports an absent line as size().
    EXPECT_EQ(kText.search("[63"), kText.size());
    EXPECT_EQ(kText.number(0), 280);
    EXPECT_EQ(kText.number(7), -3);
    // Positions within a line count from 0: position 1 of "12" is the 2, and position 2 is past
    // the end and an error.
    EXPECT_EQ(kText.digit(6, 1), 2);
}

TEST(LevelText, ErrorsNameTheDoorTheLineAndWhatWasExpected)
{
    // Each case pairs a read that must throw with the start of the message it must give.
    struct Case {
        const char* what;
        std::function<void()> read;
        const char* message;
    } cases[] = {
        {"a missing header", [] { kText.find("[99"); },
         "Geschenke: Leveltext: erwartet eine Zeile \"[99\", aber es gibt keine"},
        {"a row too short", [] { kText.block(2, 3, 4); },
         "Geschenke: Leveltext, Zeile 3: erwartet 3 Zeilen mit je 4 Zeichen, gefunden \"xxx\""},
        {"rows past the end", [] { kText.block(7, 3, 2); },
         "Geschenke: Leveltext, Zeile 10: erwartet 3 Zeilen mit je 2 Zeichen, aber der Text endet vorher"},
        {"a line past the end", [] { kText.line(9, "eine Zahl"); },
         "Geschenke: Leveltext, Zeile 10: erwartet eine Zahl, aber der Text endet vorher"},
        {"a number with a letter", [] { kText.number(8); },
         "Geschenke: Leveltext, Zeile 9: erwartet eine Zahl, gefunden \"1x\""},
        {"a lone minus", [] { LevelText("T", {"-"}).number(0); }, "T: Leveltext, Zeile 1: erwartet eine Zahl"},
        {"a number too long to hold", [] { LevelText("T", {"12345678901"}).number(0); },
         "T: Leveltext, Zeile 1: erwartet eine Zahl"},
        {"a letter for a digit", [] { kText.digit(8, 1); },
         "Geschenke: Leveltext, Zeile 9: erwartet Ziffern, gefunden \"1x\""},
        {"a digit past the line's end", [] { kText.digit(6, 2); },
         "Geschenke: Leveltext, Zeile 7: erwartet Ziffern, gefunden \"12\""},
    };
    // Only a prefix of the message is compared, so a message may carry more text after the
    // expected part. The lone minus and the too-long number give just the prefix.
    for (const Case& c : cases)
        EXPECT_EQ(errorOf(c.read).substr(0, std::string(c.message).size()), c.message) << c.what;
}

TEST(TextLines, SplitsAtLineEndsAndKeepsTrailingBlanks)
{
    using base::SplitLines;
    EXPECT_EQ(SplitLines("a\nb "), (std::vector<std::string>{"a", "b "}));
    // A CRLF counts as one line end, and a final line end adds no empty line. A lone "\n" still
    // gives one empty line, as the next case shows.
    EXPECT_EQ(SplitLines("a\r\n\r\nb\n"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(SplitLines(""), std::vector<std::string>{});
    EXPECT_EQ(SplitLines("\n"), std::vector<std::string>{""});
    // A carriage return that ends no line stays.
    EXPECT_EQ(SplitLines("a\rb\r"), std::vector<std::string>{"a\rb\r"});
}

// The separator string lists the separators in the order they must appear between the numbers; an
// empty string asks for a single number.
TEST(LevelText, NumbersWithTheirSeparatorsInOrder)
{
    const LevelText t("Tür", {"9,9", "2,9:8,9", "17", "120,3"});
    EXPECT_EQ(t.numbers(0, ","), (std::vector<int>{9, 9}));
    EXPECT_EQ(t.numbers(1, ",:,"), (std::vector<int>{2, 9, 8, 9}));
    EXPECT_EQ(t.numbers(2, ""), (std::vector<int>{17}));
    EXPECT_EQ(t.numbers(3, ","), (std::vector<int>{120, 3}));
}

TEST(LevelText, NumbersOfAnotherFormAreAnErrorNamingTheLine)
{
    // The rejected lines cover a wrong separator, an empty part, an extra part, a sign, a letter,
    // an empty line, surrounding blanks and a 10-digit number. The message names the 1-based line
    // and the form built from the separators.
    const std::vector<std::string> bad = {"9;9", "9,", ",9", "9,9,9", "9,-9", "a,9", "", " 9,9", "9,9 ",
                                          "1234567890,1"};
    for (const std::string& line : bad) {
        const LevelText t("Tür", {"x", line});
        try {
            t.numbers(1, ",");
            ADD_FAILURE() << '"' << line << '"';
        } catch (const LevelTextError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Tür: Leveltext, Zeile 2: erwartet Zahlen in der Form a,b, gefunden \"" + line + "\"");
        }
    }
    // The separators in their order: "2:9,8,9" is not "a,b:c,d".
    EXPECT_THROW(LevelText("Tür", {"2:9,8,9"}).numbers(0, ",:,"), LevelTextError);
    // A missing line.
    EXPECT_THROW(LevelText("Tür", {"9,9"}).numbers(1, ","), LevelTextError);
}

TEST(LevelText, FieldsEndAtCommasBlanksAndTabs)
{
    // Blanks and tabs only end fields, so runs of them make no empty field. Two adjacent commas do
    // give an empty field, while a trailing comma adds none. Non-ASCII letters stay inside a
    // field.
    const std::map<std::string, std::vector<std::string>> cases = {
        {"1,1,r,2,ltgreen", {"1", "1", "r", "2", "ltgreen"}},
        {"  4, 3 ,r\t2 red,r", {"4", "3", "r", "2", "red", "r"}},
        {"1,,d", {"1", "", "d"}},
        {"1,2,", {"1", "2"}},
        {"", {}},
        {" \t ", {}},
        {"CASE Anfänger-1", {"CASE", "Anfänger-1"}},
        {"\tcase,Lehrling-6", {"case", "Lehrling-6"}},
    };
    for (const auto& [line, fields] : cases)
        EXPECT_EQ(LevelText("Parkhaus", {line}).fields(0), fields) << line;
}

TEST(LevelText, AFieldAsANumberOrAnErrorNamingTheLineAndTheField)
{
    // Both indices count from 0, so fieldNumber(1, 1) reads the second field of "x,12". A + or -
    // sign, leading zeros and nine digits are accepted; ten digits ("1234567890") are not.
    const std::map<std::string, int> numbers = {{"12", 12}, {"-3", -3}, {"+4", 4}, {"007", 7}, {"123456789", 123456789}};
    for (const auto& [field, value] : numbers)
        EXPECT_EQ(LevelText("Parkhaus", {"1,2", "x," + field}).fieldNumber(1, 1), value) << field;
    for (const std::string field : {"x", "3a", "-", "+", "2.5", "1234567890"}) {
        const LevelText t("Parkhaus", {"1,2", "x," + field + ",y"});
        EXPECT_EQ(errorOf([&] { t.fieldNumber(1, 1); }),
                  "Parkhaus: Leveltext, Zeile 2: erwartet eine Zahl im 2. Feld, gefunden \"x," + field + ",y\"")
            << field;
    }
    // An empty field and a missing one are no numbers either.
    const LevelText t("Parkhaus", {"1,,3"});
    // The message counts fields from 1: field index 1 is "2. Feld". An empty field fails like a
    // non-number, and so does field index 3 on a three-field line.
    EXPECT_EQ(errorOf([&] { t.fieldNumber(0, 1); }),
              "Parkhaus: Leveltext, Zeile 1: erwartet eine Zahl im 2. Feld, gefunden \"1,,3\"");
    EXPECT_EQ(errorOf([&] { t.fieldNumber(0, 3); }),
              "Parkhaus: Leveltext, Zeile 1: erwartet eine Zahl im 4. Feld, gefunden \"1,,3\"");
}
