// The "Kugel" dialog: its window, the drawing of the maze, the arrow keys
// with the roll drawn cell by cell, the reset, and the maze solved by keys.
#include "doors/action/vier_form.h"
#include "support/door_test.h"
#include "support/testing.h"
#include "ui/clock.h"

#include <QApplication>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace doors;
using namespace ui;
using namespace testing_support;

namespace {

constexpr int kX0 = 56, kY0 = 58, kCell = 43;

// Every test runs on a still clock: a roll's pauses take no time.
class VierDialog : public DoorTest {};

TColor pixel(const TfrmVier& f, int x, int y) { return f.pb1->Screen().Canvas.Pixel(x, y); }

QPoint centre(int x, int y) { return {kX0 + (x - 1) * kCell + kCell / 2, kY0 + (y - 1) * kCell + kCell / 2}; }

std::pair<int, int> ball(const TfrmVier& f) { return {f.game().ballX, f.game().ballY}; }

// Runs `onPaint` whenever a picture reaches the paint box's screen: during
// a roll, between its cells.
class WhilePainting : public QObject {
public:
    WhilePainting(QWidget* w, std::function<void()> onPaint) : w_(w), onPaint_(std::move(onPaint))
    {
        w->installEventFilter(this);
    }
    ~WhilePainting() override { w_->removeEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            onPaint_();
        return false;
    }

private:
    QWidget* w_;
    std::function<void()> onPaint_;
};

Qt::Key keyOf(char tilt)
{
    switch (tilt) {
    case 'u':
        return Qt::Key_Up;
    case 'r':
        return Qt::Key_Right;
    case 'd':
        return Qt::Key_Down;
    default:
        return Qt::Key_Left;
    }
}

} // namespace

TEST_F(VierDialog, WindowAsDescribed)
{
    TfrmVier f(nullptr);
    EXPECT_EQ(f.size(), QSize(700, 504));
    EXPECT_EQ(f.windowTitle(), "Zwirnel-Adventskalender 2014");
    EXPECT_EQ(f.p7->geometry(), QRect(0, 0, 201, 504));
    EXPECT_EQ(f.Button1->text(), "Zurücksetzen");
    EXPECT_EQ(f.Button1->geometry(), QRect(36, 24, 129, 25));
    EXPECT_EQ(f.Label1->pos(), QPoint(64, 64));
    EXPECT_EQ(f.Label1->text(), "Züge 0");
    EXPECT_EQ(f.Label1->palette().color(QPalette::WindowText), ToQColor(clNavy));
    EXPECT_EQ(f.Memo1->geometry(), QRect(10, 96, 180, 257));
    EXPECT_EQ(f.pb1->size(), QSize(499, 504));
    EXPECT_EQ(f.pb1->mapTo(&f, QPoint(0, 0)), QPoint(201, 0));

    const std::vector<QString> expected = {"Die rote ",
                                           "Weihnachtsbaum-Kugel ",
                                           "soll zu dem gelb ",
                                           "markierten Platz gerollt ",
                                           "werden. ",
                                           "",
                                           "Das Spielbrett kann nach ",
                                           "links, rechts, oben und ",
                                           "unten gekippt werden.",
                                           "Die Kugel rollt in die ",
                                           "angegebene Richtung, bis ",
                                           "sie auf ein Hindernis trifft.",
                                           "",
                                           "Das \"Kippen\" erfolgt mit ",
                                           "den vier Pfeiltasten links, ",
                                           "rechts, hoch oder runter."};
    EXPECT_EQ(f.Memo1->Lines(), expected);
    f.show();
    Settle();
    EXPECT_FALSE(f.Memo1->verticalScrollBar()->isVisible());

    // The level is read and drawn as the window is created.
    EXPECT_EQ(ball(f), std::make_pair(2, 9));
    EXPECT_EQ(f.game().moves, 0);
    EXPECT_EQ(f.cellSize(), kCell);
}

