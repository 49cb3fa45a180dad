// The cipher disc: its geometry, taking hold of a ring, turning, coming to
// rest on a sign, the answer, and the note that the disc deciphers.
#include "doors/riddles/alberti.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

using namespace doors;

namespace {
constexpr double Degree = std::numbers::pi / 180;

// A screen that shows colour c at (x, y) and white everywhere else.
PixelReader showing(base::TColor c, int x = 0, int y = 0)
{
    return [=](int px, int py) { return px == x && py == y ? c : base::clWhite; };
}
} // namespace

TEST(Alberti, GeometryOfThePaintBox)
{
    const AlbertiGeometry g = AlbertiGeometry::ForBox(369, 377);
    EXPECT_EQ(g.cx, 184);
    EXPECT_EQ(g.cy, 188);
    EXPECT_EQ(g.r1, 158);
    EXPECT_EQ(g.r2, 110);
    EXPECT_EQ(g.r3, 34);
    EXPECT_EQ(g.r0, 62);
    // Angles run clockwise from the top.
    EXPECT_EQ(g.at(0, 100), (base::TPoint{184, 88}));
    EXPECT_EQ(g.at(90 * Degree, 100), (base::TPoint{284, 188}));
    EXPECT_EQ(g.at(180 * Degree, 100), (base::TPoint{184, 288}));
}

TEST(Alberti, TheMouseAngleGrowsClockwiseFromTheRight)
{
    EXPECT_DOUBLE_EQ(MouseAngle(284, 188, 369, 377), std::atan2(-0.5, 99.5));
    EXPECT_NEAR(MouseAngle(184, 300, 369, 377), 90 * Degree, 0.01);
    EXPECT_NEAR(MouseAngle(184, 80, 369, 377), -90 * Degree, 0.01);
}

TEST(Alberti, OnlyTheFreeAreaOfARingTakesHold)
{
    struct Case {
        const char* what;
        base::TColor colour;
        AlbertiDisc::Drag drag;
    } cases[] = {
        {"outer ring", alberti::OuterRing, AlbertiDisc::Outer},
        {"inner ring", alberti::InnerRing, AlbertiDisc::Inner},
        {"a letter", base::clBlack, AlbertiDisc::None},
        {"a dividing line", base::clMaroon, AlbertiDisc::None},
        {"a rim", base::clBlue, AlbertiDisc::None},
        {"the core", base::clWhite, AlbertiDisc::None},
        {"the hub", alberti::Hub, AlbertiDisc::None},
    };
    for (const Case& c : cases) {
        AlbertiDisc d;
        d.press(showing(c.colour, 5, 7), 5, 7, 0.3);
        EXPECT_EQ(d.drag, c.drag) << c.what;
        EXPECT_EQ(AlbertiDisc::grips(showing(c.colour, 5, 7), 5, 7), c.drag != AlbertiDisc::None) << c.what;
    }
}

TEST(Alberti, ARingComesToRestOnTheNearestSign)
{
    struct Case {
        double past; // degrees turned past the sign at 30 degrees
        double rest; // where the ring comes to rest
    } cases[] = {{7, 30}, {8, 45}, {-7, 30}, {-8, 15}, {0, 30}, {-30, 0}, {-38, -15}};
    for (const Case& c : cases) {
        AlbertiDisc d;
        d.press(showing(alberti::OuterRing), 0, 0, 0);
        d.release((30 + c.past) * Degree);
        EXPECT_NEAR(d.outerAngle / Degree, c.rest, 1e-9) << c.past;
        EXPECT_NEAR(d.lastOuter / Degree, c.rest, 1e-9) << c.past;
        EXPECT_EQ(d.drag, AlbertiDisc::None);
        EXPECT_EQ(d.innerAngle, 0);
    }
}

TEST(Alberti, DraggingAcrossTheLeftSideTurnsSmoothly)
{
    // The mouse angle jumps from +180 to -180 degrees at the left of the
    // disc; the ring goes on turning by the small step the mouse made.
    AlbertiDisc d;
    d.press(showing(alberti::InnerRing), 0, 0, 170 * Degree);
    d.move(179 * Degree);
    d.move(-179 * Degree);
    EXPECT_NEAR(d.innerAngle / Degree, 11, 1e-9);
    d.move(-170 * Degree);
    d.move(178 * Degree); // and back again
    EXPECT_NEAR(d.innerAngle / Degree, 8, 1e-9);
    d.release(175 * Degree);
    EXPECT_NEAR(d.innerAngle / Degree, 0, 1e-9);
}

TEST(Alberti, MovesWithoutAHoldTurnNothing)
{
    AlbertiDisc d;
    d.move(1);
    d.release(2);
    EXPECT_EQ(d.outerAngle, 0);
    EXPECT_EQ(d.innerAngle, 0);
}

TEST(Alberti, TheAnswers)
{
    struct Case {
        const char* answer;
        bool accepted;
    } cases[] = {
        {"QLJKPIDLJWXIK", true},
        {"BQCORXJBYQISX", true},
        {"qljkpidljwxik", true},
        {"QljKpidLJWxiK", true},
        {"bqcorxjbyqisx", true},
        {"QLJKP IDLJWXIK", false},
        {"QLJ KPI DLJ WXI K", false},
        {"QLJKPIDLJWXIK\n", false},
        {"QLJKPIDLJWXIK\r\n", false},
        {" QLJKPIDLJWXIK", false},
        {"QLJKPIDLJWXIK ", false},
        {"QLJKPIDLJWXI", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AlbertiDisc::isWisdom(c.answer), c.accepted) << '"' << c.answer << '"';
}

TEST(Alberti, TheNoteReadWithTheDiscGivesTheWisdom)
{
    // The riddle's note and its key: the small k of the inner ring under the
    // V of the outer ring; every capital of the note gives the small letter
    // under it, and J and W, which neither ring carries, stay.
    const std::string note = "ITJVAEBTJWXEV";
    const std::string outer = alberti::OuterLetters, inner = alberti::InnerLetters;
    // Turn the inner ring until k stands under V, as a player would.
    AlbertiDisc d;
    int steps = 0;
    const auto under = [&](char capital) {
        const int i = int(outer.find(capital));
        const int turn = int(std::lround((d.innerAngle - d.outerAngle) / (15 * Degree)));
        return inner[size_t(((i - turn) % 24 + 24) % 24)];
    };
    while (under('V') != 'k') {
        d.press(showing(alberti::InnerRing), 0, 0, 0);
        d.release(15 * Degree);
        ASSERT_LT(++steps, 24);
    }
    std::string read;
    for (char c : note)
        read += outer.find(c) == std::string::npos ? c : under(c);
    EXPECT_EQ(read, "qlJkpidlJWxik");
    EXPECT_TRUE(AlbertiDisc::isWisdom(read));
    EXPECT_EQ(steps, 6); // a quarter turn
}
