// The "512" dialog: its window, the arrow keys, the drawing, the end test in
// every paint with its messages, and the result it closes with.
#include "doors/sliding/spiel512_form.h"
#include "support/door_test.h"
#include "support/testing.h"
#include "ui/application.h"
#include "base/random.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>
#include <array>
#include <gtest/gtest.h>
#include <memory>

using namespace doors;
using namespace ui;
using namespace testing_support;

namespace {

using Line = std::array<int, 4>;
using Rows = std::array<Line, 4>; // rows, top to bottom

const QString kWin = QStringLiteral("Gratulation. Du hast 512 erreicht!");
const QString kLoss = QStringLiteral("Schade! Spielende! Das reicht noch nicht!.");
const Rows kDead{Line{2, 4, 8, 16}, Line{4, 8, 16, 2}, Line{8, 16, 2, 4}, Line{16, 2, 4, 8}};

void put(Tfrm2048& f, const Rows& b)
{
    f.game().clear();
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c)
            f.game().board[c][r] = b[r - 1][c - 1];
}

Rows take(const Tfrm2048& f)
{
    Rows b{};
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c)
            b[r - 1][c - 1] = f.game().board[c][r];
    return b;
}

int tiles(const Tfrm2048& f)
{
    int n = 0;
    for (const Line& l : take(f))
        for (int v : l)
            n += v > 0;
    return n;
}

// The board's square for cell (c, r), 1-based: 123 pixels from (20, 25).
QRect square(int c, int r) { return {20 + (c - 1) * 123, 25 + (r - 1) * 123, 124, 124}; }

const Qt::Key kKeys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};

// The door's tests; shown() gives a shown, active dialog with a known game.
class Spiel512Dialog : public DoorTest {
protected:
    Tfrm2048& shown()
    {
        door_ = std::make_unique<Tfrm2048>(nullptr);
        ShowActive(door_.get());
        SetRandSeed(512);
        return *door_;
    }

private:
    std::unique_ptr<Tfrm2048> door_;
};

} // namespace

TEST_F(Spiel512Dialog, WindowAsDescribed)
{
    Tfrm2048 f(nullptr);
    EXPECT_EQ(f.size(), QSize(766, 568));
    EXPECT_EQ(f.windowTitle(), "Zwirnel-Adventskalender 2014");
    EXPECT_EQ(f.Panel3->text(), "Spiel 512");
    EXPECT_EQ(f.Panel3->geometry(), QRect(0, 0, 766, 26));
    EXPECT_TRUE(f.Panel3->font().bold());
    EXPECT_TRUE(f.Panel3->font().italic());
    EXPECT_EQ(f.Panel1->geometry(), QRect(0, 0, 233, 542));
    EXPECT_EQ(f.Button1->text(), "Neuer Versuch");
    EXPECT_EQ(f.Button1->geometry(), QRect(40, 24, 145, 25));
    EXPECT_EQ(f.Label1->text(), "Punktestand");
    EXPECT_EQ(f.Label1->pos(), QPoint(48, 66));
    EXPECT_EQ(f.Label2->text(), "0"); // until the first game
    EXPECT_EQ(f.Label2->pos(), QPoint(143, 64));
    EXPECT_EQ(f.PaintBox1->size(), QSize(533, 542));
    EXPECT_EQ(f.PaintBox1->mapTo(&f, QPoint(0, 0)), QPoint(233, 26));
    EXPECT_EQ(f.Memo1->geometry(), QRect(12, 96, 205, 369));
    EXPECT_TRUE(f.Memo1->isReadOnly());
    const std::vector<QString> lines = f.Memo1->Lines();
    ASSERT_EQ(lines.size(), 24u);
    EXPECT_EQ(lines[0], "Auch der Weihnachtsmann ");
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[5], "Jahr auch das \"Spiel 2048\", ");
    EXPECT_EQ(lines[7], "Variante als \"Spiel 512\" , für ");
    EXPECT_EQ(lines[9], ":-)");
    EXPECT_EQ(lines[12], "");
    EXPECT_EQ(lines[13], "");
    EXPECT_EQ(lines[20], "gewählten Richtung den ");
    EXPECT_EQ(lines[23], "dem doppelten Wert.");
}

