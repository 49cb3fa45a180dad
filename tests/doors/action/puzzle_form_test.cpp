// The "Puzzle" dialog: its window and menu, the cut and scatter when shown,
// dragging and snapping, clamping at the edges, flights by Shift- and
// Ctrl-click, the reset, the preview, and a whole jigsaw solved by mouse.
#include "doors/action/puzzle_draw.h"
#include "doors/action/puzzle_form.h"
#include "support/door_test.h"
#include "support/testing.h"
#include "ui/application.h"
#include "ui/clock.h"
#include "base/random.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <vector>

using namespace doors;
using namespace doors::jigsaw;
using namespace ui;
using namespace testing_support;

namespace {

// Every test runs on a still clock, from a fixed seed and a table filled
// from it.
class PuzzleDialog : public DoorTest {
protected:
    PuzzleDialog() { SceneRandom().Fill(); }
};

TPoint DrawnAt(const TfrmPuzzle& f, int k)
{
    const TSprite* s = f.pool()->Sprite(k);
    return {s->DrawX, s->DrawY};
}

TPoint Home(const TfrmPuzzle& f, int k) { return f.game().home(k); }

// A point of the paint box where a click picks piece k (it is the topmost
// there), nearest the middle of its picture; none when it is covered.
std::optional<TPoint> HitPoint(const TfrmPuzzle& f, int k)
{
    const TSprite* s = f.pool()->Sprite(k);
    const int w = s->FrameWidth, h = s->FrameHeight;
    for (int r = 0; r < std::max(w, h); r += 3)
        for (int dy = -r; dy <= r; dy += 3)
            for (int dx = -r; dx <= r; dx += 3) {
                if (std::abs(dx) != r && std::abs(dy) != r)
                    continue;
                const TPoint p{s->DrawX + w / 2 + dx, s->DrawY + h / 2 + dy};
                if (p.X < 0 || p.Y < 0 || p.X >= f.PB1->Width() || p.Y >= f.PB1->Height())
                    continue;
                if (f.pool()->HitTest(p, -4) == k)
                    return p;
            }
    return std::nullopt;
}

// Drags piece k with the mouse so that its corner ends at `to`, in a few
// moves.
void Drag(TfrmPuzzle& f, int k, TPoint to)
{
    const std::optional<TPoint> p = HitPoint(f, k);
    ASSERT_TRUE(p) << "piece " << k << " cannot be picked";
    const TPoint from = DrawnAt(f, k);
    const TPoint end{p->X + to.X - from.X, p->Y + to.Y - from.Y};
    Press(f.PB1, p->X, p->Y);
    for (int i = 1; i <= 3; ++i)
        Move(f.PB1, p->X + (end.X - p->X) * i / 3, p->Y + (end.Y - p->Y) * i / 3);
    Release(f.PB1, end.X, end.Y);
}

// Counts the mouse presses that reach a widget.
class PressCounter : public QObject {
public:
    PressCounter(QWidget* w, int& presses) : w_(w), presses_(presses) { w->installEventFilter(this); }
    ~PressCounter() override { w_->removeEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress)
            ++presses_;
        return false;
    }

private:
    QWidget* w_;
    int& presses_;
};

void ModifiedClick(TfrmPuzzle& f, TPoint p, Qt::KeyboardModifiers mods)
{
    QTest::mousePress(f.PB1, Qt::LeftButton, mods, QPoint(p.X, p.Y));
    QTest::mouseRelease(f.PB1, Qt::LeftButton, mods, QPoint(p.X, p.Y));
}

std::vector<int> Order(const TfrmPuzzle& f) { return f.pool()->Order(); }

int Topmost(const TfrmPuzzle& f) { return f.pool()->Order().back(); }

// Some piece that can be picked, other than `but`, the topmost first.
int PickablePiece(const TfrmPuzzle& f, int but = 0)
{
    const std::vector<int> order = Order(f);
    for (auto k = order.rbegin(); k != order.rend(); ++k)
        if (*k != but && HitPoint(f, *k))
            return *k;
    return 0;
}

} // namespace

