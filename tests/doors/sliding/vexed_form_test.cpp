#include "doors/sliding/vexed_form.h"
#include "support/door_test.h"
#include "support/testing.h"
#include "ui/pictures.h"

#include <gtest/gtest.h>

using namespace doors;
using namespace ui;
using namespace testing_support;

namespace {

QPoint centre(const TfrmVexed& f, int c, int r)
{
    const BoardGeometry g = f.geometry();
    return {g.left(c) + 32, g.top(r) + 32};
}

// One move as a player makes it: press on the gift, move one column, let go.
void playMove(TfrmVexed& f, int c, int r, int step)
{
    const QPoint from = centre(f, c, r), to = centre(f, c + step, r);
    Press(f.Pbox1, from.x(), from.y());
    Move(f.Pbox1, to.x(), to.y());
    Release(f.Pbox1, to.x(), to.y());
}

using VexedDialog = DoorTest;

} // namespace

TEST_F(VexedDialog, WindowAsDescribed)
{
    TfrmVexed f(nullptr);
    EXPECT_EQ(f.size(), QSize(977, 627));
    EXPECT_EQ(f.Button1->text(), "Zurücksetzen");
    EXPECT_EQ(f.Button1->geometry(), QRect(28, 32, 137, 25));
    EXPECT_EQ(f.Pbox1->geometry(), QRect(193, 0, 784, 627));
    const auto lines = f.Memo1->Lines();
    ASSERT_EQ(lines.size(), 24u);
    EXPECT_EQ(lines[3], "\"teleportiert\" die ");
    EXPECT_EQ(lines[12], "");
    EXPECT_EQ(lines[15], "ist ein \"Kind\" sehr traurig.");
    EXPECT_EQ(lines[23], "befindet.");
    EXPECT_EQ(f.geometry().x0, 72);
    EXPECT_EQ(f.geometry().y0, 25);
}

TEST_F(VexedDialog, DrawsWallsGiftsAndLabelsButNotTheTopRow)
{
    TfrmVexed f(nullptr);
    f.show();
    Settle();
    const TCanvas& s = f.Pbox1->Canvas();
    const BoardGeometry g = f.geometry();
    // Row 1 is never drawn.
    EXPECT_EQ(s.Pixel(g.left(3) + 20, g.top(1) + 20), clWhite);
    // A wall shows the ice tile one pixel in from its corner, inside the grid line.
    EXPECT_EQ(s.Pixel(g.left(1), g.top(2) + 10), clBlack);
    EXPECT_EQ(s.Pixel(g.left(1) + 1 + 20, g.top(2) + 1 + 20), f.Image1->Picture.Canvas.Pixel(20, 20));
    // The yellow gift "Rimke" at (4, 3) with black text on yellow.
    EXPECT_EQ(s.Pixel(g.left(4) + 5, g.top(3) + 5), clYellow);
    int ink = 0;
    for (int y = g.top(3) + 24; y < g.top(3) + 40; ++y)
        for (int x = g.left(4) + 4; x < g.left(4) + 60; ++x)
            ink += s.Pixel(x, y) != clYellow;
    EXPECT_GT(ink, 20);
    // Neighbouring cells share their border line.
    EXPECT_EQ(s.Pixel(g.left(3) + 64, g.top(3) + 30), clBlack);
}

TEST_F(VexedDialog, PressOnAWallOrEmptyCellStartsNothing)
{
    TfrmVexed f(nullptr);
    f.show();
    for (auto [c, r] : {std::pair{1, 3}, {2, 3}, {5, 5}}) {
        const QPoint p = centre(f, c, r), q = centre(f, c + 1, r);
        Press(f.Pbox1, p.x(), p.y());
        EXPECT_FALSE(f.board().dragging);
        Move(f.Pbox1, q.x(), q.y());
        Release(f.Pbox1, q.x(), q.y());
    }
    Vexed fresh;
    fresh.load(LevelText("Geschenke", LoadLines("vexed")));
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 8; ++r)
            EXPECT_EQ(f.board().cell(c, r), fresh.cell(c, r));
}