TEST_F(Spiel512Dialog, ShowingStartsAGameWithTwoTwos)
{
    Tfrm2048& f = shown();
    EXPECT_EQ(tiles(f), 2);
    EXPECT_EQ(f.game().score(), 4);
    EXPECT_EQ(f.Label2->text(), "4");
    EXPECT_FALSE(f.solved());
    EXPECT_TRUE(f.reportPending());
    // Both tiles are drawn in the colour of a 2.
    int coloured = 0;
    for (int c = 1; c <= 4; ++c)
        for (int r = 1; r <= 4; ++r) {
            const QRect q = square(c, r);
            const TColor inside = f.PaintBox1->Canvas().Pixel(q.left() + 4, q.top() + 4);
            EXPECT_EQ(inside, f.game().board[c][r] ? TColor(16765136) : clWhite);
            coloured += inside == 16765136;
        }
    EXPECT_EQ(coloured, 2);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(Spiel512Dialog, DrawsSquaresInTheirColoursWithCentredNumbers)
{
    Tfrm2048& f = shown();
    put(f, {Line{2, 4, 8, 16}, Line{32, 64, 128, 256}, Line{0, 0, 0, 0}, Line{0, 0, 0, 2}});
    f.PaintBox1Paint();
    const TColor colours[] = {16765136, 16752800, 16744576, 10518656, 8421504, 10526848, 10539136, 10551168};
    const TCanvas& cv = f.PaintBox1->Canvas();
    for (int i = 0; i < 8; ++i) {
        const QRect q = square(i % 4 + 1, i / 4 + 1);
        EXPECT_EQ(cv.Pixel(q.left() + 3, q.top() + 3), colours[i]) << (2 << i);
        EXPECT_EQ(cv.Pixel(q.right() - 3, q.bottom() - 3), colours[i]) << (2 << i);
        // The outline is black; neighbours share it.
        EXPECT_EQ(cv.Pixel(q.left(), q.top() + 60), clBlack);
        EXPECT_EQ(cv.Pixel(q.right(), q.top() + 60), clBlack);
        EXPECT_EQ(cv.Pixel(q.left() + 1, q.top() + 60), colours[i]);
        // The number: black ink centred across the square.
        int lo = 1000, hi = -1;
        for (int y = q.top() + 1; y < q.bottom(); ++y)
            for (int x = q.left() + 1; x < q.right(); ++x)
                if (cv.Pixel(x, y) == clBlack) {
                    lo = std::min(lo, x);
                    hi = std::max(hi, x);
                }
        ASSERT_GE(hi, lo) << (2 << i);
        EXPECT_NEAR((lo + hi) / 2.0, q.left() + 61.5, 4.0) << (2 << i);
    }
    // Empty squares: white with the black outline.
    const QRect e = square(2, 3);
    EXPECT_EQ(cv.Pixel(e.left() + 3, e.top() + 3), clWhite);
    EXPECT_EQ(cv.Pixel(e.center().x(), e.center().y()), clWhite);
    EXPECT_EQ(cv.Pixel(e.left(), e.center().y()), clBlack);
    EXPECT_EQ(cv.Pixel(e.center().x(), e.bottom()), clBlack);
    // The board ends at the outline of the last square.
    EXPECT_EQ(cv.Pixel(20 + 4 * 123, 200), clBlack);
    EXPECT_EQ(cv.Pixel(20 + 4 * 123 + 1, 200), clWhite);
    EXPECT_EQ(cv.Pixel(19, 200), clWhite);
    EXPECT_EQ(cv.Pixel(200, 24), clWhite);
}

TEST_F(Spiel512Dialog, EachArrowKeyPushesItsWay)
{
    struct Case {
        Qt::Key key;
        int c, r;
    };
    for (const Case k : {Case{Qt::Key_Left, 1, 2}, Case{Qt::Key_Right, 4, 2}, Case{Qt::Key_Up, 2, 1},
                         Case{Qt::Key_Down, 2, 4}}) {
        Tfrm2048& f = shown();
        put(f, {Line{}, Line{0, 8, 0, 0}, Line{}, Line{}});
        Key(f.PaintBox1, k.key);
        EXPECT_EQ(f.game().board[k.c][k.r], 8) << k.key;
        EXPECT_EQ(tiles(f), 2) << k.key; // and a new tile
        EXPECT_EQ(f.Label2->text(), QString::number(f.game().score()));
    }
}

TEST_F(Spiel512Dialog, OnlyTheBareArrowKeysMove)
{
    Tfrm2048& f = shown();
    put(f, {Line{}, Line{0, 8, 0, 0}, Line{}, Line{}});
    const Rows before = take(f);
    for (auto mods : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier})
        for (Qt::Key key : kKeys)
            Key(&f, key, mods);
    Key(&f, Qt::Key_A);
    EXPECT_EQ(take(f), before);
}

