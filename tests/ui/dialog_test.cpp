// The door frame: modal results, the close box, the close handlers,
// shortcuts, messages and errors; and the paint box.
#include "support/testing.h"
#include "ui/application.h"
#include "ui/clock.h"
#include "ui/controls.h"
#include "ui/door_dialog.h"
#include "ui/keys.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QScrollBar>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace ui;
using namespace testing_support;

namespace {

// Door is a 300×200 DoorDialog whose hooks tests can set. FormShow counts the showings and calls
// onShow, and FormClose passes the close action to onClose, so a test can change the modal result
// or refuse with caNone.
class Door : public DoorDialog {
public:
    explicit Door(QWidget* owner = nullptr) : DoorDialog(owner, 300, 200) {}
    std::function<void(TCloseAction&)> onClose;
    std::function<void()> onShow;
    int shows = 0;

protected:
    void FormShow() override
    {
        ++shows;
        if (onShow)
            onShow();
    }
    void FormClose(TCloseAction& a) override
    {
        if (onClose)
            onClose(a);
    }
};

} // namespace

// Equal minimum and maximum sizes pin the client area at 300×200. Of the title-bar buttons only
// the close box is offered.
TEST(DoorDialog, HasFixedClientSizeAndTheTitle)
{
    Door d;
    EXPECT_EQ(d.size(), QSize(300, 200));
    EXPECT_EQ(d.minimumSize(), d.maximumSize());
    EXPECT_EQ(d.windowTitle(), "Zwirnel-Adventskalender 2014");
    EXPECT_FALSE(d.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(d.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(d.windowFlags() & Qt::WindowCloseButtonHint);
}

// Each result is set from inside the handler while the dialog is still showing. The loop ends only
// after the handler returns, RunModal returns that result, and the dialog was shown exactly once.
TEST(DoorDialog, ModalResultEndsTheLoopAfterTheHandler)
{
    for (int result : {mrOk, mrCancel, mrAbort}) {
        Door d;
        bool handlerFinished = false;
        const int r = RunModal(d, [&] {
            d.SetModalResult(result);
            EXPECT_TRUE(d.isVisible()); // the handler runs to its end first
            handlerFinished = true;
        });
        EXPECT_TRUE(handlerFinished);
        EXPECT_EQ(r, result);
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.shows, 1);
    }
}

// Sending a QCloseEvent directly, as the close box would, ends the dialog with mrCancel.
TEST(DoorDialog, CloseBoxGivesCancel)
{
    Door d;
    const int r = RunModal(d, [&] {
        QCloseEvent e;
        QCoreApplication::sendEvent(&d, &e);
    });
    EXPECT_EQ(r, mrCancel);
}

TEST(DoorDialog, EscapeDoesNotCloseADoor)
{
    Door d;
    const int r = RunModal(d, [&] { Key(&d, Qt::Key_Escape); });
    EXPECT_EQ(r, -1); // still open when the test closed it
}

// A FormClose that sets mrOk turns Close into an mrOk result. In the second case the first close
// is refused with caNone, so the dialog stays visible with mrNone. The queued retry is accepted
// and gives the default mrCancel after two calls to onClose.
TEST(DoorDialog, FormCloseMayChangeTheResultOrRefuse)
{
    Door d;
    d.onClose = [&](TCloseAction&) { d.SetModalResult(mrOk); };
    EXPECT_EQ(RunModal(d, [&] { d.Close(); }), mrOk);

    Door e;
    int asked = 0;
    e.onClose = [&](TCloseAction& a) {
        if (++asked == 1)
            a = caNone;
    };
    EXPECT_EQ(RunModal(e,
                       [&] {
                           e.Close();
                           QTimer::singleShot(0, &e, [&] {
                               EXPECT_TRUE(e.isVisible());
                               EXPECT_EQ(e.ModalResult(), mrNone);
                               e.Close();
                           });
                       }),
              mrCancel);
    EXPECT_EQ(asked, 2);
}

// Each AddAction code must match the key the test sends. Plain F must not trigger the handler
// registered for the Control+Alt press.
TEST(DoorDialog, ShortcutsRunTheirHandler)
{
    Door d;
    int left = 0, ctrlAltF = 0;
    d.AddAction(37, [&] { ++left; });
    d.AddAction(49222, [&] { ++ctrlAltF; });
    ShowActive(&d);
    Key(&d, Qt::Key_Left);
    Key(&d, Qt::Key_Left);
    Key(&d, Qt::Key_F, Qt::ControlModifier | Qt::AltModifier);
    Key(&d, Qt::Key_F);
    EXPECT_EQ(left, 2);
    EXPECT_EQ(ctrlAltF, 1);
}

// ReleaseAll clears keys held over from earlier tests. After the release Held is false, yet
// GetAsyncKeyState still reports 1, so the press stays recorded after the key is let go.
TEST(DoorDialog, KeyEventsFeedTheKeyState)
{
    Door d;
    d.show();
    KeyState::ReleaseAll();
    QTest::keyPress(&d, Qt::Key_Right);
    EXPECT_TRUE(KeyState::Held(VK_RIGHT));
    QTest::keyRelease(&d, Qt::Key_Right);
    EXPECT_FALSE(KeyState::Held(VK_RIGHT));
    EXPECT_EQ(GetAsyncKeyState(VK_RIGHT), 1);
}

// While the recorder lives it captures the ShowMessage text from both the C-string and the
// std::string call.
TEST(Messages, RecorderSeesEveryMessage)
{
    MessageRecorder rec;
    ShowMessage("Leider falsch!");
    ShowMessage(std::string("Zwei"));
    ASSERT_EQ(rec.messages.size(), 2u);
    EXPECT_EQ(rec.messages[0], "Leider falsch!");
    EXPECT_EQ(rec.messages[1], "Zwei");
}

// An exception thrown from a button handler is reported through ShowMessage with its what() text.
// A second click reports again, so the button keeps working.
TEST(Messages, AnErrorInAHandlerIsShownAndTheProgramGoesOn)
{
    MessageRecorder rec;
    Door d;
    auto* b = new TButton(&d, Bounds(10, 10, 80, 25), "x", [] { throw std::runtime_error("kaputt"); });
    d.show();
    Click(b, 5, 5);
    ASSERT_EQ(rec.messages.size(), 1u);
    EXPECT_EQ(rec.messages[0], "kaputt");
    Click(b, 5, 5);
    EXPECT_EQ(rec.messages.size(), 2u);
}

// Drawing on the paint box's canvas lands in the image Qt shows; navy appears there as (0, 0,
// 128).
TEST(PaintBox, CanvasDrawsOnTheScreenImage)
{
    Door d;
    auto* pb = new TPaintBox(&d);
    pb->setGeometry(0, 0, 100, 80);
    d.show();
    TBitmap frame(100, 80);
    frame.Canvas.Brush.Color = clNavy;
    frame.Canvas.FillRect(Rect(10, 10, 20, 20));
    pb->Canvas().Draw(0, 0, frame);
    EXPECT_EQ(pb->Canvas().Pixel(15, 15), clNavy);
    EXPECT_EQ(pb->Canvas().Pixel(25, 25), clWhite);
    // What Qt shows is what was drawn.
    const QImage shown = pb->grab().toImage();
    EXPECT_EQ(QColor(shown.pixel(15, 15)), QColor(0, 0, 128));
}

// The first exposure runs OnPaint once. Drawing straight onto the canvas does not run it again,
// while update() causes a new exposure and a second call.
TEST(PaintBox, ExposureRunsThePaintHandlerOnceOutsideThePaintEvent)
{
    Door d;
    auto* pb = new TPaintBox(&d);
    pb->setGeometry(0, 0, 50, 50);
    int paints = 0;
    pb->OnPaint = [&] {
        ++paints;
        pb->Canvas().Brush.Color = clRed;
        pb->Canvas().FillRect(Rect(0, 0, 50, 50));
    };
    d.show();
    Settle();
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(pb->Canvas().Pixel(3, 3), clRed);
    // The door's own drawing does not make it paint again.
    pb->Canvas().Rectangle(1, 1, 5, 5);
    Settle();
    EXPECT_EQ(paints, 1);
    // Another exposure does.
    pb->update();
    Settle();
    EXPECT_EQ(paints, 2);
}

// The canvas already has the paint box's 60×40 size before the dialog is shown. What is drawn then
// is what appears (teal, (0, 128, 128)), and OnPaint is never called.
TEST(PaintBox, DrawingBeforeTheDialogIsShownIsWhatItShows)
{
    Door d;
    auto* pb = new TPaintBox(&d);
    pb->setGeometry(10, 10, 60, 40);
    int paints = 0;
    pb->OnPaint = [&] { ++paints; };
    // A door that draws while it is being created.
    ASSERT_EQ(pb->Canvas().Width(), 60);
    ASSERT_EQ(pb->Canvas().Height(), 40);
    pb->Canvas().Brush.Color = clTeal;
    pb->Canvas().FillRect(Rect(0, 0, 60, 40));
    d.show();
    Settle();
    EXPECT_EQ(paints, 0);
    EXPECT_EQ(pb->Canvas().Pixel(59, 39), clTeal);
    EXPECT_EQ(QColor(pb->grab().toImage().pixel(30, 20)), QColor(0, 128, 128));
}

// The paint box sits at (40, 30) in the dialog, yet the handlers receive (5, 6) and (7, 8), which
// are coordinates local to the paint box. A move with the left button held sets ssLeft in the
// shift state.
TEST(PaintBox, MouseEventsArriveInItsCoordinates)
{
    Door d;
    auto* pb = new TPaintBox(&d);
    pb->setGeometry(40, 30, 100, 100);
    std::vector<std::tuple<char, int, int, int>> seen;
    pb->OnMouseDown = [&](TMouseButton b, TShiftState, int x, int y) { seen.push_back({'d', b, x, y}); };
    pb->OnMouseMove = [&](TShiftState s, int x, int y) { seen.push_back({'m', s & ssLeft ? 1 : 0, x, y}); };
    pb->OnMouseUp = [&](TMouseButton b, TShiftState, int x, int y) { seen.push_back({'u', b, x, y}); };
    d.show();
    Press(pb, 5, 6, Qt::RightButton);
    Release(pb, 5, 6, Qt::RightButton);
    Move(pb, 7, 8, Qt::LeftButton);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], std::make_tuple('d', int(mbRight), 5, 6));
    EXPECT_EQ(seen[1], std::make_tuple('u', int(mbRight), 5, 6));
    EXPECT_EQ(seen[2], std::make_tuple('m', 1, 7, 8));
}

