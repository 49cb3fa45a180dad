// The "Warehouse" dialog: its window, the maze as drawn, the arrow keys, the
// clock with its two-minute renewal, and a walk to the exit.
#include "doors/action/labyrinth_form.h"
#include "labyrinth_solver.h"
#include "support/door_test.h"
#include "support/testing.h"
#include "ui/application.h"
#include "ui/clock.h"
#include "base/random.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace doors;
using namespace doors::maze;
using namespace ui;
using namespace testing_support;

namespace {

// Every test runs on a still clock from a fixed seed.
class LabyrinthDialog : public DoorTest {};

// The index is the direction number that Opening, RowStep and ColumnStep take, in the same east,
// north, west, south order as the sides checked in the drawing test, so kKeyOf[d] presses the
// arrow for direction d.
const Qt::Key kKeyOf[4] = {Qt::Key_Right, Qt::Key_Up, Qt::Key_Left, Qt::Key_Down}; // by direction

// The top left corner of a cell (row, column from 0) on the paint box.
TPoint Corner(const TfrmLabyrinth& f, int row, int col)
{
    // The geometry's left() and top() are given col + 1 and row + 1, so callers here count rows
    // and columns from 0 while the geometry counts from 1.
    const BoardGeometry g = f.geometry();
    return {g.left(col + 1), g.top(row + 1)};
}

// Coordinates are relative to the paint box pb, not the window: the frame's corner at (40, 49) is
// read here as At(f, 40, 49).
TColor At(const TfrmLabyrinth& f, int x, int y) { return f.pb->Screen().Canvas.Pixel(x, y); }

// A neighbour of the start that the player can step to, and its direction.
int OpenWayFromStart(const Labyrinth& m)
{
    // Directions are tried from 0 upwards and the first open one wins, so the result depends only
    // on the maze. When the start has no opening the result is -1, which callers either assert
    // against or must not use as an index.
    for (int d = 0; d < 4; ++d)
        if (m.cell(m.start.row, m.start.col) & Opening(d))
            return d;
    return -1;
}

} // namespace

TEST_F(LabyrinthDialog, WindowAsDescribed)
{
    TfrmLabyrinth f(nullptr);
    EXPECT_EQ(f.size(), QSize(793, 664));
    EXPECT_EQ(f.windowTitle(), "Zwirnel-Adventskalender 2014");
    EXPECT_EQ(f.Panel1->text(), "Warehouse-Labyrinth");
    EXPECT_EQ(f.Panel1->geometry(), QRect(0, 0, 793, 26));
    EXPECT_EQ(f.Panel3->geometry(), QRect(0, 26, 172, 638));
    EXPECT_EQ(f.Button1->text(), "Zurücksetzen");
    EXPECT_EQ(f.Button1->geometry(), QRect(24, 20, 129, 25));
    EXPECT_EQ(f.Label1->Caption(), "00:00");
    EXPECT_EQ(f.Label1->pos(), QPoint(62, 64));
    EXPECT_EQ(f.pb->size(), QSize(621, 638));
    // pb lies right of Panel3, which is 172 wide, and below Panel1, which is 26 high, so its
    // origin maps to (172, 26) in the window.
    EXPECT_EQ(f.pb->mapTo(&f, QPoint(0, 0)), QPoint(172, 26));
    // The clock tests advance in steps of 200 ms so that each step matches one tick.
    EXPECT_EQ(f.Timer1.Interval(), 200);
    EXPECT_TRUE(f.Timer1.Enabled());

    const std::vector<QString> lines = f.Memo1->Lines();
    const std::vector<QString> expected = {
        "Ein Wichtel hat sich bei ", "der Suche nach ", "Geschenken ganz ", "schlimm verlaufen.",
        "Nun steht er vor dem ", "fast unbezwingbaren ", "Warehouse-Labyrinth.", "Irgendwie muss er ",
        "zum blauen Ausgang.", "", "Aber Achtung!", "Nach zwei Minuten ", "oder einem Neustart ",
        "ändert sich das ", "Labyrinth. ", "So ist es eben im ", "Warehouse.", "",
        "Mit den vier Pfeiltasten ", "kannst Du seinen Weg ", "durch das Labyrinth ", "steuern.", ""};
    // The comparison is exact, so the trailing spaces and the empty lines count too.
    EXPECT_EQ(lines, expected);

    // No maze and nothing drawn before the dialog is shown.
    EXPECT_FALSE(f.game().ready);
}

