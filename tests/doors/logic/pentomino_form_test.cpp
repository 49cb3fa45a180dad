// The "Tannenbaum" dialog: its window, the drawing, picking by the colour on
// the screen, turning, mirroring, dragging, and the tree covered by mouse
// work until the timer ends the door.
#include "doors/logic/pentomino_form.h"
#include "pentomino_solver.h"
#include "support/door_test.h"
#include "support/testing.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace doors;
using namespace ui;
using namespace testing_support;
using pentomino_test::Placement;
using pentomino_test::Squares;

namespace {

using PentominoDialog = DoorTest;

// Reads the pixel that the paint box's screen canvas holds, so every colour check here tests what
// was actually drawn rather than only the game state.
TColor At(const TfrmPentomino& f, int x, int y) { return f.PB1->Screen().Canvas.Pixel(x, y); }
TColor At(const TfrmPentomino& f, TPoint p) { return At(f, p.X, p.Y); }

// Copies the first m vertices of the outline into a vector, so two outlines can be compared with
// == and printed on failure.
std::vector<TPoint> Vertices(const PentominoPiece& p) { return {p.vertices, p.vertices + p.m}; }

// The centre of a square of piece k that the screen shows in its colour.
std::optional<TPoint> Visible(const TfrmPentomino& f, int k)
{
    const Pentomino& g = f.game();
    const PentominoPiece& p = g.pieces[k];
    for (TPoint q : Squares(p)) {
        const TPoint c{Round(g.u * p.px) + g.u * (q.X + 1) + g.u / 2, Round(g.u * p.py) - g.u * (q.Y + 1) + g.u / 2};
        // A square counts only if it lies inside the paint box and the screen shows the piece's
        // own colour there. A square that is off the edge or covered by a later-drawn piece is
        // skipped, and the next one is tried.
        if (c.X >= 0 && c.Y >= 0 && c.X < f.PB1->Width() && c.Y < f.PB1->Height() && At(f, c) == p.colour)
            return c;
    }
    // Returned when every square is either hidden or off screen.
    return std::nullopt;
}

TPoint MustSee(const TfrmPentomino& f, int k)
{
    const std::optional<TPoint> at = Visible(f, k);
    // The failure is non-fatal, so the test goes on, and the click then falls back to (0, 0) in
    // the top left corner.
    EXPECT_TRUE(at.has_value()) << "piece " << k << " is hidden";
    return at.value_or(TPoint{});
}

void RightClick(TfrmPentomino& f, TPoint at, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    // Sends a real press and release through the widget, so the dialog's mouse handlers read the
    // modifiers exactly as they would for a player.
    QTest::mouseClick(f.PB1, Qt::RightButton, mods, QPoint(at.X, at.Y));
}

// Grabs piece k where it shows, drags it by whole units and, unless told
// to hold on, lets it go.
void Drag(TfrmPentomino& f, int k, double unitsRight, double unitsDown, bool release = true)
{
    const TPoint at = MustSee(f, k);
    const int u = f.game().u;
    // Offsets are truncated to whole pixels: at u = 26, half a unit moves 13 pixels and three
    // units move 78.
    const int x = at.X + int(unitsRight * u), y = at.Y + int(unitsDown * u);
    Press(f.PB1, at.X, at.Y);
    // An intermediate move halfway along, before the final one, so the piece passes through a
    // position between start and target.
    Move(f.PB1, (at.X + x) / 2, (at.Y + y) / 2);
    Move(f.PB1, x, y);
    // Without the release the button stays down and game().dragging stays true, which the
    // held-piece test relies on.
    if (release)
        Release(f.PB1, x, y);
}

// A placement of the solver made as a player makes it: mirror, turns,
// then a drag to the whole position.
void Place(TfrmPentomino& f, const Placement& p, bool release = true)
{
    // The mirror comes before the turns, matching the order in which the solver built the
    // orientation. Each click finds a visible square afresh, because every turn moves the outline.
    if (p.mirrored)
        RightClick(f, MustSee(f, p.piece), Qt::ControlModifier);
    for (int t = 0; t < p.turns; ++t)
        RightClick(f, MustSee(f, p.piece));
    const PentominoPiece& piece = f.game().pieces[p.piece];
    // The drag distance is the target position minus the current one, in units. For example, a
    // piece at (6, 3) headed for (20, 12) is dragged 14 right and 9 down.
    Drag(f, p.piece, p.px - piece.px, p.py - piece.py, release);
}

std::vector<Placement> Tiling(const TfrmPentomino& f)
{
    // Built from the dialog's own game and paint box size, so the solver's cells are the cells
    // that are drawn. count(1) stops at the first tiling.
    pentomino_test::Solver solver(f.game(), f.PB1->Width(), f.PB1->Height());
    EXPECT_GT(solver.count(1), 0);
    return solver.first();
}

} // namespace

