#include "doors/sliding/parken_form.h"
#include "parken_solver.h"
#include "support/testing.h"
#include "ui/application.h"

#include <gtest/gtest.h>

using namespace doors;
using namespace ui;
using namespace testing_support;

namespace {

QPoint centreOf(const TfrmParken& f, const Tvehicle& v)
{
    const TPoint p = f.geometry().centre(v);
    return {p.X, p.Y};
}

// Where the pointer goes for the vehicle's top-left cell to be (col, row).
QPoint pointFor(const TfrmParken& f, const Tvehicle& v, int col, int row)
{
    const TRect r = f.geometry().rect(v);
    return {f.geometry().board.left(col) + r.Width() / 2, f.geometry().board.top(row) + r.Height() / 2};
}

// The screen image of a paint box, to compare whole pictures.
QImage screenOf(TPaintBox* box) { return box->Screen().Image().copy(); }

// A drag as a player makes it: press on the vehicle, then the pointer (which
// the door put on the vehicle's centre) moves in small steps to where the
// vehicle should go.
void drag(TfrmParken& f, int n, int col, int row)
{
    const Tvehicle& v = f.game().current.vehicle(n);
    const TRect r = f.geometry().rect(v);
    const QPoint grip(r.Left + 10, r.Top + 10);
    Press(f.PB1, grip.x(), grip.y());
    QPoint p = centreOf(f, v);
    const QPoint to = pointFor(f, v, col, row);
    while (p != to) {
        const int dx = std::clamp(to.x() - p.x(), -10, 10), dy = std::clamp(to.y() - p.y(), -10, 10);
        p += QPoint(dx, dy);
        Move(f.PB1, p.x(), p.y());
    }
}

} // namespace

TEST(TfrmParken, WindowAsDescribed)
{
    TfrmParken f(nullptr);
    EXPECT_EQ(f.size(), QSize(815, 587));
    EXPECT_EQ(f.Panel2->geometry(), QRect(0, 0, 815, 26));
    EXPECT_EQ(f.Panel2->text(), "Parkhaus");
    EXPECT_EQ(f.Panel1->geometry(), QRect(0, 26, 208, 561));
    EXPECT_EQ(f.Button1->text(), "Zurücksetzen");
    EXPECT_EQ(f.Button1->geometry(), QRect(24, 16, 161, 25));
    EXPECT_EQ(f.Memo1->geometry(), QRect(16, 56, 177, 217));
    const auto lines = f.Memo1->Lines();
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[0], "Am Nordpol herrscht ");
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(lines[13], "werden.");
    EXPECT_EQ(f.PB1->geometry(), QRect(248, 64, 480, 480));
    EXPECT_FALSE(f.ready());
    EXPECT_FALSE(f.Label2->isVisibleTo(&f));
}

TEST(TfrmParken, ShowingLoadsLehrling6ThroughTheHiddenSelectors)
{
    TfrmParken f(nullptr);
    f.show();
    Settle();
    EXPECT_TRUE(f.ready());
    ASSERT_EQ(f.C1.Items.size(), 5u);
    EXPECT_EQ(f.C1.ItemIndex, 2);
    EXPECT_EQ(f.C1.Items[2], "Lehrling");
    ASSERT_EQ(f.LB1.Items.size(), 10u);
    EXPECT_EQ(f.LB1.ItemIndex, 5);
    EXPECT_EQ(f.LB1.Items[5], "24 Lehrling-6");
    EXPECT_EQ(f.game().caseNumber, 24);
    EXPECT_EQ(f.game().current.name, "Lehrling-6");
    // The exit sign beside row 3, over the frame.
    EXPECT_TRUE(f.Label2->isVisible());
    EXPECT_EQ(f.Label2->geometry(), QRect(728, 229, 76, 76));
    EXPECT_EQ(f.Label2->text(), "Ausfahrt");
    // Choosing another level through the selectors loads it.
    f.C1.ItemIndex = 0;
    f.C1C();
    ASSERT_EQ(f.LB1.Items.size(), 8u);
    f.LB1.ItemIndex = 0;
    f.LB1C();
    EXPECT_EQ(f.game().current.name, "Anfänger-1");
}