TEST_F(VexedDialog, FallsWaitFiftyMillisecondsPerRowAndVanishingPausesBriefly)
{
    TfrmVexed f(nullptr);
    f.show();
    Settle();
    // First stored move: the b at (5, 7) moves right into the gap; nothing falls.
    playMove(f, 5, 7, 1);
    EXPECT_EQ(clock.sleptMs(), 0u);
    // Second: the c at (9, 3) is moved left over the hole at (8, 4); with the
    // pointer over an empty cell above an empty one it is let go, falls three
    // rows and lands beside the other c: the pair vanishes.
    playMove(f, 9, 3, -1);
    EXPECT_EQ(f.board().cell(8, 6), ' ');
    EXPECT_EQ(f.board().cell(7, 6), ' ');
    // Three falls of 50 ms, then 2 x 32 squares with a pause of 0.2 ms each.
    EXPECT_EQ(clock.sleptMs(), 150u + 12u);
    EXPECT_EQ(clock.sleeps(), 3u + 64u);
}

TEST_F(VexedDialog, AGiftLetGoOneColumnAwayIsDrawnWhereItLands)
{
    // Pressed on the b at (5, 7) and released over the gap at (6, 7) with no
    // move in between: nothing falls or vanishes, and yet the screen shows
    // the gift in its new place and the old one empty.
    TfrmVexed f(nullptr);
    f.show();
    Settle();
    const QPoint from = centre(f, 5, 7), to = centre(f, 6, 7);
    Press(f.Pbox1, from.x(), from.y());
    Release(f.Pbox1, to.x(), to.y());
    ASSERT_EQ(f.board().cell(6, 7), 'b');
    const TCanvas& s = f.Pbox1->Canvas();
    EXPECT_EQ(s.Pixel(to.x() + 20, to.y() + 20), TfrmVexed::Look('b').colour);
    EXPECT_EQ(s.Pixel(from.x() + 20, from.y() + 20), clWhite);
}

TEST_F(VexedDialog, ResetRestoresTheLevel)
{
    TfrmVexed f(nullptr);
    f.show();
    playMove(f, 5, 7, 1);
    ASSERT_EQ(f.board().cell(6, 7), 'b');
    Click(f.Button1, 5, 5);
    EXPECT_EQ(f.board().cell(5, 7), 'b');
    EXPECT_EQ(f.board().cell(6, 7), ' ');
}

TEST_F(VexedDialog, PlayingTheStoredMovesWithTheMouseSolvesTheDoor)
{
    const std::string line = LoadLines("vexed")[10];
    TfrmVexed f(nullptr);
    const int result = RunModal(f, [&] {
        for (size_t i = 0; i + 2 < line.size(); i += 3) {
            ASSERT_TRUE(f.board().anyGift()) << "cleared before move " << i / 3 + 1;
            ASSERT_EQ(f.ModalResult(), mrNone);
            playMove(f, line[i] - '0', line[i + 1] - '0', line[i + 2] == 'l' ? -1 : 1);
        }
        EXPECT_FALSE(f.board().anyGift());
    });
    EXPECT_EQ(result, mrOk);
}

TEST_F(VexedDialog, InputWhileTheSolvedDoorLetsEventsRunIsDropped)
{
    // "Zurücksetzen" clicked while the last move is still at work: the solved
    // door lets pending events run before it closes, and the click that comes
    // in then must not load the level again behind it.
    const std::string line = LoadLines("vexed")[10];
    TfrmVexed f(nullptr);
    const int result = RunModal(f, [&] {
        const size_t last = line.size() / 3 * 3 - 3;
        for (size_t i = 0; i < last; i += 3)
            playMove(f, line[i] - '0', line[i + 1] - '0', line[i + 2] == 'l' ? -1 : 1);
        ASSERT_TRUE(f.board().anyGift());
        const QPoint button(5, 5);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            QCoreApplication::postEvent(f.Button1,
                                        new QMouseEvent(type, button, f.Button1->mapToGlobal(button), Qt::LeftButton,
                                                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                                        Qt::NoModifier));
        playMove(f, line[last] - '0', line[last + 1] - '0', line[last + 2] == 'l' ? -1 : 1);
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_FALSE(f.board().anyGift());
}