TEST_F(PentominoDialog, WindowAsDescribed)
{
    TfrmPentomino f(nullptr);
    EXPECT_EQ(f.size(), QSize(932, 636));
    EXPECT_EQ(f.windowTitle(), "Zwirnel-Adventskalender 2014");
    EXPECT_EQ(f.Panel2->geometry(), QRect(0, 0, 1, 636));
    EXPECT_EQ(f.Panel5->geometry(), QRect(0, 0, 931, 544));
    EXPECT_EQ(f.Panel4->geometry(), QRect(0, 544, 931, 92));
    EXPECT_EQ(f.PB1->size(), QSize(929, 542));
    EXPECT_EQ(f.PB1->mapTo(&f, QPoint(0, 0)), QPoint(2, 1));
    EXPECT_EQ(f.Button1->text(), "Zurücksetzen");
    EXPECT_EQ(f.Button1->geometry(), QRect(16, 16, 121, 25));
    EXPECT_EQ(f.Label1->pos(), QPoint(152, 16));
    EXPECT_EQ(f.Label1->Caption(),
              "Zu jedem Weihnachtsfest gehört auch ein Tannenbaum. Der graue Umriss eines sehr schönen Baums soll "
              "mit bunten \nSpielsteinen, den Pentominos, lückenlos gefüllt werden.\nDazu werden die Teile mit der "
              "linken Maustaste bewegt. Ein Klick mit der rechten Maustaste dreht das Pentomino. \nEin rechter "
              "Mausklick bei Festhalten der Strg-Taste spiegelt den Baustein.");
    EXPECT_LE(f.Label1->width(), 741);
    EXPECT_EQ(f.Timer1.Interval(), 500);
    EXPECT_FALSE(f.Timer1.Enabled());
    // Before the dialog is shown, the unit is still the game's default of 28.
    EXPECT_EQ(f.game().u, 28);
    EXPECT_FALSE(f.game().dragging);
    EXPECT_FALSE(f.game().solved);
}

TEST_F(PentominoDialog, ShowingResetsAndDrawsGridTreeAndPieces)
{
    TfrmPentomino f(nullptr);
    ShowActive(&f);
    const Pentomino& g = f.game();
    // Showing the dialog fits the unit to the 542-pixel paint box height, which gives 26.
    EXPECT_EQ(g.u, 26);
    EXPECT_TRUE(f.Timer1.Enabled());
    EXPECT_FALSE(g.solved);

    // The grid in light grey every 26 pixels, right to the edges.
    for (int i = 0; 26 * i < 929; ++i)
        EXPECT_EQ(At(f, 26 * i, 530), Pentomino::OutlineColour) << i;
    // The last vertical grid line is at 35 * 26 = 910; the pixel just to its right is white board.
    EXPECT_EQ(At(f, 910, 0), Pentomino::OutlineColour);
    EXPECT_EQ(At(f, 911, 11), clWhite);
    // The tree: maroon cell borders filled with the outline colour.
    for (TPoint c : g.treeCells(929, 542)) {
        // The probe pixel of every tree cell still shows the outline colour, because nothing
        // covers the tree yet.
        EXPECT_EQ(At(f, g.probe(c)), Pentomino::OutlineColour);
        EXPECT_EQ(At(f, c.X * 26, c.Y * 26 + 13), clMaroon);
        EXPECT_EQ(At(f, c.X * 26 + 26, c.Y * 26 + 13), clMaroon);
    }
    // Cell (24, 4) is the row above the tip at (24, 5), so it lies outside the tree.
    EXPECT_EQ(At(f, 24 * 26 + 13, 4 * 26 + 13), clWhite); // above the tip
    // Every piece in its colour with a black edge.
    for (int k = 1; k <= 12; ++k) {
        ASSERT_TRUE(Visible(f, k).has_value()) << k;
        // The first vertex's screen point lies on the black edge of the outline.
        EXPECT_EQ(At(f, g.corner(k, 0)), clBlack) << k;
    }
}

