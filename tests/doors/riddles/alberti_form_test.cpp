// The door "Weisheit" as the player meets it: the window, taking hold of the
// rings with the mouse, dragging them round, and the answer.
#include "doors/riddles/alberti_form.h"
#include "support/door_test.h"
#include "support/testing.h"
#include "ui/application.h"

#include <QApplication>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace doors;
using namespace ui;
using namespace testing_support;

namespace {

constexpr double Degree = std::numbers::pi / 180;

// The pixel at angle a (clockwise from the top) and radius r of the disc.
QPoint onDisc(const TfrmAlberti& f, double a, double r)
{
    const AlbertiGeometry g = f.geometry();
    return {g.cx + int(std::lround(std::sin(a) * r)), g.cy - int(std::lround(std::cos(a) * r))};
}

// Drags from angle `from` to angle `to` at radius r in steps of at most 5
// degrees, as a hand would.
void drag(TfrmAlberti& f, double from, double to, double r)
{
    QPoint p = onDisc(f, from, r);
    Press(f.Pbox1, p.x(), p.y());
    const int steps = int(std::ceil(std::abs(to - from) / (5 * Degree)));
    for (int i = 1; i <= steps; ++i) {
        p = onDisc(f, from + (to - from) * i / steps, r);
        Move(f.Pbox1, p.x(), p.y());
    }
    Release(f.Pbox1, p.x(), p.y());
}

// The riddle text's lines as the window shows them.
QStringList riddleLines(const TfrmAlberti& f) { return f.Label1->Caption().split('\n'); }

// The letter of the inner ring that stands under the outer ring's letter
// `capital`, the rings resting as the disc shows them now; a sign that is
// not on the outer ring stays as it is.
char under(const TfrmAlberti& f, char capital)
{
    const std::string outer = alberti::OuterLetters, inner = alberti::InnerLetters;
    const size_t i = outer.find(capital);
    if (i == std::string::npos)
        return capital;
    const int turned = int(std::lround((f.disc().innerAngle - f.disc().outerAngle) / (15 * Degree)));
    return inner[size_t(((int(i) - turned) % 24 + 24) % 24)];
}

// The note on the riddle's seventh line, read on the disc as it stands.
std::string readNote(const TfrmAlberti& f)
{
    std::string read;
    for (char c : riddleLines(f)[6].trimmed().toStdString())
        read += under(f, c);
    return read;
}

using AlbertiDialog = DoorTest;

} // namespace

TEST_F(AlbertiDialog, WindowAsDescribed)
{
    TfrmAlberti f(nullptr);
    EXPECT_EQ(f.size(), QSize(710, 389));
    EXPECT_EQ(f.Pbox1->geometry(), QRect(0, 8, 369, 377));
    EXPECT_EQ(f.Label1->geometry(), QRect(376, 24, 316, 176));
    EXPECT_EQ(f.Label2->Caption(), "Weisheit");
    EXPECT_EQ(f.Memo1->geometry(), QRect(376, 248, 313, 65));
    EXPECT_EQ(f.Button1->text(), "Kontrolle");
    EXPECT_EQ(f.Button1->geometry(), QRect(608, 328, 75, 25));
    EXPECT_TRUE(f.Button1->isDefault());
    EXPECT_EQ(f.Button2->text(), "Zurücksetzen");
    EXPECT_EQ(f.Button2->geometry(), QRect(384, 328, 113, 25));
    const QStringList lines = f.Label1->Caption().split('\n');
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[0], "Auch in diesem Jahr verwendet der ");
    EXPECT_EQ(lines[3], "Irgendwie ist dieses Mal aber alles ganz anders.");
    EXPECT_EQ(lines[6], "     ITJVAEBTJWXEV");
    EXPECT_EQ(lines[10], "der Maus gedreht werden.");
    EXPECT_TRUE(f.Memo1->Text().empty());
}

TEST_F(AlbertiDialog, OnlyTheFreeAreaOfARingStartsATurn)
{
    TfrmAlberti f(nullptr);
    f.show();
    Settle();
    const AlbertiGeometry g = f.geometry();
    const TCanvas& screen = f.Pbox1->Canvas();
    // A pixel of each part of the disc, found on the screen: between two
    // letters in each ring, on a letter, on a dividing line, in the core and
    // on the hub.
    const auto find = [&](auto wanted) {
        for (int r = 20; r < g.r1; ++r)
            for (int a = 0; a < 360; ++a) {
                const QPoint p = onDisc(f, a * Degree, r);
                if (wanted(screen.Pixel(p.x(), p.y()), r))
                    return p;
            }
        return QPoint(-1, -1);
    };
    struct Case {
        const char* what;
        QPoint at;
        AlbertiDisc::Drag drag;
    } cases[] = {
        {"outer ring", find([&](TColor c, int r) { return r > g.r2 + 5 && c == alberti::OuterRing; }),
         AlbertiDisc::Outer},
        {"inner ring", find([&](TColor c, int r) { return r > g.r0 + 5 && r < g.r2 - 5 && c == alberti::InnerRing; }),
         AlbertiDisc::Inner},
        {"an outer letter", find([&](TColor c, int r) { return r > g.r2 + 5 && c == clBlack; }), AlbertiDisc::None},
        {"an inner letter", find([&](TColor c, int r) { return r < g.r2 - 5 && r > g.r0 && c == clBlack; }),
         AlbertiDisc::None},
        {"a dividing line", onDisc(f, 0, (g.r1 + g.r2) / 2), AlbertiDisc::None},
        {"the core", onDisc(f, 0, 40), AlbertiDisc::None},
        {"the hub", QPoint(g.cx, g.cy), AlbertiDisc::None},
    };
    EXPECT_EQ(screen.Pixel(cases[4].at.x(), cases[4].at.y()), clMaroon);
    for (const Case& c : cases) {
        ASSERT_GE(c.at.x(), 0) << c.what;
        Press(f.Pbox1, c.at.x(), c.at.y());
        EXPECT_EQ(f.disc().drag, c.drag) << c.what;
        Release(f.Pbox1, c.at.x(), c.at.y());
        EXPECT_EQ(f.disc().drag, AlbertiDisc::None);
    }
}