TEST_F(LabyrinthDialog, ShowingMakesAMazeFromTheSeed)
{
    // The seed is read before the dialog exists, so replaying from it consumes the same random
    // draws that showing the dialog did.
    const uint32_t seed = RandSeed();
    TfrmLabyrinth f(nullptr);
    ShowActive(&f);
    ASSERT_TRUE(f.game().ready);
    SetRandSeed(seed);
    Labyrinth same;
    same.newMaze(Now());
    for (int r = 0; r < 30; ++r)
        for (int c = 0; c < 30; ++c)
            ASSERT_EQ(f.game().cell(r, c), same.cell(r, c)) << r << "," << c;
    EXPECT_EQ(f.game().start, same.start);
    EXPECT_EQ(f.game().exit, same.exit);
    // The test clock stands still, so the maze's startTime must equal now() exactly.
    EXPECT_EQ(f.game().startTime, clock.now());
}

TEST_F(LabyrinthDialog, DrawsEveryWallStartExitAndPlayer)
{
    TfrmLabyrinth f(nullptr);
    ShowActive(&f);
    const Labyrinth& m = f.game();
    // The frame and the margins of 40 and 49 pixels.
    EXPECT_EQ(At(f, 40, 49), clBlack);
    EXPECT_EQ(At(f, 39, 100), clWhite);
    EXPECT_EQ(At(f, 100, 48), clWhite);
    EXPECT_EQ(At(f, 40 + 540, 49 + 540), clBlack);
    EXPECT_EQ(At(f, 40 + 541, 300), clWhite);

    // Each side of each cell: black along its middle when closed, white
    // when open (no trail yet).
    for (int r = 0; r < 30; ++r)
        for (int c = 0; c < 30; ++c) {
            // Each side is probed at offset 9, half a cell. The east and south sides lie at offset
            // 18, on the line shared with the next cell.
            const TPoint p = Corner(f, r, c);
            const uint8_t v = m.cell(r, c);
            const struct {
                uint8_t bit;
                int x, y;
            } sides[] = {{East, p.X + 18, p.Y + 9}, {North, p.X + 9, p.Y}, {West, p.X, p.Y + 9}, {South, p.X + 9, p.Y + 18}};
            for (auto s : sides)
                ASSERT_EQ(At(f, s.x, s.y), (v & s.bit) ? clWhite : clBlack) << r << "," << c << " bit " << int(s.bit);
            // The inside of a cell stays white.
            if (!(TCell{r, c} == m.start) && !(TCell{r, c} == m.exit)) {
                ASSERT_EQ(At(f, p.X + 9, p.Y + 9), clWhite) << r << "," << c;
            }
        }

    // The start in red and the exit in blue: 14 x 14, inset by 2.
    for (auto [cell, colour] : {std::pair{m.exit, clBlue}, std::pair{m.start, clRed}}) {
        const TPoint p = Corner(f, cell.row, cell.col);
        // The square covers offsets 2 through 15, which is 14 pixels, so offsets 1 and 16 stay
        // white.
        EXPECT_EQ(At(f, p.X + 2, p.Y + 2), colour);
        EXPECT_EQ(At(f, p.X + 15, p.Y + 15), colour);
        EXPECT_EQ(At(f, p.X + 1, p.Y + 9), clWhite);
        EXPECT_EQ(At(f, p.X + 16, p.Y + 9), clWhite);
    }
    // The player: a maroon ring inside x + 5 .. x + 13 on the start cell.
    const TPoint p = Corner(f, m.start.row, m.start.col);
    EXPECT_EQ(At(f, p.X + 5, p.Y + 9), clMaroon);
    EXPECT_EQ(At(f, p.X + 13, p.Y + 9), clMaroon);
    EXPECT_EQ(At(f, p.X + 9, p.Y + 5), clMaroon);
    // The ring is drawn only between offsets 5 and 13, so the middle still shows the red start
    // square beneath it.
    EXPECT_EQ(At(f, p.X + 9, p.Y + 9), clRed); // no fill
}