TEST_F(PentominoDialog, APressOnAnEdgeTheGridOrTheTreeMovesNothing)
{
    TfrmPentomino f(nullptr);
    ShowActive(&f);
    const Pentomino& g = f.game();
    const TPoint edge = g.corner(5, 1);
    const TPoint tree = g.probe(g.treeCells(929, 542)[7]);
    // The four points are a black piece edge, the grid line at x = 858, a tree cell's probe, and
    // plain board. None of them shows a piece colour.
    const TPoint points[] = {edge, {26 * 33, 100}, tree, {900, 520}};
    ASSERT_EQ(At(f, edge), clBlack);
    for (TPoint p : points) {
        // A deep copy is taken, so the later comparison is against the drawing as it was before
        // the press.
        const QImage before = f.PB1->Screen().Image().copy();
        Press(f.PB1, p.X, p.Y);
        // A press on a colour that belongs to no piece still starts a drag, but with nothing
        // selected, so the drag and the release that follow must leave the image unchanged.
        EXPECT_EQ(g.selected, 0);
        EXPECT_TRUE(g.dragging);
        Move(f.PB1, p.X + 60, p.Y + 40);
        Release(f.PB1, p.X + 60, p.Y + 40);
        RightClick(f, p);
        EXPECT_FALSE(g.dragging);
        EXPECT_EQ(f.PB1->Screen().Image(), before) << p.X << "," << p.Y;
    }
}

TEST_F(PentominoDialog, RightClicksTurnAndCtrlRightClicksMirror)
{
    TfrmPentomino f(nullptr);
    ShowActive(&f);
    const int k = 7; // the F
    // A copy of the game that receives the same turn or mirror as each click, to predict the
    // vertices.
    Pentomino expected = f.game();
    // Only Ctrl on its own mirrors the piece. Ctrl with Shift, Ctrl with Alt, Shift alone and no
    // modifier all turn it.
    const struct {
        Qt::KeyboardModifiers mods;
        bool mirrors;
    } clicks[] = {
        {Qt::NoModifier, false},
        {Qt::ControlModifier, true},
        {Qt::ControlModifier | Qt::ShiftModifier, false},
        {Qt::ControlModifier | Qt::AltModifier, false},
        {Qt::ShiftModifier, false},
        {Qt::ControlModifier, true},
    };
    for (auto c : clicks) {
        RightClick(f, MustSee(f, k), c.mods);
        if (c.mirrors)
            expected.mirror(k);
        else
            expected.turn(k);
        ASSERT_EQ(Vertices(f.game().pieces[k]), Vertices(expected.pieces[k])) << int(c.mods);
        // The screen shows the new outline.
        ASSERT_TRUE(Visible(f, k).has_value());
        EXPECT_EQ(At(f, f.game().corner(k, 0)), clBlack);
    }
    // Turning and mirroring work in place: the position does not change.
    EXPECT_EQ(f.game().pieces[k].px, expected.pieces[k].px);
    EXPECT_FALSE(f.game().dragging);

    // A middle click only picks the piece.
    QTest::mouseClick(f.PB1, Qt::MiddleButton, Qt::ControlModifier, QPoint(MustSee(f, k).X, MustSee(f, k).Y));
    EXPECT_EQ(Vertices(f.game().pieces[k]), Vertices(expected.pieces[k]));
    EXPECT_EQ(f.game().order[11], k);

    // With the left button held as well, Ctrl and the right button turn.
    QTest::mousePress(f.PB1, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2)); // the background
    const TPoint at = MustSee(f, k);
    QTest::mousePress(f.PB1, Qt::RightButton, Qt::ControlModifier, QPoint(at.X, at.Y));
    expected.turn(k);
    EXPECT_EQ(Vertices(f.game().pieces[k]), Vertices(expected.pieces[k]));
    QTest::mouseRelease(f.PB1, Qt::RightButton, Qt::ControlModifier, QPoint(at.X, at.Y));
    QTest::mouseRelease(f.PB1, Qt::LeftButton, Qt::NoModifier, QPoint(at.X, at.Y));
}