TEST_F(AlbertiDialog, DraggedRingsComeToRestOnTheirSigns)
{
    TfrmAlberti f(nullptr);
    f.show();
    Settle();
    const AlbertiGeometry g = f.geometry();
    // The outer ring from 100 degrees to 143 (43 past: rests at 45), through
    // a ring area clear of letters (just inside the rim).
    drag(f, 100 * Degree, 143 * Degree, g.r1 - 4);
    EXPECT_NEAR(f.disc().outerAngle / Degree, 45, 1e-9);
    // The inner ring across the left side of the disc (where the mouse angle
    // wraps), from 250 to 300 degrees: 50 degrees, rests at 45.
    drag(f, 250 * Degree, 300 * Degree, g.r0 + 4);
    EXPECT_NEAR(f.disc().innerAngle / Degree, 45, 1e-9);
    EXPECT_NEAR(f.disc().outerAngle / Degree, 45, 1e-9);
    // The picture turned with them: the dividing line of the outer ring now
    // lies at 45 degrees.
    const QPoint line = onDisc(f, 45 * Degree, (g.r1 + g.r2) / 2);
    EXPECT_EQ(f.Pbox1->Canvas().Pixel(line.x(), line.y()), clMaroon);
    // "Zurücksetzen" turns both back.
    Click(f.Button2, 5, 5);
    EXPECT_EQ(f.disc().outerAngle, 0);
    EXPECT_EQ(f.disc().innerAngle, 0);
}

TEST_F(AlbertiDialog, AWrongAnswerIsToldAndTheDoorStaysOpen)
{
    TfrmAlberti f(nullptr);
    ShowActive(&f);
    f.Memo1->setFocus();
    QTest::keyClicks(f.Memo1, "QLJK PIDLJWXIK");
    Click(f.Button1, 5, 5);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0], "Das ist keine Weisheit!");
    EXPECT_EQ(f.ModalResult(), mrNone);
    EXPECT_EQ(f.Memo1->Text(), "QLJK PIDLJWXIK");
    // Enter in the memo breaks the line: the answer with a line break is wrong.
    f.Memo1->clear();
    QTest::keyClicks(f.Memo1, "QLJKPIDLJWXIK");
    Key(f.Memo1, Qt::Key_Return);
    Click(f.Button1, 5, 5);
    EXPECT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(f.ModalResult(), mrNone);
}

TEST_F(AlbertiDialog, TheCloseBoxGivesUpSilently)
{
    TfrmAlberti f(nullptr);
    const int result = RunModal(f, [&] { f.close(); });
    EXPECT_EQ(result, mrCancel);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(AlbertiDialog, TheNoteReadOnTheTurnedDiscOpensTheDoor)
{
    // The player reads the hint below the note ("k unter V"), turns the
    // inner ring with the mouse until that small letter stands under that
    // capital, reads the note on the disc, types what it says and presses
    // "Kontrolle".
    TfrmAlberti f(nullptr);
    std::string typed;
    const int result = RunModal(f, [&] {
        Settle(); // the disc is on the screen
        const QStringList hint = riddleLines(f)[7].trimmed().split(' ');
        ASSERT_GE(hint.size(), 3);
        const char small = hint[hint.size() - 3].toStdString()[0], capital = hint.back().toStdString()[0];
        const std::string unturned = readNote(f);
        // The ring's turn that brings `small` under `capital`, the short way.
        const int steps = int(std::string(alberti::OuterLetters).find(capital)) -
                          int(std::string(alberti::InnerLetters).find(small));
        const int turn = ((steps % 24 + 36) % 24 - 12) * 15;
        const AlbertiGeometry g = f.geometry();
        drag(f, 10 * Degree, (10 + turn) * Degree, g.r0 + 4);
        ASSERT_EQ(under(f, capital), small);
        typed = readNote(f);
        EXPECT_NE(typed, unturned) << "the turn changes what the note says";
        f.Memo1->setFocus();
        QTest::keyClicks(f.Memo1, QString::fromStdString(typed));
        Click(f.Button1, 5, 5);
    });
    EXPECT_EQ(result, mrOk) << "typed " << typed;
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(AlbertiDialog, EnterPressesKontrolleWhenTheMemoIsNotFocused)
{
    TfrmAlberti f(nullptr);
    const int result = RunModal(f, [&] {
        f.Memo1->setPlainText("BQCORXJBYQISX");
        f.Button2->setFocus();
        Key(f.Button2, Qt::Key_Return);
    });
    EXPECT_EQ(result, mrOk);
}