TEST_F(LabyrinthDialog, ArrowKeysWalkAndLeaveAYellowTrail)
{
    TfrmLabyrinth f(nullptr);
    ShowActive(&f);
    const Labyrinth& m = f.game();
    const TCell start = m.start;
    const int d = OpenWayFromStart(m);
    ASSERT_GE(d, 0);
    const TCell a{start.row + RowStep[d], start.col + ColumnStep[d]};

    Key(&f, kKeyOf[d]);
    ASSERT_EQ(m.player, a);
    TPoint p = Corner(f, a.row, a.col);
    EXPECT_EQ(At(f, p.X + 9, p.Y + 2), clYellow);
    EXPECT_EQ(At(f, p.X + 9, p.Y + 9), clYellow); // inside the player's ring
    EXPECT_EQ(At(f, p.X + 5, p.Y + 9), clMaroon);

    // Straight back: the start is marked too, under its red square.
    Key(&f, kKeyOf[Opposite(d)]);
    EXPECT_EQ(m.player, start);
    p = Corner(f, start.row, start.col);
    // Offset 1 lies outside the red square, which starts at 2, so the yellow trail mark on the
    // start shows there.
    EXPECT_EQ(At(f, p.X + 1, p.Y + 9), clYellow);
    EXPECT_EQ(At(f, p.X + 3, p.Y + 3), clRed);
    p = Corner(f, a.row, a.col);
    // Stepping back onto the unmarked start marks the start and keeps the cell just left marked
    // yellow.
    EXPECT_EQ(At(f, p.X + 9, p.Y + 9), clYellow);

    // Keys towards closed sides do nothing.
    const QImage before = f.pb->Screen().Image().copy();
    for (int e = 0; e < 4; ++e)
        if (!(m.cell(start.row, start.col) & Opening(e))) {
            Key(&f, kKeyOf[e]);
            EXPECT_EQ(m.player, start);
        }
    EXPECT_EQ(f.pb->Screen().Image(), before);
    EXPECT_TRUE(messages.messages.empty());

    // The keys reach the maze whichever control has the focus.
    f.Button1->setFocus();
    // The events are processed so that the focus change takes effect before the key is sent to the
    // focused widget.
    Settle();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    Key(QApplication::focusWidget(), kKeyOf[d]);
    EXPECT_EQ(m.player, a);
}

TEST_F(LabyrinthDialog, TheClockCountsInMinutesAndSeconds)
{
    TfrmLabyrinth f(nullptr);
    ShowActive(&f);
    clock.Advance(200);
    EXPECT_EQ(f.Label1->Caption(), "00:00");
    clock.Advance(800);
    // 200 ms plus 800 ms makes 1000 ms, which shows as 00:01. Adding 74000 ms gives 75000 ms,
    // which is 1 minute 15 seconds.
    EXPECT_EQ(f.Label1->Caption(), "00:01");
    clock.Advance(74000);
    EXPECT_EQ(f.Label1->Caption(), "01:15");
}

TEST_F(LabyrinthDialog, TheMazeIsRenewedAtTheFirstTickAfterTwoMinutes)
{
    TfrmLabyrinth f(nullptr);
    ShowActive(&f);
    const double made = f.game().startTime;
    const int d = OpenWayFromStart(f.game());
    Key(&f, kKeyOf[d]);

    QString latest;
    // There are 600 ticks, up to exactly 120000 ms. The maze may not renew on any of them, because
    // the time is up only strictly after two minutes.
    for (int ms = 200; ms <= 120000; ms += 200) {
        clock.Advance(200);
        latest = f.Label1->Caption();
        ASSERT_EQ(f.game().startTime, made) << "renewed early, at " << ms << " ms";
    }
    EXPECT_EQ(latest, "02:00");
    EXPECT_FALSE(f.game().player == f.game().start) << "the walk is kept until the renewal";

    clock.Advance(200); // 120.2 s: a new maze
    EXPECT_EQ(f.game().startTime, clock.now());
    // On the tick that renews the maze the caption still shows the old time. It drops to 00:00
    // only on the next tick, 200 ms later.
    EXPECT_EQ(f.Label1->Caption(), "02:00");
    EXPECT_EQ(f.game().player, f.game().start);
    // Trail marks lie above the four opening bits, so a count of zero means no mark carried over.
    EXPECT_EQ(labyrinth_test::SurveyOf(f.game()).leftoverBits, 0) << "the trail went with the old maze";
    clock.Advance(200);
    EXPECT_EQ(f.Label1->Caption(), "00:00");
}