// ---------------------------------------------------------------------------
// The window

TEST_F(PuzzleDialog, WindowAndMenuAsDescribed)
{
    TfrmPuzzle f(nullptr);
    EXPECT_EQ(f.windowTitle(), "Zwirnel-Adventskalender 2014");
    const int top = f.MM1->ClientTop();
    EXPECT_GT(top, 0);
    EXPECT_EQ(f.size(), QSize(924, 634 + top));
    EXPECT_EQ(f.PB1->geometry(), QRect(0, top, 924, 634));
    EXPECT_EQ(f.M1->Caption(), "Ende");
    EXPECT_TRUE(f.M1->shortcuts().contains(QKeySequence(Qt::Key_Escape)));
    EXPECT_EQ(f.N12->Caption(), "Zurücksetzen");
    EXPECT_EQ(f.N10->Caption(), "Bild anzeigen");
    EXPECT_FALSE(f.N10->isEnabled());
    EXPECT_EQ(f.pool(), nullptr);
    EXPECT_EQ(f.Label2->pos(), QPoint(300, top + 31));
    EXPECT_EQ(f.Panel1->pos(), QPoint(8, top + 8));
    EXPECT_EQ(f.Panel1->width(), 240);
    EXPECT_EQ(f.Image2->pos(), QPoint(504, top + 16));

    ShowActive(&f);
    EXPECT_EQ(f.N10->Caption(), "&Bild anzeigen");
    EXPECT_TRUE(f.N10->isEnabled());
    EXPECT_FALSE(f.Label2->isVisible());
    EXPECT_FALSE(f.Panel1->isVisible());
    EXPECT_FALSE(f.Image2->isVisible());
    EXPECT_EQ(f.picture().Width(), 640);
    EXPECT_EQ(f.picture().Height(), 480);
    EXPECT_EQ(f.Panel1->height(), 180);
}

TEST_F(PuzzleDialog, ShowingCutsAndScatters48PiecesAroundTheBoard)
{
    TfrmPuzzle f(nullptr);
    ShowActive(&f);
    ASSERT_NE(f.pool(), nullptr);
    EXPECT_EQ(f.pool()->Count(), 48);
    EXPECT_EQ(f.depthCounter(), 48);
    // Depth -k: the last piece lowest, the first on top.
    std::vector<int> expected;
    for (int k = 48; k >= 1; --k)
        expected.push_back(k);
    EXPECT_EQ(Order(f), expected);
    for (int k = 1; k <= 48; ++k) {
        EXPECT_EQ(DrawnAt(f, k), f.game().start(k)) << k;
        EXPECT_EQ(f.pool()->UserValue(k), 0) << k;
        const TToon* t = f.album().FindToon(PieceToonName(k));
        ASSERT_NE(t, nullptr) << k;
        EXPECT_EQ(t->OffsetX, f.game().homeOffset(k).X) << k;
    }
    // The white board in its red frame, where no piece lies.
    const TCanvas& screen = f.PB1->Screen().Canvas;
    EXPECT_EQ(screen.Pixel(462, 317), clWhite);
    EXPECT_EQ(screen.Pixel(180, 317), clRed);
    EXPECT_EQ(screen.Pixel(743, 317), clRed);
    EXPECT_EQ(screen.Pixel(462, 110), clRed);
    EXPECT_EQ(screen.Pixel(462, 523), clRed);
    // The topmost piece shows its picture where it lies.
    const TSprite* top = f.pool()->Sprite(Topmost(f));
    const TToon* toon = f.view()->Toon(Topmost(f));
    const int cx = top->DrawX + toon->FrameWidth / 2, cy = top->DrawY + toon->FrameHeight / 2;
    EXPECT_EQ(screen.Pixel(cx, cy), toon->Frames[0]->Canvas.Pixel(cx - top->DrawX, cy - top->DrawY));
}

TEST_F(PuzzleDialog, APaintShowsTheSameScene)
{
    TfrmPuzzle f(nullptr);
    ShowActive(&f);
    const QImage before = f.PB1->Screen().Image().copy();
    f.PB1->Repaint();
    EXPECT_TRUE(f.PB1->Screen().Image() == before);
}