TEST_F(PentominoDialog, APickedPieceIsDrawnOnTopOfTheOthers)
{
    TfrmPentomino f(nullptr);
    ShowActive(&f);
    const Pentomino& g = f.game();
    // The P (2) laid over the X (1): drawn later, it covers it.
    Drag(f, 2, -3, -1);
    ASSERT_EQ(g.pieces[2].px, 3);
    ASSERT_EQ(g.pieces[2].py, 2);
    // The centre of cell (3, 1) is at pixel (91, 39).
    const TPoint overlap{3 * 26 + 13, 1 * 26 + 13}; // cell (3, 1), in both
    ASSERT_EQ(At(f, overlap), g.pieces[2].colour);
    EXPECT_EQ(g.order[11], 2);
    // A right click on what shows of the X turns it and brings it up.
    const std::optional<TPoint> x = Visible(f, 1);
    ASSERT_TRUE(x.has_value());
    RightClick(f, *x);
    RightClick(f, MustSee(f, 1));
    RightClick(f, MustSee(f, 1));
    RightClick(f, MustSee(f, 1)); // four turns: its old shape, now on top
    EXPECT_EQ(g.order[11], 1);
    EXPECT_EQ(At(f, overlap), g.pieces[1].colour);
}

TEST_F(PentominoDialog, ADraggedPieceFollowsTheMouseAndSnapsHalvesToEven)
{
    TfrmPentomino f(nullptr);
    ShowActive(&f);
    const Pentomino& g = f.game();
    // The pick is made at the first visible square of the I, which starts at (1, 16).
    const TPoint at = MustSee(f, 10); // the I at (1, 16)
    Press(f.PB1, at.X, at.Y);
    // The mouse moves 10.5 units right and 7.5 units up, so px goes from 1 to 11.5 and py from 16
    // to 8.5.
    Move(f.PB1, at.X + 10 * 26 + 13, at.Y - 7 * 26 - 13);
    EXPECT_DOUBLE_EQ(g.pieces[10].px, 11.5);
    EXPECT_DOUBLE_EQ(g.pieces[10].py, 8.5);
    // Drawn where the mouse holds it, between the grid lines.
    EXPECT_EQ(At(f, at.X + 10 * 26 + 13, at.Y - 7 * 26 - 13), g.pieces[10].colour);
    EXPECT_EQ(At(f, g.corner(10, 0)), clBlack);
    // Round(26 * 11.5) = 299, and adding one unit for the vertex at x = 0 gives 325.
    EXPECT_EQ(g.corner(10, 0).X, Round(26 * 11.5) + 26);
    Release(f.PB1, at.X + 10 * 26 + 13, at.Y - 7 * 26 - 13);
    // On release, 11.5 rounds to 12 and 8.5 rounds to 8: halves go to even.
    EXPECT_EQ(g.pieces[10].px, 12);
    EXPECT_EQ(g.pieces[10].py, 8);
    EXPECT_FALSE(g.dragging);
    // Moves without a drag change nothing.
    Move(f.PB1, 100, 100, Qt::NoButton);
    EXPECT_EQ(g.pieces[10].px, 12);
}