TEST_F(Spiel512Dialog, AKeyThatMovesNothingStillAddsATile)
{
    Tfrm2048& f = shown();
    put(f, {Line{8, 0, 0, 0}, Line{}, Line{}, Line{}});
    Key(&f, Qt::Key_Left);
    EXPECT_EQ(f.game().board[1][1], 8);
    EXPECT_EQ(tiles(f), 2);
    // The score is the sum of the tiles, the new one included.
    const int score = f.game().score();
    EXPECT_TRUE(score == 10 || score == 12);
    EXPECT_EQ(f.Label2->text(), QString::number(score));
}

TEST_F(Spiel512Dialog, ADeadBoardTakesNothingAndTheLossIsToldOncePerGame)
{
    Tfrm2048& f = shown();
    put(f, kDead);
    f.PaintBox1Paint();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0], kLoss);
    EXPECT_FALSE(f.reportPending());

    // Keys change nothing, repaints and keys tell nothing more.
    for (Qt::Key key : kKeys)
        Key(&f, key);
    f.PaintBox1->update();
    Settle();
    EXPECT_EQ(take(f), kDead);
    EXPECT_EQ(messages.messages.size(), 1u);

    // A new attempt arms the end test again.
    Click(f.Button1, 10, 10);
    EXPECT_EQ(tiles(f), 2);
    EXPECT_EQ(f.Label2->text(), "4");
    EXPECT_TRUE(f.reportPending());
    put(f, kDead);
    Key(&f, Qt::Key_Up);
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(messages.messages[1], kLoss);
}

TEST_F(Spiel512Dialog, ARepaintOfTheWindowRunsTheEndTest)
{
    Tfrm2048& f = shown();
    put(f, kDead); // not drawn yet
    EXPECT_TRUE(messages.messages.empty());
    f.PaintBox1->update(); // as when the window was covered
    Settle();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0], kLoss);
    EXPECT_FALSE(f.solved());
}

TEST_F(Spiel512Dialog, TheWinIsSeenBeforeTheNewTileAndTheMoveStillEnds)
{
    Tfrm2048 f(nullptr);
    int tilesAtWin = -1;
    QString scoreAtWin;
    messages.onMessage = [&](const QString& m) {
        if (m == kWin) {
            tilesAtWin = tiles(f);
            scoreAtWin = f.Label2->text();
        }
    };
    const int result = RunModal(f, [&] {
        Activate(&f);
        SetRandSeed(9);
        put(f, {Line{256, 256, 0, 0}, Line{}, Line{}, Line{2, 4, 8, 16}});
        f.PaintBox1Paint();
        f.Label2->SetCaption("542");
        Key(&f, Qt::Key_Left);
    });
    EXPECT_EQ(result, mrOk);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0], kWin);
    EXPECT_TRUE(f.solved());
    EXPECT_EQ(tilesAtWin, 5);       // 512 and the last row, no new tile yet
    EXPECT_EQ(scoreAtWin, "542");   // the score comes after the new tile
    EXPECT_EQ(f.game().board[1][1], 512);
    EXPECT_EQ(tiles(f), 6);
    const int score = f.game().score();
    EXPECT_TRUE(score == 544 || score == 546);
    EXPECT_EQ(f.Label2->text(), QString::number(score));
}