TEST_F(VierDialog, DrawsTheMazeTheBallAndTheTarget)
{
    TfrmVier f(nullptr);
    EXPECT_EQ(f.geometry().x0, kX0);
    EXPECT_EQ(f.geometry().y0, kY0);

    // The ball: a red disc in its cell; the target: a yellow disc in a red ring.
    const QPoint b = centre(2, 9), t = centre(8, 9);
    EXPECT_EQ(pixel(f, b.x(), b.y()), clRed);
    EXPECT_EQ(pixel(f, b.x() - 10, b.y()), clRed);
    EXPECT_EQ(pixel(f, b.x() - 13, b.y()), clWhite);
    EXPECT_EQ(pixel(f, t.x(), t.y()), clYellow);
    EXPECT_EQ(pixel(f, kX0 + 7 * kCell + 6, t.y()), clRed);
    EXPECT_EQ(pixel(f, kX0 + 7 * kCell + 9, t.y()), clYellow);
    EXPECT_EQ(pixel(f, kX0 + 7 * kCell + 3, t.y()), clWhite);

    // A wall right of (1, 1) is a black line four pixels wide; between
    // (1, 2) and (2, 2) there is none, only the silver grid line.
    const int x = kX0 + kCell;
    for (int dx : {-1, 0, 1, 2})
        EXPECT_EQ(pixel(f, x + dx, kY0 + 20), clBlack) << dx;
    EXPECT_EQ(pixel(f, x - 2, kY0 + 20), clWhite);
    EXPECT_EQ(pixel(f, x + 3, kY0 + 20), clWhite);
    EXPECT_EQ(pixel(f, x, kY0 + kCell + 20), clSilver);
    EXPECT_EQ(pixel(f, x + 1, kY0 + kCell + 20), clWhite);
    // A wall below (1, 3).
    EXPECT_EQ(pixel(f, kX0 + 20, kY0 + 3 * kCell), clBlack);
    EXPECT_EQ(pixel(f, kX0 + 20, kY0 + 1 * kCell), clSilver);
    // The frame, black and thick, around the board.
    for (const QPoint& p : {QPoint(kX0, kY0 + 100), QPoint(kX0 + 9 * kCell + 1, kY0 + 100), QPoint(kX0 + 100, kY0),
                            QPoint(kX0 + 100, kY0 + 9 * kCell + 1)})
        EXPECT_EQ(pixel(f, p.x(), p.y()), clBlack) << p.x() << "," << p.y();
    EXPECT_EQ(pixel(f, kX0 - 4, kY0 + 100), clWhite);
}

TEST_F(VierDialog, ArrowKeysTiltAndEveryTiltCounts)
{
    TfrmVier f(nullptr);
    ShowActive(&f);
    struct Step {
        Qt::Key key;
        std::pair<int, int> end;
        int cells;
    };
    // From the start (2, 9): a wall above; then left to the edge; then up
    // column 1 to the wall below (1, 5); then right along row 6 to the wall
    // right of (4, 6).
    const Step steps[] = {{Qt::Key_Up, {2, 9}, 0},
                          {Qt::Key_Right, {2, 9}, 0},
                          {Qt::Key_Down, {2, 9}, 0},
                          {Qt::Key_Left, {1, 9}, 1},
                          {Qt::Key_Up, {1, 6}, 3},
                          {Qt::Key_Right, {4, 6}, 3}};
    int moves = 0;
    for (const Step& s : steps) {
        const uint64_t sleeps = clock.sleeps(), slept = clock.sleptMs();
        const QImage before = f.pb1->Screen().Image().copy();
        Key(&f, s.key);
        ++moves;
        EXPECT_EQ(ball(f), s.end) << moves;
        EXPECT_EQ(f.game().moves, moves);
        EXPECT_EQ(f.Label1->text(), QString("Züge %1").arg(moves));
        // One pause of 15 ms for every cell rolled, none for a blocked tilt.
        EXPECT_EQ(clock.sleeps() - sleeps, uint64_t(s.cells)) << moves;
        EXPECT_EQ(clock.sleptMs() - slept, uint64_t(15 * s.cells)) << moves;
        if (s.cells == 0) {
            EXPECT_EQ(f.pb1->Screen().Image(), before) << moves;
        }
        const QPoint p = centre(s.end.first, s.end.second);
        EXPECT_EQ(pixel(f, p.x(), p.y()), clRed) << moves;
    }
    // The ball left its start: that cell is white again.
    EXPECT_EQ(pixel(f, centre(2, 9).x(), centre(2, 9).y()), clWhite);
    EXPECT_EQ(f.ModalResult(), mrNone);
}