namespace {
// The filter counts Paint events and returns false, so the widget still handles every event it
// sees.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        paints += e->type() == QEvent::Paint;
        return false;
    }
};
} // namespace

// After Settle the fill only queues a repaint. Sleep under the fake clock paints that pending
// frame once without handling other events, and a second Sleep with nothing new drawn paints
// nothing.
TEST(PaintBox, SleepShowsAnAnimationFrame)
{
    FakeClock clock;
    Door d;
    auto* pb = new TPaintBox(&d);
    pb->setGeometry(0, 0, 20, 20);
    d.show();
    Settle();
    PaintCounter counter;
    pb->installEventFilter(&counter);
    pb->Canvas().Brush.Color = clLime;
    pb->Canvas().FillRect(Rect(0, 0, 20, 20));
    EXPECT_EQ(counter.paints, 0); // only queued
    Sleep(50);                    // no events are handled, yet the frame is painted
    EXPECT_EQ(counter.paints, 1);
    Sleep(50); // nothing new drawn, nothing painted
    EXPECT_EQ(counter.paints, 1);
}

// A FormClose that sets the result must not close the dialog a second time: onClose runs once,
// finished is emitted once, and the result stays mrOk.
TEST(DoorDialog, FormCloseSettingTheResultClosesOnlyOnce)
{
    Door d;
    int closes = 0, finished = 0;
    QObject::connect(&d, &QDialog::finished, [&](int) { ++finished; });
    d.onClose = [&](TCloseAction&) {
        ++closes;
        d.SetModalResult(mrOk);
    };
    EXPECT_EQ(RunModal(d, [&] { d.Close(); }), mrOk);
    Settle();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(d.ModalResult(), mrOk);
}