TEST(TfrmParken, DrawsTheFrameTheCellsAndTheVehicles)
{
    TfrmParken f(nullptr);
    f.show();
    Settle();
    const TCanvas& w = f.Surface->Canvas();
    // Two black frames, 4 pixels apart, white between them.
    for (const auto& [x, y] : {std::pair{239, 55}, {739, 300}, {400, 555}, {243, 59}, {735, 100}, {500, 551}})
        EXPECT_EQ(w.Pixel(x, y), clBlack) << x << "," << y;
    for (const auto& [x, y] : {std::pair{241, 57}, {237, 300}, {745, 100}, {400, 553}})
        EXPECT_EQ(w.Pixel(x, y), clWhite) << x << "," << y;

    const TCanvas& s = f.PB1->Canvas();
    const TCase& c = f.game().current;
    const ParkGeometry& g = f.geometry();
    // The empty cell (1, 4) in the panel colour, with white gaps around it.
    EXPECT_EQ(s.Pixel(5, 245), clPanel);
    EXPECT_EQ(s.Pixel(80, 320), clPanel);
    EXPECT_EQ(s.Pixel(82, 260), clWhite);
    EXPECT_EQ(s.Pixel(20, 243), clWhite);
    // The red car: a rounded rectangle with a black outline, red inside, its
    // corners in the panel colour.
    const TRect r = g.rect(c.vehicle(8));
    EXPECT_EQ(s.Pixel(r.Left + 78, r.Top + 38), clRed);
    EXPECT_EQ(s.Pixel(r.Left, r.Top + 38), clBlack);
    EXPECT_EQ(s.Pixel(r.Left + 78, r.Top), clBlack);
    EXPECT_EQ(s.Pixel(r.Left, r.Top), clPanel);
    // A maroon-free, named colour: the light purple car 7 standing in column 3.
    const TRect p = g.rect(c.vehicle(7));
    EXPECT_EQ(s.Pixel(p.Left + 38, p.Top + 118), RGB(201, 169, 191));
}

TEST(TfrmParken, PictureOfAVehicle)
{
    Tvehicle v;
    v.colour = RGB(84, 207, 142);
    TBitmap pic;
    TfrmParken::makeimage(v, 156, 76, pic);
    ASSERT_EQ(pic.Width(), 156);
    ASSERT_EQ(pic.Height(), 76);
    EXPECT_EQ(pic.Canvas.Pixel(78, 1), v.colour);
    EXPECT_EQ(pic.Canvas.Pixel(78, 38), v.colour);
    EXPECT_EQ(pic.Canvas.Pixel(78, 0), clBlack);
    EXPECT_EQ(pic.Canvas.Pixel(0, 38), clBlack);
    EXPECT_EQ(pic.Canvas.Pixel(154, 38), clBlack);
    // The last column and row stay in the panel colour, as do the corners.
    EXPECT_EQ(pic.Canvas.Pixel(155, 38), clPanel);
    EXPECT_EQ(pic.Canvas.Pixel(78, 75), clPanel);
    EXPECT_EQ(pic.Canvas.Pixel(1, 1), clPanel);
}

TEST(TfrmParken, PickingUpPutsThePointerOnTheVehiclesCentre)
{
    TfrmParken f(nullptr);
    ShowActive(&f);
    const TRect r = f.geometry().rect(f.game().current.vehicle(8));
    const Tvehicle& v = f.game().current.vehicle(8);
    Press(f.PB1, r.Left + 3, r.Top + 70);
    EXPECT_TRUE(f.game().dragging);
    const TPoint pointer = f.PB1->CursorPos();
    EXPECT_EQ(pointer.X, 323);
    EXPECT_EQ(pointer.Y, 203);
    // The pointer's own move to the centre moves nothing.
    Settle();
    EXPECT_EQ(v.col, 4);
    Release(f.PB1, 323, 203);
}

