// The level-text reader: numbers with separators.
#include "doors/level_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace doors;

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