TEST_F(Spiel512Dialog, TheCloseBoxGivesCancelUnlessTheWinWasAnnounced)
{
    {
        Tfrm2048 f(nullptr);
        MessageRecorder rec;
        const int result = RunModal(f, [&] {
            Activate(&f);
            Key(&f, Qt::Key_Left);
            QCloseEvent e;
            QCoreApplication::sendEvent(&f, &e);
        });
        EXPECT_EQ(result, mrCancel);
        EXPECT_TRUE(rec.messages.empty());
    }
    {
        // The close box pressed while the win is being told.
        Tfrm2048 f(nullptr);
        MessageRecorder rec;
        rec.onMessage = [&](const QString&) {
            QCloseEvent e;
            QCoreApplication::sendEvent(&f, &e);
        };
        const int result = RunModal(f, [&] {
            Activate(&f);
            put(f, {Line{0, 256, 0, 256}, Line{}, Line{}, Line{}});
            Key(&f, Qt::Key_Right);
        });
        EXPECT_EQ(result, mrOk);
        EXPECT_EQ(rec.messages.size(), 1u);
    }
}

TEST_F(Spiel512Dialog, InputDuringAMoveWaitsForTheMoveToEnd)
{
    // The move lets pending events run before its new tile; a key and a new
    // attempt that arrive then are taken afterwards, in order.
    Tfrm2048& f = shown();
    put(f, {Line{}, Line{0, 8, 0, 0}, Line{}, Line{}});
    SetRandSeed(77);
    Rows seenByTheKey{};
    QTimer::singleShot(0, &f, [&] {
        f.rechts1Click();
        seenByTheKey = take(f);
    });
    Key(&f, Qt::Key_Down);
    // At the time of the second key the first move had pushed but not added.
    EXPECT_EQ(seenByTheKey, (Rows{Line{}, Line{}, Line{}, Line{0, 8, 0, 0}}));

    // The same two moves, one after the other, on the rules alone.
    Spiel512 replay;
    replay.board[2][2] = 8;
    SetRandSeed(77);
    replay.merge(Spiel512::Down);
    replay.slide(Spiel512::Down);
    replay.addTile();
    replay.merge(Spiel512::Right);
    replay.slide(Spiel512::Right);
    replay.addTile();
    for (int c = 1; c <= 4; ++c)
        for (int r = 1; r <= 4; ++r)
            EXPECT_EQ(f.game().board[c][r], replay.board[c][r]) << c << "," << r;
    EXPECT_EQ(f.Label2->text(), QString::number(replay.score()));

    // A new attempt clicked during a move: no tile of the old move lands on
    // the new board.
    QTimer::singleShot(0, &f, [&] { Click(f.Button1, 10, 10); });
    Key(&f, Qt::Key_Up);
    EXPECT_EQ(tiles(f), 2);
    EXPECT_EQ(f.game().score(), 4);
    EXPECT_EQ(f.Label2->text(), "4");
}

TEST_F(Spiel512Dialog, ACornerStrategyPlaysTheDoorTo512)
{
    // Down, else left, else right, else up: whichever first changes the board.
    Tfrm2048 f(nullptr);
    int moves = 0;
    const int result = RunModal(f, [&] {
        Activate(&f);
        SetRandSeed(43);
        f.game().newGame();
        f.PaintBox1Paint();
        const std::pair<Spiel512::Direction, Qt::Key> order[] = {{Spiel512::Down, Qt::Key_Down},
                                                                  {Spiel512::Left, Qt::Key_Left},
                                                                  {Spiel512::Right, Qt::Key_Right},
                                                                  {Spiel512::Up, Qt::Key_Up}};
        while (!f.solved() && moves < 5000) {
            bool moved = false;
            for (const auto& [d, key] : order) {
                Spiel512 trial = f.game();
                trial.merge(d);
                trial.slide(d);
                if (!(trial.board == f.game().board)) {
                    Key(&f, key);
                    moved = true;
                    break;
                }
            }
            ASSERT_TRUE(moved) << "stuck after " << moves << " moves";
            ++moves;
        }
    });
    EXPECT_EQ(result, mrOk);
    ASSERT_FALSE(messages.messages.empty());
    EXPECT_EQ(messages.messages.back(), kWin);
    EXPECT_TRUE(f.game().won());
    EXPECT_GT(moves, 100);
}