namespace {
// A pointer that no program can move, as on Wayland: it is where the player
// holds it.
class StuckPointer : public ScreenPointer {
public:
    QPoint at;
    QPoint Pos() const override { return at; }
    void SetPos(const QPoint&) override {}
};
} // namespace

TEST(TfrmParken, WhereThePointerCannotBeMovedAPressAnywhereOnACarDragsItCellByCell)
{
    // The dark grey car 3 lies across row 6 from column 1, the pink car 2
    // stands in column 1 from row 2, the green car 4 in column 2 from row 3.
    // Each is pressed near one end and dragged one cell along, in small
    // steps: it moves exactly one cell.
    struct Case {
        int n, dx, dy;    // the car, the drag's direction
        int gripX, gripY; // where it is pressed, from its top-left corner
    } cases[] = {{3, 1, 0, 6, 40}, {2, 0, 1, 40, 4}, {4, 0, -1, 40, 150}};
    for (const Case& k : cases) {
        TfrmParken f(nullptr);
        ShowActive(&f);
        StuckPointer pointer;
        const Tvehicle& v = f.game().current.vehicle(k.n);
        const int col = v.col, row = v.row, cell = f.geometry().cell;
        const TRect r = f.geometry().rect(v);
        QPoint p(r.Left + k.gripX, r.Top + k.gripY);
        pointer.at = f.PB1->mapToGlobal(p);
        Press(f.PB1, p.x(), p.y());
        ASSERT_TRUE(f.game().dragging);
        for (int moved = 0; moved < cell; moved += 8) {
            p += QPoint(8 * k.dx, 8 * k.dy);
            pointer.at = f.PB1->mapToGlobal(p);
            Move(f.PB1, p.x(), p.y());
            EXPECT_LE(std::abs(v.col - col) + std::abs(v.row - row), 1) << "car " << k.n << " jumped";
        }
        Release(f.PB1, p.x(), p.y());
        EXPECT_EQ(QPoint(v.col, v.row), QPoint(col + k.dx, row + k.dy)) << "car " << k.n;
    }
}

TEST(TfrmParken, OtherButtonsAndEmptyCellsStartNothing)
{
    TfrmParken f(nullptr);
    f.show();
    Settle();
    const QImage before = screenOf(f.PB1);
    const std::pair<Qt::MouseButton, QPoint> presses[] = {
        {Qt::RightButton, centreOf(f, f.game().current.vehicle(3))},
        {Qt::MiddleButton, centreOf(f, f.game().current.vehicle(3))},
        {Qt::LeftButton, QPoint(40, 285)}, // the empty cell (1, 4)
    };
    for (const auto& [button, at] : presses) {
        Press(f.PB1, at.x(), at.y(), button);
        EXPECT_FALSE(f.game().dragging);
        Move(f.PB1, at.x() + 200, at.y(), button);
        Release(f.PB1, at.x() + 200, at.y(), button);
    }
    EXPECT_EQ(f.game().current.vehicle(3).col, 1);
    EXPECT_EQ(screenOf(f.PB1), before);
}

TEST(TfrmParken, DraggingRedrawsEveryCellPassedOver)
{
    TfrmParken f(nullptr);
    f.show();
    Settle();
    // Each drag is one quick pointer step, over several cells or one; after
    // it, the steps have left the picture a whole paint would draw.
    struct Step {
        int n, col, row;
    } steps[] = {
        {3, 4, 6}, // the dark grey car three cells right
        {3, 3, 6}, // and one back
        {4, 2, 4}, // the green one down
        {4, 2, 2}, // and two up
    };
    for (const Step& k : steps) {
        const Tvehicle& v = f.game().current.vehicle(k.n);
        Press(f.PB1, centreOf(f, v).x(), centreOf(f, v).y());
        const QPoint to = pointFor(f, v, k.col, k.row);
        Move(f.PB1, to.x(), to.y());
        Release(f.PB1, to.x(), to.y());
        EXPECT_EQ(v.col, k.col);
        EXPECT_EQ(v.row, k.row);
        const QImage stepped = screenOf(f.PB1);
        f.IPaint();
        EXPECT_EQ(stepped, screenOf(f.PB1)) << "vehicle " << k.n << " to " << k.col << "," << k.row;
    }
}

