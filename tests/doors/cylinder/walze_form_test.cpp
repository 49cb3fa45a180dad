// The "Walze" dialog: its window, the animated scramble on activation, the
// animated turns with their busy flag, the drawing, the solved test on the
// eight probe pixels, and playing the door to its end.
#include "app/advent_main.h"
#include "app/door_table.h"
#include "doors/cylinder/walze_draw.h"
#include "doors/cylinder/walze_form.h"
#include "support/door_test.h"
#include "support/testing.h"
#include "ui/application.h"
#include "ui/clock.h"

#include <QApplication>
#include <QTimer>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace doors;
using namespace doors::walze_colours;
using namespace ui;
using namespace testing_support;

namespace {

// Every test runs on a still clock: a turn's frames take no time.
class WalzeDialog : public DoorTest {};

// Counts what reaches the screen: the paint events of the paint box.
class PaintCounter : public QObject {
  public:
    // Constructing the counter installs it as an event filter on the widget, so each event for
    // that widget passes through eventFilter first; the destructor removes it again, which needs
    // the widget to still exist at that point.
    explicit PaintCounter(QWidget* w) : w_(w) { w->installEventFilter(this); }
    ~PaintCounter() override { w_->removeEventFilter(this); }
    // Paint events seen since construction; the tests make a fresh counter for each turn or phase
    // so the count covers only those frames.
    int paints = 0;
    // Optional hook run on each paint event after the count is raised, so it can read the dialog's
    // flags or the screen image at the moment of that frame.
    std::function<void()> onPaint;

  protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            ++paints;
            if (onPaint)
                onPaint();
        }
        // Returning false passes every event, paint events included, on to the widget, so watching
        // never stops a frame from being drawn.
        return false;
    }

  private:
    // Kept only so the destructor can remove the filter; the counter must not outlive this widget.
    QWidget* w_;
};

// Runs `fn` once from the message loop as soon as `ready` holds; given up
// with the context object.
void when(QObject* context, std::function<bool()> ready, std::function<void()> fn, int tries = 1000)
{
    // Each check is a zero-delay single shot bound to `context`, so Qt drops it if `context` is
    // destroyed first and the captured test references are not used after that. When `ready` is
    // false the check schedules itself again with one try fewer: with the default 1000 that is
    // 1001 checks, after which it gives up without calling `fn`.
    QTimer::singleShot(0, context, [context, ready, fn, tries] {
        if (ready())
            fn();
        else if (tries > 0)
            when(context, ready, fn, tries - 1);
    });
}

// Shape and colours must match exactly, but each coordinate of the eight corners may differ by up
// to 1e-9, so small floating-point differences between two models do not count as a difference.
bool sameSlots(const Slots& a, const Slots& b)
{
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
            for (int k = 1; k <= 3; ++k) {
                const Piece &p = a[i][j][k], &q = b[i][j][k];
                if (p.shape != q.shape || p.colours != q.colours)
                    return false;
                for (int n = 1; n <= 8; ++n)
                    if (std::abs(p.corners[n].x - q.corners[n].x) > 1e-9 ||
                        std::abs(p.corners[n].y - q.corners[n].y) > 1e-9 ||
                        std::abs(p.corners[n].z - q.corners[n].z) > 1e-9)
                        return false;
            }
    return true;
}

// Each call builds a new model and scrambles it, so every comparison with this assumes scramble()
// gives the same position every time.
Slots scrambled()
{
    Walze w;
    w.scramble();
    return w.resting;
}

// The buttons that undo the fixed scramble, in order.
std::vector<QPushButton*> undoButtons(const TfrmRubik3& f)
{
    // Thirteen clicks in all, with D23, D33 and D11 each pressed three times in a row; the play
    // tests expect exactly 13 turns from this list.
    return {f.D4, f.D13, f.D23, f.D23, f.D23, f.D3, f.D33, f.D33, f.D33, f.D22, f.D11, f.D11, f.D11};
}