TEST_F(PentominoDialog, ZuruecksetzenPutsEveryPieceBackAndRestartsTheTimer)
{
    TfrmPentomino f(nullptr);
    ShowActive(&f);
    // The drawing straight after showing, used later to compare against the drawing after reset.
    const QImage fresh = f.PB1->Screen().Image().copy();
    const Pentomino before = f.game();
    RightClick(f, MustSee(f, 3), Qt::ControlModifier);
    Drag(f, 3, 12, 4);
    Drag(f, 11, 5, -8);
    // The timer is switched off here so that the button is seen to switch it back on.
    f.Timer1.SetEnabled(false);

    Click(f.Button1, 5, 5);
    EXPECT_TRUE(f.Timer1.Enabled());
    for (int k = 1; k <= 12; ++k) {
        EXPECT_EQ(Vertices(f.game().pieces[k]), Vertices(before.pieces[k])) << k;
        EXPECT_EQ(f.game().pieces[k].px, before.pieces[k].px) << k;
        // Reset also restores the draw order to 1 to 12.
        EXPECT_EQ(f.game().order[k - 1], k);
    }
    EXPECT_EQ(f.PB1->Screen().Image(), fresh);
}

TEST_F(PentominoDialog, TheDoorDoesNotEndWhileAPieceIsHeld)
{
    TfrmPentomino f(nullptr);
    bool heldTickPassed = false;
    // The lambda runs inside the modal loop. RunModal returns the modal result that ended the
    // loop.
    const int result = RunModal(f, [&] {
        ShowActive(&f);
        const std::vector<Placement> tiling = Tiling(f);
        ASSERT_EQ(tiling.size(), 12u);
        // Places every piece but the last, each one released.
        for (size_t i = 0; i + 1 < tiling.size(); ++i)
            Place(f, tiling[i]);
        // One tick with a piece still missing leaves the door open.
        clock.Advance(500);
        ASSERT_EQ(f.ModalResult(), mrNone) << "a piece is still missing";
        // The last piece held in place, the button still down.
        Place(f, tiling.back(), false);
        ASSERT_TRUE(f.game().dragging);
        // solved is already true while the button is down: the covered test reads the drawing, and
        // the drawing already shows the tree covered.
        ASSERT_TRUE(f.game().solved) << "the drawing finds the tree covered";
        // Three ticks pass while a piece is held, and none of them ends the door.
        clock.Advance(1500);
        ASSERT_EQ(f.ModalResult(), mrNone);
        heldTickPassed = true;
        const TPoint at = MustSee(f, tiling.back().piece);
        Release(f.PB1, at.X, at.Y);
        EXPECT_EQ(f.ModalResult(), mrNone) << "the timer ends the door, not the drop";
        // The first tick after the drop ends the door with OK.
        clock.Advance(500);
    });
    EXPECT_TRUE(heldTickPassed);
    EXPECT_EQ(result, mrOk);
}

TEST_F(PentominoDialog, TheCloseBoxGivesCancel)
{
    TfrmPentomino f(nullptr);
    const int result = RunModal(f, [&] {
        QCloseEvent e;
        // Sends the close event that the window's close box would send.
        QCoreApplication::sendEvent(&f, &e);
    });
    EXPECT_EQ(result, mrCancel);
}

TEST_F(PentominoDialog, LayingTheSolversTilingWithTheMouseSolvesTheDoor)
{
    TfrmPentomino f(nullptr);
    const int result = RunModal(f, [&] {
        ShowActive(&f);
        for (const Placement& p : Tiling(f)) {
            Place(f, p);
            // Each snapped position equals the solver's whole position exactly.
            ASSERT_EQ(f.game().pieces[p.piece].px, p.px) << p.piece;
            ASSERT_EQ(f.game().pieces[p.piece].py, p.py) << p.piece;
        }
        EXPECT_TRUE(f.game().solved);
        // No tree probe shows the outline colour any more.
        for (TPoint c : f.game().treeCells(929, 542))
            EXPECT_NE(At(f, f.game().probe(c)), Pentomino::OutlineColour);
        EXPECT_EQ(f.ModalResult(), mrNone);
        // The win is seen only when the timer ticks.
        clock.Advance(500); // the next tick
    });
    EXPECT_EQ(result, mrOk);
    // The timer is off once the door has ended.
    EXPECT_FALSE(f.Timer1.Enabled());
    // The win shows no message box: the fixture recorded no messages.
    EXPECT_TRUE(messages.messages.empty());
}