TEST(TfrmParken, DraggingStopsInFrontOfAnotherVehicle)
{
    TfrmParken f(nullptr);
    f.show();
    Settle();
    // The purple car (6) at (3, 2): a drag far to the left ends at column 2,
    // beside the pink one; a drag right is blocked at once by car 10.
    const Tvehicle& v = f.game().current.vehicle(6);
    Press(f.PB1, centreOf(f, v).x(), centreOf(f, v).y());
    Move(f.PB1, 40, centreOf(f, v).y());
    EXPECT_EQ(v.col, 2);
    EXPECT_TRUE(f.game().blockedLow);
    Move(f.PB1, 460, centreOf(f, v).y());
    EXPECT_EQ(v.col, 3);
    EXPECT_TRUE(f.game().blockedHigh);
    const QImage stepped = screenOf(f.PB1);
    f.IPaint();
    EXPECT_EQ(stepped, screenOf(f.PB1));
    Release(f.PB1, 460, centreOf(f, v).y());
    EXPECT_FALSE(f.game().dragging);
}

TEST(TfrmParken, OnlyTheLeftButtonLetsAVehicleGo)
{
    TfrmParken f(nullptr);
    f.show();
    Settle();
    const Tvehicle& v = f.game().current.vehicle(3);
    const QPoint at = centreOf(f, v);
    Press(f.PB1, at.x(), at.y());
    ASSERT_TRUE(f.game().dragging);
    for (Qt::MouseButton b : {Qt::RightButton, Qt::MiddleButton}) {
        Release(f.PB1, at.x(), at.y(), b);
        EXPECT_TRUE(f.game().dragging);
    }
    Release(f.PB1, at.x(), at.y());
    EXPECT_FALSE(f.game().dragging);
}

TEST(TfrmParken, ResetRestoresTheStart)
{
    TfrmParken f(nullptr);
    f.show();
    Settle();
    const QImage start = screenOf(f.PB1);
    drag(f, 3, 5, 6);
    Release(f.PB1, 0, 0);
    EXPECT_EQ(f.game().current.vehicle(3).col, 5);
    EXPECT_NE(screenOf(f.PB1), start);
    QTest::mouseClick(f.Button1, Qt::LeftButton);
    EXPECT_EQ(f.game().current.vehicle(3).col, 1);
    EXPECT_EQ(screenOf(f.PB1), start);
}

TEST(TfrmParken, PlaysLehrling6ToTheEndWithTheMouse)
{
    TfrmParken f(nullptr);
    int drags = 0;
    bool wonBeforeRelease = false;
    const int result = RunModal(f, [&] {
        const parken_test::Solution s = parken_test::solve(f.game().current);
        ASSERT_EQ(s.moves.size(), 21u);
        for (const parken_test::CarMove& m : s.moves) {
            ASSERT_EQ(f.ModalResult(), mrNone);
            drag(f, m.vehicle, m.col, m.row);
            ++drags;
            const Tvehicle& v = f.game().current.vehicle(m.vehicle);
            ASSERT_EQ(v.col, m.col);
            ASSERT_EQ(v.row, m.row);
            wonBeforeRelease = f.ModalResult() == mrOk;
            Release(f.PB1, centreOf(f, v).x(), centreOf(f, v).y());
            Settle();
        }
    });
    EXPECT_EQ(drags, 21);
    EXPECT_TRUE(wonBeforeRelease);
    EXPECT_EQ(result, mrOk);
}