// The solved puzzle drawn as the door draws it.
void showSolved(TfrmRubik3& f)
{
    // Build, then show the resting position, then paint, so the canvas holds the solved picture
    // that auswerten reads; the probe tests call this again before each change so each case starts
    // from a fresh drawing.
    f.model().build();
    f.model().showResting();
    f.pb1Paint();
}

// Reads the canvas at each probe in WalzeProbes order, so the result lines up index by index with
// a list of expected colours.
std::vector<TColor> probeColours(TfrmRubik3& f)
{
    std::vector<TColor> out;
    for (const WalzeProbe& p : WalzeProbes)
        out.push_back(f.pb1->Canvas().Pixel(p.x, p.y));
    return out;
}

} // namespace

// ---------------------------------------------------------------------------
// The window

TEST_F(WalzeDialog, WindowAsDescribed)
{
    // Made without a parent and never shown, so the layout is checked before any activation
    // scrambles the puzzle or enables the buttons.
    TfrmRubik3 f(nullptr);
    EXPECT_EQ(f.size(), QSize(857, 632));
    EXPECT_EQ(f.windowTitle(), "Zwirnel-Adventskalender 2014");
    EXPECT_EQ(f.Panel1->geometry(), QRect(0, 0, 857, 26));
    EXPECT_EQ(f.Panel1->text(), "Walzenwürfel");
    EXPECT_EQ(f.Panel3->geometry(), QRect(800, 0, 57, 26));
    EXPECT_EQ(f.pb1->geometry(), QRect(0, 26, 576, 606));
    EXPECT_EQ(f.Panel2->geometry(), QRect(576, 26, 281, 606));
    EXPECT_EQ(f.Memo1->geometry(), QRect(16, 16, 281, 73));
    EXPECT_TRUE(f.Memo1->isReadOnly());
    const std::vector<QString> lines = f.Memo1->Lines();
    const std::vector<QString> expected = {"Ziel des Spiels ist es, durch Drehen der ",
                                           "einzelnen Ebenen alle Seiten der Walze ", "wieder einheitlich zu färben. ",
                                           "Der Walzenwürfel muss am Ende wie ", "folgt aussehen:"};
    // Compared line by line, trailing spaces included.
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(f.Image1->geometry(), QRect(64, 100, 164, 201));
    EXPECT_TRUE(f.Image1->Transparent);
    EXPECT_EQ(f.Image1->Picture.Width(), 164);
    EXPECT_EQ(f.Image1->Picture.Height(), 201);
    EXPECT_EQ(f.Label1->text(), "Walze drehen");
    EXPECT_EQ(f.Label1->pos(), QPoint(16, 352));
    EXPECT_EQ(f.Label2->text(), "Ebenen drehen");
    EXPECT_EQ(f.Label2->pos(), QPoint(16, 440));

    struct ButtonCase {
        QPushButton* b;
        const char* caption;
        QRect place;
    } buttons[] = {
        {f.Button1, "Zurücksetzen", {72, 312, 129, 25}},
        {f.D3, "waagerecht", {72, 376, 129, 25}},
        {f.D4, "senkrecht", {72, 408, 129, 25}},
        {f.D11, "vorn", {56, 464, 49, 25}},
        {f.D12, "mitte", {112, 464, 49, 25}},
        {f.D13, "hinten", {168, 464, 49, 25}},
        {f.D21, "links", {56, 504, 49, 25}},
        {f.D22, "mitte", {112, 504, 49, 25}},
        {f.D23, "rechts", {168, 504, 49, 25}},
        {f.D31, "unten", {56, 544, 49, 25}},
        {f.D32, "mitte", {112, 544, 49, 25}},
        {f.D33, "oben", {168, 544, 49, 25}},
    };
    for (const ButtonCase& c : buttons) {
        // The captions hold non-ASCII characters, so they are converted from UTF-8 before the
        // comparison.
        EXPECT_EQ(c.b->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(c.b->geometry(), c.place) << c.caption;
        EXPECT_EQ(c.b->parentWidget(), f.Panel2) << c.caption;
        // Until the activation has scrambled the puzzle.
        EXPECT_FALSE(c.b->isEnabled()) << c.caption;
    }
}

TEST_F(WalzeDialog, TheImageShowsTheSolvedPuzzleOnATransparentWhite)
{
    TfrmRubik3 f(nullptr);
    const TBitmap& pic = f.Image1->Picture;
    EXPECT_EQ(pic.EffectiveTransparentColor(), clWhite);
    // Top red, front yellow, right side blue, on white.
    struct Area {
        // Each area sums the count and the coordinates of its pixels; divided below, the sums
        // become the centre of that colour.
        TColor colour;
        int pixels = 0;
        double x = 0, y = 0;
    } red{Red}, yellow{Yellow}, blue{Blue}, white{clWhite};
    // Every pixel is filed under the colour it matches, if any; the centres then place red above
    // yellow and blue, and yellow left of blue.
    for (int y = 0; y < pic.Height(); ++y)
        for (int x = 0; x < pic.Width(); ++x)
            for (Area* a : {&red, &yellow, &blue, &white})
                if (pic.Canvas.Pixel(x, y) == a->colour) {
                    ++a->pixels;
                    a->x += x;
                    a->y += y;
                }
    for (Area* a : {&red, &yellow, &blue, &white}) {
        // More than 1000 pixels each keeps the divisions below away from zero and shows each face
        // is a real area, not a stray pixel.
        EXPECT_GT(a->pixels, 1000) << a->colour;
        a->x /= a->pixels;
        a->y /= a->pixels;
    }
    EXPECT_LT(red.y, yellow.y);
    EXPECT_LT(red.y, blue.y);
    EXPECT_LT(yellow.x, blue.x);
    EXPECT_EQ(pic.Canvas.Pixel(0, 0), clWhite);
    EXPECT_EQ(pic.Canvas.Pixel(163, 200), clWhite);
}

// ---------------------------------------------------------------------------
// Activation

TEST_F(WalzeDialog, ActivationScramblesVisiblyWithTheButtonsDisabled)
{
    TfrmRubik3 f(nullptr);
    // Installed before ShowActive so it sees the scramble from its first frame.
    PaintCounter shown(f.pb1);
    int framesWhileScrambling = 0, framesWithAButtonEnabled = 0;
    // Only frames drawn while scrambling() holds count, and each such frame adds one per enabled
    // button, so a single enabled button on any frame makes the total nonzero.
    shown.onPaint = [&] {
        if (!f.scrambling())
            return;
        ++framesWhileScrambling;
        for (QPushButton* b : f.buttons())
            framesWithAButtonEnabled += b->isEnabled();
    };
    const uint64_t t0 = clock.elapsedMs();
    ShowActive(&f);

    // 15 turns of 40 frames each, every one on the screen for 12 ms.
    EXPECT_GE(framesWhileScrambling, 15 * 40);
    EXPECT_EQ(framesWithAButtonEnabled, 0);
    // The still clock advances only by the frame pacing, so the time is exactly 15 × 40 frames of
    // FrameTime; with the 12 ms named above that is 600 × 12 = 7200 ms.
    EXPECT_EQ(clock.elapsedMs() - t0, uint64_t(15 * 40 * TfrmRubik3::FrameTime));
    EXPECT_TRUE(sameSlots(f.model().resting, scrambled()));
    EXPECT_FALSE(f.scrambling());
    EXPECT_FALSE(f.busy());
    // After activation the sort mode is 1, the same value the front, middle and back layer buttons
    // set.
    EXPECT_EQ(f.sortMode(), 1);
    for (QPushButton* b : f.buttons())
        EXPECT_TRUE(b->isEnabled());
    EXPECT_EQ(f.ModalResult(), mrNone);
}

TEST_F(WalzeDialog, FreshlyActivatedOnlyTheThirdProbeMatches)
{
    TfrmRubik3 f(nullptr);
    ShowActive(&f);
    const std::vector<TColor> expected = {Orange, LightGrey, Yellow, Orange, LightGrey, Orange, Red, Green};
    // The whole list is compared at once, so a change to the scramble or to the drawing shows up
    // here; the result stays mrNone because the probes do not all match.
    EXPECT_EQ(probeColours(f), expected);
    EXPECT_EQ(f.ModalResult(), mrNone);
}

TEST_F(WalzeDialog, ComingBackFromAnotherProgramKeepsThePosition)
{
    TfrmRubik3 f(nullptr);
    ShowActive(&f);
    // A single turn; the expected model repeats the fixed scramble and adds Links, the turn D21
    // makes in the turns test.
    Click(f.D21, 5, 5);
    Walze expected;
    expected.scramble();
    expected.complete(Links);
    // Deactivating and activating the window again must not scramble anew: afterwards the position
    // still equals the scramble plus that one turn.
    QApplication::setActiveWindow(nullptr);
    Settle();
    QApplication::setActiveWindow(&f);
    Settle();
    EXPECT_TRUE(sameSlots(f.model().resting, expected.resting));
}

TEST_F(WalzeDialog, ResetBringsBackTheScrambledStartPosition)
{
    TfrmRubik3 f(nullptr);
    ShowActive(&f);
    Click(f.D12, 5, 5);
    Click(f.D3, 5, 5);
    // Two turns move away from the start, so the reset below has something to undo.
    ASSERT_FALSE(sameSlots(f.model().resting, scrambled()));
    // The start position as the activation leaves it on the screen.
    const QImage start = [&] {
        // A second dialog, never activated, is given the scrambled position directly and painted;
        // comparing with its image checks the reset's last frame on screen, not only the model.
        TfrmRubik3 g(nullptr);
        g.model().resting = scrambled();
        g.model().showResting();
        g.pb1Paint();
        return g.pb1->Screen().Image().copy();
    }();
    PaintCounter shown(f.pb1);
    Click(f.Button1, 5, 5);
    // A reset replays the whole animated scramble of 15 turns of 40 frames.
    EXPECT_GE(shown.paints, 15 * 40);
    EXPECT_TRUE(sameSlots(f.model().resting, scrambled()));
    EXPECT_EQ(f.pb1->Screen().Image(), start);
    for (QPushButton* b : f.buttons())
        EXPECT_TRUE(b->isEnabled());
}

TEST_F(WalzeDialog, ClosingDuringTheScrambleSkipsTheFramesStillToCome)
{
    TfrmRubik3 f(nullptr);
    uint64_t closedAt = 0;
    bool closed = false;
    // Fires inside ShowModal's message loop once the scramble runs and the clock has moved past
    // zero, so at least one frame has already gone by.
    when(
        &f, [&] { return f.scrambling() && clock.elapsedMs() > 0; },
        [&] {
            closedAt = clock.elapsedMs();
            closed = true;
            f.Close();
        });
    const int result = f.ShowModal();
    EXPECT_EQ(result, mrCancel);
    ASSERT_TRUE(closed);
    // At most the frame under way is finished.
    EXPECT_LE(clock.elapsedMs(), closedAt + TfrmRubik3::FrameTime);
    EXPECT_LT(closedAt, uint64_t(15 * 40 * TfrmRubik3::FrameTime));
}

// ---------------------------------------------------------------------------
// Turns

TEST_F(WalzeDialog, EachButtonTurnsItsLayerInFortyPacedFramesAndSetsItsSortMode)
{
    TfrmRubik3 f(nullptr);
    ShowActive(&f);
    struct Case {
        QPushButton* button;
        Turn turn;
        int sortMode;
    } cases[] = {
        {f.D11, Vorn, 1},      {f.D12, MitteVornHinten, 1},  {f.D13, Hinten, 1},
        {f.D21, Links, 2},     {f.D22, MitteLinksRechts, 2}, {f.D23, Rechts, 2},
        {f.D31, Unten, 3},     {f.D32, MitteUntenOben, 3},   {f.D33, Oben, 3},
        {f.D3, Waagerecht, 1}, {f.D4, Senkrecht, 1},
    };
    // A separate model repeats the scramble and, after each click, the same turn, so every case is
    // checked against the position built up by all the cases before it.
    Walze expected;
    expected.scramble();
    for (const Case& c : cases) {
        PaintCounter shown(f.pb1);
        std::vector<QImage> frames;
        // A copy of each frame's image is kept so consecutive frames can be compared after the
        // click returns.
        shown.onPaint = [&] { frames.push_back(f.pb1->Screen().Image().copy()); };
        const uint64_t t0 = clock.elapsedMs();
        Click(c.button, 5, 5);
        expected.complete(c.turn);
        EXPECT_TRUE(sameSlots(f.model().resting, expected.resting)) << c.button->text().toStdString();
        EXPECT_EQ(f.sortMode(), c.sortMode) << c.button->text().toStdString();
        EXPECT_EQ(clock.elapsedMs() - t0, uint64_t(40 * TfrmRubik3::FrameTime));
        // Every frame reaches the screen, each with the layer turned on.
        int distinct = 0;
        for (size_t n = 0; n < frames.size(); ++n)
            distinct += n == 0 || frames[n] != frames[n - 1];
        EXPECT_EQ(distinct, 40) << c.button->text().toStdString();
        EXPECT_FALSE(f.busy());
    }

    // A slab handler called by a control other than its three buttons turns
    // layer 1.
    f.D7Click(f.D3);
    expected.complete(Unten);
    EXPECT_TRUE(sameSlots(f.model().resting, expected.resting));
}

TEST_F(WalzeDialog, AButtonPressedDuringATurnChangesNothing)
{
    TfrmRubik3 f(nullptr);
    ShowActive(&f);
    Walze expected;
    expected.scramble();
    // All eleven turn buttons; D31 is the one whose turn is under way while each of these is
    // pressed.
    const std::vector<QPushButton*> others = {f.D11, f.D12, f.D13, f.D21, f.D22, f.D23,
                                              f.D31, f.D32, f.D33, f.D3,  f.D4};
    for (QPushButton* other : others) {
        bool pressedDuringTurn = false;
        // Armed before the click: once busy() holds during D31's turn, the other button is clicked
        // twice. The model must then equal just one more Unten and the sort mode stay 3, D31's, so
        // the presses neither turned a layer nor changed the mode.
        when(
            &f, [&] { return f.busy(); },
            [&] {
                pressedDuringTurn = true;
                Click(other, 5, 5);
                Click(other, 5, 5);
            });
        Click(f.D31, 5, 5);
        expected.complete(Unten);
        EXPECT_TRUE(pressedDuringTurn);
        EXPECT_TRUE(sameSlots(f.model().resting, expected.resting)) << other->text().toStdString();
        EXPECT_EQ(f.sortMode(), 3);
    }
}

TEST_F(WalzeDialog, ResetPressedDuringATurnFollowsWhenTheTurnIsDone)
{
    TfrmRubik3 f(nullptr);
    ShowActive(&f);
    Click(f.D22, 5, 5);
    // Armed after the D22 turn has ended, so it fires during the D33 turn below and clicks the
    // reset then.
    when(
        &f, [&] { return f.busy(); }, [&] { Click(f.Button1, 5, 5); });
    // Frames shown before the reset's scramble begins: the whole turn.
    PaintCounter shown(f.pb1);
    int turnFrames = 0;
    bool resetStarted = false;
    // Paints count as turn frames until the first frame drawn while scrambling; from then on
    // nothing more is counted.
    shown.onPaint = [&] {
        if (f.scrambling())
            resetStarted = true;
        else if (!resetStarted)
            ++turnFrames;
    };
    const uint64_t t0 = clock.elapsedMs();
    Click(f.D33, 5, 5);
    EXPECT_TRUE(resetStarted);
    EXPECT_GE(turnFrames, 40);
    // The turn's 40 frames, then the 600 of the scramble.
    EXPECT_EQ(clock.elapsedMs() - t0, uint64_t(16 * 40 * TfrmRubik3::FrameTime));
    // The end is the scrambled start, so the reset replaced the D33 turn's result entirely.
    EXPECT_TRUE(sameSlots(f.model().resting, scrambled()));
    for (QPushButton* b : f.buttons())
        EXPECT_TRUE(b->isEnabled());
}

// ---------------------------------------------------------------------------
// Drawing and the solved test

TEST_F(WalzeDialog, TheSolvedPictureMeetsAllProbesWellInsideTheirFaces)
{
    TfrmRubik3 f(nullptr);
    showSolved(f);
    const TCanvas& cv = f.pb1->Canvas();
    std::vector<TPoint> outline;
    // Every clMaroon pixel is taken as outline; each probe is then measured against all of them.
    for (int y = 0; y < cv.Height(); ++y)
        for (int x = 0; x < cv.Width(); ++x)
            if (cv.Pixel(x, y) == clMaroon)
                outline.push_back({x, y});
    ASSERT_FALSE(outline.empty());
    for (const WalzeProbe& p : WalzeProbes) {
        EXPECT_EQ(cv.Pixel(p.x, p.y), p.colour) << p.x << "," << p.y;
        double nearest = 1e9;
        for (const TPoint& o : outline)
            nearest = std::min(nearest, std::hypot(o.X - p.x, o.Y - p.y));
        // Each probe lies at least 12 pixels from any outline pixel, so a small shift in the
        // drawing does not put a probe on an edge.
        EXPECT_GE(nearest, 12.0) << p.x << "," << p.y;
    }
    f.auswerten();
    EXPECT_EQ(f.ModalResult(), mrOk);
}

TEST_F(WalzeDialog, TheDrawingUsesTheDoorsScaleCentreAndOutline)
{
    // 606 is the paint box's height from the window test.
    EXPECT_EQ(WalzeScale(606), 52);
    TfrmRubik3 f(nullptr);
    showSolved(f);
    const TCanvas& cv = f.pb1->Canvas();
    // White around the puzzle, and only the puzzle's colours and the outline.
    EXPECT_EQ(cv.Pixel(0, 0), clWhite);
    EXPECT_EQ(cv.Pixel(575, 605), clWhite);
    EXPECT_EQ(cv.Pixel(288, 20), clWhite);
    // Every third pixel in both directions must be white, the outline colour or a puzzle colour,
    // so no other colour, such as a blended edge, may appear at a sampled point.
    for (int y = 0; y < cv.Height(); y += 3)
        for (int x = 0; x < cv.Width(); x += 3) {
            const TColor c = cv.Pixel(x, y);
            ASSERT_TRUE(c == clWhite || c == clMaroon || c == Red || c == Yellow || c == Blue || c == Black ||
                        c == Orange || c == Green || c == LightGrey)
                << x << "," << y << ": " << c;
        }
    // The outline is three pixels wide: across the vertical edge between the
    // front and the right cut face of the middle layer.
    int run = 0, best = 0;
    for (int x = 250; x < 420; ++x) {
        // A run drops back to 0 at any other colour, so two separate edges on row 348 never add up
        // to one long run.
        run = cv.Pixel(x, 348) == clMaroon ? run + 1 : 0;
        best = std::max(best, run);
    }
    EXPECT_EQ(best, 3);
}

TEST_F(WalzeDialog, AProbeOnAnOutlineOrOnTheBackgroundFails)
{
    TfrmRubik3 f(nullptr);
    // Each of the eight probes is set to the outline colour and then to white, 16 cases; one wrong
    // pixel alone keeps the result at mrNone.
    for (size_t n = 0; n < WalzeProbes.size(); ++n)
        for (const TColor wrong : {clMaroon, clWhite}) {
            // Drawn again in each case, so only the one pixel set below is wrong.
            showSolved(f);
            const WalzeProbe& p = WalzeProbes[n];
            f.pb1->Canvas().SetPixel(p.x, p.y, wrong);
            f.auswerten();
            EXPECT_EQ(f.ModalResult(), mrNone) << n << " " << wrong;
        }
}

TEST_F(WalzeDialog, OnlyTheEightProbesAreLookedAt)
{
    TfrmRubik3 f(nullptr);
    TCanvas& screen = f.pb1->Canvas();
    screen.Brush.Color = clWhite;
    // A white canvas with only the probe pixels coloured is accepted, so no pixel outside the
    // probes has to match.
    screen.FillRect(Rect(0, 0, 576, 606));
    for (const WalzeProbe& p : WalzeProbes)
        screen.SetPixel(p.x, p.y, p.colour);
    f.auswerten();
    EXPECT_EQ(f.ModalResult(), mrOk);
}

TEST_F(WalzeDialog, NoTestWhileScramblingOrTurning)
{
    TfrmRubik3 f(nullptr);
    int tested = 0;
    // Puts a fully solved picture straight onto the paint box and evaluates it; the result must
    // stay mrNone, and `tested` shows the check really ran once in each phase.
    auto testOnSolvedPicture = [&] {
        Walze solved;
        TBitmap bmp(576, 606);
        DrawWalze(bmp.Canvas, solved.display, SortAll);
        f.pb1->Canvas().Draw(0, 0, bmp);
        f.auswerten();
        EXPECT_EQ(f.ModalResult(), mrNone);
        ++tested;
    };
    when(
        &f, [&] { return f.scrambling(); }, testOnSolvedPicture);
    // The first check is armed to run while the scramble of this activation is under way.
    ShowActive(&f);
    EXPECT_EQ(tested, 1);

    when(
        &f, [&] { return f.busy(); }, testOnSolvedPicture);
    // The second runs while the D11 turn is busy.
    Click(f.D11, 5, 5);
    EXPECT_EQ(tested, 2);
    EXPECT_EQ(f.ModalResult(), mrNone);
}

// ---------------------------------------------------------------------------
// Playing the door

TEST_F(WalzeDialog, TheInverseTurnsSolveTheDoor)
{
    TfrmRubik3 f(nullptr);
    std::vector<int> framesPerTurn;
    int resultBeforeLast = -1;
    const int result = RunModal(f, [&] {
        // Pumps events, up to 10000 times, until D3 is enabled, the sign that the activation's
        // scramble has ended.
        for (int n = 0; n < 10000 && !f.D3->isEnabled(); ++n)
            QCoreApplication::processEvents();
        ASSERT_TRUE(f.D3->isEnabled());
        const std::vector<QPushButton*> undo = undoButtons(f);
        for (size_t n = 0; n < undo.size(); ++n) {
            // Read just before the last click: still mrNone, so only the final turn solves the
            // door.
            if (n + 1 == undo.size())
                resultBeforeLast = f.ModalResult();
            PaintCounter shown(f.pb1);
            Click(undo[n], 5, 5);
            framesPerTurn.push_back(shown.paints);
        }
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(resultBeforeLast, mrNone);
    ASSERT_EQ(framesPerTurn.size(), 13u);
    for (int frames : framesPerTurn)
        EXPECT_GE(frames, 40);
    Walze solved;
    EXPECT_TRUE(sameSlots(f.model().resting, solved.resting));
}

TEST_F(WalzeDialog, ClosedDuringTheSolvingTurnItEndsAsClosed)
{
    TfrmRubik3 f(nullptr);
    uint64_t closedAt = 0, turnDone = 0;
    const int result = RunModal(f, [&] {
        for (int n = 0; n < 10000 && !f.D3->isEnabled(); ++n)
            QCoreApplication::processEvents();
        const std::vector<QPushButton*> undo = undoButtons(f);
        // All turns but the last, leaving the door one turn from solved.
        for (size_t n = 0; n + 1 < undo.size(); ++n)
            Click(undo[n], 5, 5);
        // Closes the dialog while the solving turn is being animated.
        when(&f, [&] { return f.busy(); },
             [&] {
                 closedAt = clock.elapsedMs();
                 f.Close();
             });
        Click(undo.back(), 5, 5);
        turnDone = clock.elapsedMs();
    });
    EXPECT_EQ(result, mrCancel);
    EXPECT_EQ(f.ModalResult(), mrCancel);
    // The turn was still completed, without the frames after the close.
    Walze solved;
    EXPECT_TRUE(sameSlots(f.model().resting, solved.resting));
    EXPECT_LE(turnDone, closedAt + TfrmRubik3::FrameTime);
}

TEST_F(WalzeDialog, OpenedFromTheCalendarItScramblesTurnsAndClosesWhenUndone)
{
    // The calendar becomes the main form; its door button opens the dialog, so all play below is
    // driven by when() callbacks from the message loop.
    app::TfrmAdventMain calendar;
    SetMainForm(&calendar);
    calendar.show();
    int doorAt = -1;
    for (int i = 0; i < app::DoorCount; ++i)
        if (calendar.Raetsel[i].Caption == std::string("Walze"))
            doorAt = i;
    ASSERT_GE(doorAt, 0);

    // Returns the visible door dialog among the top-level widgets, or nullptr while none is shown.
    auto door = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = dynamic_cast<TfrmRubik3*>(w); d && d->isVisible())
                return d;
        return static_cast<TfrmRubik3*>(nullptr);
    };
    std::unique_ptr<PaintCounter> shown;
    int scrambleFrames = 0, turnFrames = 0, resultAtEnd = -1;
    bool played = false;
    // Two nested waits: first until the dialog is visible, then until D3 is enabled after the
    // scramble; the inner one gets 100000 tries since the scramble spans 600 frames.
    when(
        &calendar, [&] { return door() != nullptr; },
        [&] {
            TfrmRubik3* d = door();
            // Attached as soon as the dialog is visible, which can be a little after the scramble
            // began, hence only 14 × 40 frames are required below.
            shown = std::make_unique<PaintCounter>(d->pb1);
            // Wait for the scramble to end.
            when(
                d, [d] { return d->D3->isEnabled(); },
                [&, d] {
                    scrambleFrames = shown->paints;
                    for (QPushButton* b : undoButtons(*d))
                        Click(b, 5, 5);
                    turnFrames = shown->paints - scrambleFrames;
                    resultAtEnd = d->ModalResult();
                    // Removed before the dialog closes, since the counter holds the paint box and
                    // removes its filter from it on destruction.
                    shown.reset();
                    played = true;
                },
                100000);
        });
    // Returns only after the door has closed, so the checks below see the finished play.
    calendar.RaetselButtonHandler(calendar.Raetsel[doorAt].Button);

    EXPECT_TRUE(played);
    EXPECT_GE(scrambleFrames, 14 * 40); // seen from its first frames on
    EXPECT_GE(turnFrames, 13 * 40);
    EXPECT_EQ(resultAtEnd, mrOk);
    // No message was shown during the whole play.
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_FALSE(calendar.isMinimized());
    // The main form is cleared again before the calendar goes out of scope.
    SetMainForm(nullptr);
}