// ---------------------------------------------------------------------------
// Dragging

TEST_F(PuzzleDialog, ADropElevenPixelsFromHomeSnapsTwelveDoesNot)
{
    TfrmPuzzle f(nullptr);
    ShowActive(&f);
    const int k = PickablePiece(f);
    ASSERT_GT(k, 0);
    const TPoint home = Home(f, k);

    Drag(f, k, {home.X + 12, home.Y});
    EXPECT_FALSE(f.dragging());
    EXPECT_EQ(f.pool()->UserValue(k), 0);
    EXPECT_EQ(f.pool()->Position(k), (TPoint{home.X + 12, home.Y}));
    EXPECT_EQ(Topmost(f), k); // it stays on top
    EXPECT_EQ(f.pool()->Sprite(k)->Depth, 49);

    Drag(f, k, {home.X - 11, home.Y + 11});
    EXPECT_EQ(f.pool()->UserValue(k), 1);
    EXPECT_EQ(f.pool()->Position(k), home);
    EXPECT_EQ(DrawnAt(f, k), home);
    EXPECT_EQ(f.pool()->Sprite(k)->Depth, 0);
    // Placed pieces lie under the ones picked up, over the untouched ones.
    EXPECT_EQ(f.placedCount(), 1);

    // Picked up again and dropped elsewhere, it is no longer placed.
    Drag(f, k, {home.X, home.Y - 40});
    EXPECT_EQ(f.pool()->UserValue(k), 0);
    EXPECT_EQ(f.placedCount(), 0);
}

TEST_F(PuzzleDialog, ClicksOnEmptySpaceDoNothing)
{
    TfrmPuzzle f(nullptr);
    ShowActive(&f);
    const std::vector<int> order = Order(f);
    Click(f.PB1, 462, 317); // the middle of the empty board
    Move(f.PB1, 500, 300);
    EXPECT_FALSE(f.dragging());
    EXPECT_EQ(Order(f), order);
    EXPECT_EQ(f.depthCounter(), 48);
}

TEST_F(PuzzleDialog, DraggingPastTheEdgeStopsWithTheCentreOnTheEdge)
{
    TfrmPuzzle f(nullptr);
    ShowActive(&f);
    const int k = PickablePiece(f);
    ASSERT_GT(k, 0);
    const int hw = f.pool()->HalfWidth(k), hh = f.pool()->HalfHeight(k);
    const std::optional<TPoint> p = HitPoint(f, k);
    ASSERT_TRUE(p);
    const TPoint at = DrawnAt(f, k);
    const int gx = p->X - at.X, gy = p->Y - at.Y;
    Press(f.PB1, p->X, p->Y);
    struct Case {
        int x, y; // where the mouse goes, far beyond an edge
        TPoint expected;
    } cases[] = {
        {-400, 300, {-hw, 300 - gy}},
        {400, -500, {400 - gx, -hh}},
        {2000, 300, {924 - hw, 300 - gy}},
        {400, 1500, {400 - gx, 634 - hh}},
    };
    for (const Case& c : cases) {
        Move(f.PB1, c.x, c.y);
        EXPECT_EQ(f.pool()->Position(k), c.expected) << c.x << "," << c.y;
        EXPECT_EQ(DrawnAt(f, k), c.expected) << c.x << "," << c.y;
    }
    Release(f.PB1, 400, 1500);
    EXPECT_EQ(f.pool()->Position(k), (TPoint{400 - gx, 634 - hh}));
}

// ---------------------------------------------------------------------------
// Flights