namespace {
class ActivatedDoor : public DoorDialog {
public:
    ActivatedDoor() : DoorDialog(nullptr, 300, 200) {}
    int activations = 0;

protected:
    void FormActivate() override { ++activations; }
};
} // namespace

// FormActivate counts the first show and a return from another window of this program. It does not
// count a return from another application, when the active window was null. It counts again when
// the dialog is shown after being hidden.
TEST(DoorDialog, ActivationCountsWithinTheProgramNotWhenComingBackFromAnother)
{
    ActivatedDoor d;
    ShowActive(&d);
    EXPECT_EQ(d.activations, 1);

    // The player switches to another program and back.
    QApplication::setActiveWindow(nullptr);
    Settle();
    QApplication::setActiveWindow(&d);
    Settle();
    EXPECT_EQ(d.activations, 1);

    // Another window of the program takes the focus and gives it back.
    QWidget other;
    ShowActive(&other);
    ShowActive(&d);
    EXPECT_EQ(d.activations, 2);

    // Shown again after having been hidden while another program was active.
    QApplication::setActiveWindow(nullptr);
    d.hide();
    Settle();
    ShowActive(&d);
    EXPECT_EQ(d.activations, 3);
}

TEST(Memo, TextThatFitsItsWidthShowsWithoutScrollBarAndLongerTextScrolls)
{
    // Five lines that nearly fill the width, in five lines' height: with a
    // scroll bar beside them they would wrap, and the wrapped text would
    // keep needing the bar.
    Door d;
    // Exactly five document lines show that none of the near-full-width lines wrapped. Six short
    // lines in 56 pixels need the scroll bar.
    TMemo* tight = RulesMemo(&d, Bounds(0, 0, 177, 70),
                             {"Auch der Weihnachtsmann ", "Auch der Weihnachtsmann ", "Auch der Weihnachtsmann ",
                              "Auch der Weihnachtsmann ", "Auch der Weihnachtsmann "});
    TMemo* tooLong = RulesMemo(&d, Bounds(0, 100, 177, 56), {"eins", "zwei", "drei", "vier", "fünf", "sechs"});
    d.show();
    Settle();
    EXPECT_FALSE(tight->verticalScrollBar()->isVisible());
    EXPECT_EQ(tight->document()->lineCount(), 5);
    EXPECT_TRUE(tooLong->verticalScrollBar()->isVisible());
}