TEST_F(VierDialog, AKeyPressedDuringARollIsTakenAfterIt)
{
    TfrmVier f(nullptr);
    ShowActive(&f);
    Key(&f, Qt::Key_Left);
    ASSERT_EQ(ball(f), std::make_pair(1, 9));
    // Up rolls to (1, 6). Right, pressed as the ball passes (1, 8), must
    // wait for that: from (1, 6) it stops at the wall right of (4, 6); taken
    // at once it would send the ball along row 8 and up column 5 instead.
    bool pressed = false;
    std::vector<std::pair<int, int>> shown;
    WhilePainting hook(f.pb1, [&] {
        shown.push_back(ball(f));
        if (!pressed && ball(f) == std::make_pair(1, 8)) {
            pressed = true;
            Key(&f, Qt::Key_Right);
        }
    });
    Key(&f, Qt::Key_Up);
    ASSERT_TRUE(pressed);
    EXPECT_EQ(ball(f), std::make_pair(4, 6));
    EXPECT_EQ(f.game().moves, 3);
    EXPECT_EQ(f.Label1->text(), "Züge 3");
    const std::vector<std::pair<int, int>> path = {{1, 8}, {1, 7}, {1, 6}, {2, 6}, {3, 6}, {4, 6}};
    EXPECT_EQ(shown, path);
}

TEST_F(VierDialog, EnterAndTheButtonReset)
{
    TfrmVier f(nullptr);
    ShowActive(&f);
    for (Qt::Key k : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right}) {
        Key(&f, k);
    }
    ASSERT_NE(ball(f), std::make_pair(2, 9));
    Key(&f, Qt::Key_Return);
    EXPECT_EQ(ball(f), std::make_pair(2, 9));
    EXPECT_EQ(f.game().moves, 0);
    EXPECT_EQ(f.Label1->text(), "Züge 0");
    EXPECT_EQ(pixel(f, centre(2, 9).x(), centre(2, 9).y()), clRed);

    Key(&f, Qt::Key_Left);
    Key(&f, Qt::Key_Up);
    Click(f.Button1, 10, 10);
    EXPECT_EQ(ball(f), std::make_pair(2, 9));
    EXPECT_EQ(f.Label1->text(), "Züge 0");
    EXPECT_EQ(pixel(f, centre(1, 6).x(), centre(1, 6).y()), clWhite);
}

TEST_F(VierDialog, The23TiltsOfTheStoredSolutionByArrowKeysSolveTheDoor)
{
    const std::string solution = "lurululdldrdrurulurdldr";
    TfrmVier f(nullptr);
    bool openBeforeLast = true;
    const int result = RunModal(f, [&] {
        Activate(&f);
        for (char tilt : solution) {
            openBeforeLast = openBeforeLast && f.ModalResult() == mrNone;
            Key(&f, keyOf(tilt));
        }
        // A key that comes after the ball reached the target is not taken.
        Key(&f, Qt::Key_Left);
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_TRUE(openBeforeLast);
    EXPECT_EQ(ball(f), std::make_pair(8, 9));
    EXPECT_EQ(f.game().moves, 23);
    EXPECT_EQ(f.Label1->text(), "Züge 23");
}