TEST_F(PuzzleDialog, AShiftOrCtrlClickFliesThePieceHomeInAtLeastEightSteps)
{
    struct Case {
        Qt::KeyboardModifiers mods;
        int away;     // pixels beside home before the click
        int redraws;  // steps in groups of four, until the counter came to 1
    } cases[] = {
        {Qt::ShiftModifier, 13, 8},    // d 13: 8 steps at least
        {Qt::ControlModifier, 30, 8},  // d 30: 8 steps at least
        {Qt::ShiftModifier, 116, 12},  // d 116: 10 steps, 9 to the counter's 1, so three groups
    };
    for (const Case& c : cases) {
        TfrmPuzzle f(nullptr);
        ShowActive(&f);
        const int k = PickablePiece(f);
        ASSERT_GT(k, 0);
        const TPoint home = Home(f, k);
        Drag(f, k, {home.X + c.away, home.Y});
        ASSERT_EQ(f.pool()->UserValue(k), 0);
        const std::optional<TPoint> p = HitPoint(f, k);
        ASSERT_TRUE(p);
        const uint64_t before = clock.elapsedMs();
        ModifiedClick(f, *p, c.mods);
        EXPECT_EQ(clock.elapsedMs() - before, uint64_t(c.redraws * TfrmPuzzle::FlightStepMs)) << c.away;
        EXPECT_FALSE(f.flying());
        EXPECT_FALSE(f.dragging());
        EXPECT_EQ(f.pool()->Position(k), home) << c.away;
        EXPECT_EQ(DrawnAt(f, k), home) << c.away;
        EXPECT_EQ(f.pool()->UserValue(k), 1) << c.away;
        EXPECT_EQ(f.pool()->Sprite(k)->Depth, 0);
    }
}

TEST_F(PuzzleDialog, MouseInputDuringAFlightIsIgnoredButTheMenuRuns)
{
    TfrmPuzzle f(nullptr);
    ShowActive(&f);
    const int k = PickablePiece(f);
    const int other = PickablePiece(f, k);
    ASSERT_GT(k, 0);
    ASSERT_GT(other, 0);
    const std::optional<TPoint> p = HitPoint(f, k), q = HitPoint(f, other);
    ASSERT_TRUE(p && q);
    const int otherDepth = f.pool()->Sprite(other)->Depth;
    // A press on another piece and the reset, both waiting while the piece
    // flies; the press was posted first, so it has come when the reset runs.
    QCoreApplication::postEvent(f.PB1, new QMouseEvent(QEvent::MouseButtonPress, QPointF(q->X, q->Y),
                                                       f.PB1->mapToGlobal(QPointF(q->X, q->Y)), Qt::LeftButton,
                                                       Qt::LeftButton, Qt::NoModifier));
    int presses = 0;
    PressCounter counter(f.PB1, presses);
    struct {
        bool flying = false;
        int presses = 0, otherDepth = 0, depthCounter = 0;
        bool dragging = true;
    } beforeReset;
    QTimer::singleShot(0, &f, [&] {
        beforeReset = {f.flying(), presses, f.pool()->Sprite(other)->Depth, f.depthCounter(), f.dragging()};
        f.N12->trigger();
    });
    ModifiedClick(f, *p, Qt::ShiftModifier);
    ASSERT_TRUE(beforeReset.flying);
    ASSERT_EQ(beforeReset.presses, 2) << "the Shift-click and the press during the flight";
    // The press during the flight picked nothing up: the other piece kept its
    // depth, and the depth counter was raised by the flying piece alone.
    EXPECT_EQ(beforeReset.otherDepth, otherDepth);
    EXPECT_EQ(beforeReset.depthCounter, 49);
    EXPECT_FALSE(beforeReset.dragging);
    EXPECT_EQ(f.depthCounter(), 49);
    EXPECT_FALSE(f.dragging());
    // The reset put every piece back; the flight then ended at home.
    EXPECT_EQ(f.pool()->Position(k), Home(f, k));
    EXPECT_EQ(f.pool()->UserValue(k), 1);
    EXPECT_EQ(f.pool()->Position(other), f.game().start(other));
}

// ---------------------------------------------------------------------------
// The menu