TEST_F(LabyrinthDialog, TheClockNeverShowsMoreThanTwoMinutes)
{
    TfrmLabyrinth f(nullptr);
    ShowActive(&f);
    int renewals = 0;
    double made = f.game().startTime;
    // That is 3005 ticks of 200 ms. A renewal comes every 601 ticks (120.2 s), so exactly 5 fall
    // inside the run.
    for (int tick = 0; tick < 5 * 601; ++tick) {
        clock.Advance(200);
        // The caption is always zero-padded "MM:SS" of the same length, so string order matches
        // time order.
        ASSERT_LE(f.Label1->Caption(), QString("02:00"));
        if (f.game().startTime != made) {
            ++renewals;
            made = f.game().startTime;
        }
    }
    EXPECT_EQ(renewals, 5); // every 601 ticks
}

TEST_F(LabyrinthDialog, ZuruecksetzenMakesANewMazeAndRestartsTheClock)
{
    TfrmLabyrinth f(nullptr);
    ShowActive(&f);
    Key(&f, kKeyOf[OpenWayFromStart(f.game())]);
    clock.Advance(30000);
    // The old maze is copied here because the reference returned by game() shows the new maze
    // after the click.
    const Labyrinth old = f.game();

    Click(f.Button1, 5, 5);
    const Labyrinth& m = f.game();
    EXPECT_EQ(m.startTime, clock.now());
    EXPECT_EQ(m.player, m.start);
    EXPECT_EQ(labyrinth_test::SurveyOf(m).leftoverBits, 0);
    bool differs = !(old.start == m.start) || !(old.exit == m.exit);
    for (int r = 0; r < 30; ++r)
        for (int c = 0; c < 30; ++c)
            differs = differs || old.cell(r, c) % 16 != m.cell(r, c);
    EXPECT_TRUE(differs);
    clock.Advance(1200);
    // The clock restarted at the click, so 1200 ms shows as 00:01.
    EXPECT_EQ(f.Label1->Caption(), "00:01");
}

TEST_F(LabyrinthDialog, TheCloseBoxGivesCancel)
{
    TfrmLabyrinth f(nullptr);
    // The callback runs inside the modal loop, and closing the window ends that loop.
    const int result = RunModal(f, [&] {
        QCloseEvent e;
        QCoreApplication::sendEvent(&f, &e);
    });
    EXPECT_EQ(result, mrCancel);
    EXPECT_FALSE(f.Timer1.Enabled());
}

TEST_F(LabyrinthDialog, WalkingToTheExitWithTheArrowKeysSolvesTheDoor)
{
    TfrmLabyrinth f(nullptr);
    size_t steps = 0;
    const int result = RunModal(f, [&] {
        ShowActive(&f);
        // The solver searches from the player's current cell. Right after showing, that cell is
        // the start.
        const std::vector<int> way = labyrinth_test::WayOut(f.game());
        ASSERT_FALSE(way.empty());
        for (int d : way) {
            ASSERT_EQ(f.ModalResult(), mrNone) << "ended early";
            Key(&f, kKeyOf[d]);
            // A way through a 900-cell maze has at most 899 steps, which at 100 ms each is 89.9 s.
            // That is below the 120.2 s renewal, so the maze cannot change mid-walk.
            clock.Advance(100); // a player's pace; the maze lasts
            ++steps;
        }
        EXPECT_EQ(steps, way.size());
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(f.game().player, f.game().exit);
    EXPECT_TRUE(messages.messages.empty());
}