TEST_F(PuzzleDialog, ResetPutsEveryPieceBackAndRestartsTheClock)
{
    TfrmPuzzle f(nullptr);
    ShowActive(&f);
    const int a = PickablePiece(f);
    Drag(f, a, Home(f, a));
    const int b = PickablePiece(f, a);
    Drag(f, b, {300, 300});
    ASSERT_EQ(f.placedCount(), 1);
    f.N10->trigger();
    ASSERT_TRUE(f.Panel1->isVisible());

    clock.Advance(90000);
    f.N12->trigger();
    EXPECT_EQ(f.placedCount(), 0);
    EXPECT_FALSE(f.Panel1->isVisible());
    EXPECT_EQ(f.N10->Caption(), "&Bild anzeigen");
    EXPECT_TRUE(f.N10->isEnabled());
    std::vector<int> expected;
    for (int k = 48; k >= 1; --k) {
        expected.push_back(k);
        EXPECT_EQ(DrawnAt(f, k), f.game().start(k)) << k;
        EXPECT_EQ(f.pool()->Sprite(k)->Depth, -k);
    }
    EXPECT_EQ(Order(f), expected);
}

TEST_F(PuzzleDialog, ThePreviewShowsAndHidesThePicture)
{
    TfrmPuzzle f(nullptr);
    ShowActive(&f);
    f.N10->trigger();
    EXPECT_TRUE(f.Panel1->isVisible());
    EXPECT_EQ(f.Panel1->size(), QSize(240, 180));
    EXPECT_EQ(f.N10->Caption(), "&Bild verstecken");
    EXPECT_EQ(f.Image1->Picture.Width(), 640);
    f.N10->trigger();
    EXPECT_FALSE(f.Panel1->isVisible());
    EXPECT_EQ(f.N10->Caption(), "&Bild anzeigen");
}

TEST_F(PuzzleDialog, EscapeEndsTheDoorWithCancel)
{
    TfrmPuzzle f(nullptr);
    const int result = RunModal(f, [&] {
        ShowActive(&f);
        Key(&f, Qt::Key_Escape);
    });
    EXPECT_EQ(result, mrCancel);
}

// ---------------------------------------------------------------------------
// Solving

TEST_F(PuzzleDialog, SolvedByDraggingEveryPieceHomeAndOneByShiftClick)
{
    TfrmPuzzle f(nullptr);
    bool flew = false;
    int steps = 0;
    const int result = RunModal(f, [&] {
        while (f.placedCount() < 48 && steps++ < 200) {
            // The topmost piece not yet placed that a click can pick.
            int k = 0;
            const std::vector<int> order = Order(f);
            for (auto o = order.rbegin(); o != order.rend() && !k; ++o)
                if (f.pool()->UserValue(*o) == 0 && HitPoint(f, *o))
                    k = *o;
            ASSERT_GT(k, 0) << "no piece can be picked";
            if (f.placedCount() == 47)
                clock.Advance(4 * 60000 + 12000);
            if (!flew) {
                ModifiedClick(f, *HitPoint(f, k), Qt::ShiftModifier);
                flew = true;
            } else {
                // Dropped a few pixels off: it snaps.
                const TPoint home = Home(f, k);
                Drag(f, k, {home.X + 5, home.Y - 7});
            }
            ASSERT_EQ(f.pool()->UserValue(k), 1) << k;
            ASSERT_EQ(f.pool()->Position(k), Home(f, k)) << k;
            if (f.placedCount() < 48) {
                ASSERT_EQ(f.ModalResult(), mrNone);
            }
        }
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_TRUE(flew);
    EXPECT_EQ(f.placedCount(), 48);
    EXPECT_EQ(f.Label2->Caption(), "Gratulation! Das Puzzle ist gelöst in 4 min 12 s");
    EXPECT_TRUE(f.Panel1->isVisibleTo(&f));
    EXPECT_FALSE(f.N10->isEnabled());
    // Every piece on its place: the board shows the picture.
    const TCanvas& screen = f.PB1->Screen().Canvas;
    int white = 0;
    for (int y = 112; y < 112 + 410; y += 7)
        for (int x = 182; x < 182 + 560; x += 7)
            white += screen.Pixel(x, y) == clWhite;
    EXPECT_LT(white, 20);
}
