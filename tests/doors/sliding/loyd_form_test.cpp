// The "Loyd-Puzzle" dialog: its window, the drawing, clicks on the board and
// the end when the tiles are in order.
#include "doors/sliding/loyd_form.h"
#include "loyd_solver.h"
#include "support/testing.h"
#include "ui/application.h"
#include "base/random.h"

#include <gtest/gtest.h>

using namespace doors;
using loyd_test::sameBoard;
using namespace ui;
using namespace testing_support;

namespace {

// The board lies at (64, 61) in the paint box; cells are 80 pixels.
QPoint centre(int c, int r) { return {64 + (c - 1) * 80 + 40, 61 + (r - 1) * 80 + 40}; }

// A deal two moves from home: 11 and 12 still to go.
void nearlyHome(TfrmLoyd& f)
{
    const int tiles[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 11, 13, 14, 15, 12};
    f.game().setBoard(tiles);
    f.game().moves = 0;
    f.PBox1Paint();
}

} // namespace

TEST(TfrmLoyd, WindowAsDescribed)
{
    TfrmLoyd f(nullptr);
    EXPECT_EQ(f.size(), QSize(625, 442));
    EXPECT_EQ(f.windowTitle(), "Zwirnel-Adventskalender 2014");
    EXPECT_EQ(f.Panel1->geometry(), QRect(0, 0, 177, 442));
    EXPECT_EQ(f.Button1->text(), "Neues Spiel");
    EXPECT_EQ(f.Button1->geometry(), QRect(24, 18, 121, 25));
    EXPECT_EQ(f.Label1->text(), "Spielzüge");
    EXPECT_EQ(f.Label1->pos(), QPoint(32, 56));
    EXPECT_EQ(f.Label2->text(), "0");
    EXPECT_EQ(f.Label2->pos(), QPoint(106, 56));
    EXPECT_EQ(f.PBox1->geometry(), QRect(177, 0, 448, 442));
    EXPECT_EQ(f.Memo1->geometry(), QRect(8, 87, 161, 250));
    EXPECT_TRUE(f.Memo1->isReadOnly());
    const std::vector<QString> lines = f.Memo1->Lines();
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[0], "Auch der Klassiker unter ");
    EXPECT_EQ(lines[2], "noch ein schönes ");
    EXPECT_EQ(lines[6], "recht unten aufsteigend ");
    EXPECT_EQ(lines[9], "");
    EXPECT_EQ(lines[10], "Dazu können ");
    EXPECT_EQ(lines[15], "verschiebende Feld an.");
    // Created with a fresh deal.
    EXPECT_EQ(f.game().board[4][4], 0);
    EXPECT_EQ(f.game().moves, 0);
    EXPECT_FALSE(f.game().solved());
}

TEST(TfrmLoyd, DrawsTheFrameTheTilesAndTheirNumbers)
{
    TfrmLoyd f(nullptr);
    ShowActive(&f);
    nearlyHome(f);
    const TCanvas& cv = f.PBox1->Canvas();
    // The blue frame, three pixels wide, centred on (60, 57)-(387, 384).
    for (int x : {59, 60, 61})
        EXPECT_EQ(cv.Pixel(x, 200), clBlue) << x;
    for (int y : {383, 384, 385})
        EXPECT_EQ(cv.Pixel(200, y), clBlue) << y;
    EXPECT_EQ(cv.Pixel(58, 200), clWhite);
    EXPECT_EQ(cv.Pixel(62, 200), clWhite);
    // The gap stays white.
    const QPoint gap = centre(3, 3);
    for (int d : {-39, -20, 0, 20, 39})
        EXPECT_EQ(cv.Pixel(gap.x() + d, gap.y() - d), clWhite);
    // Tiles show the tile picture, stretched from its part (1, 1)-(80, 80).
    TBitmap tile;
    tile.LoadFromResourceID(7002);
    ASSERT_EQ(tile.Width(), 80);
    ASSERT_EQ(tile.Height(), 80);
    const QPoint t1 = centre(1, 1);
    EXPECT_EQ(cv.Pixel(t1.x() - 40 + 4, t1.y() - 40 + 30), tile.Canvas.Pixel(5, 31));
    EXPECT_EQ(cv.Pixel(t1.x() + 39, t1.y() + 39), tile.Canvas.Pixel(79, 79));
    // Numbers: black, from 30 pixels right of the cell's edge for one digit,
    // from 20 for two, 22 pixels down.
    struct Case {
        int c, r, indent;
    };
    for (const Case k : {Case{1, 1, 30}, Case{4, 2, 30}, Case{2, 3, 20}, Case{4, 3, 20}, Case{3, 4, 20}}) {
        const int left = 64 + (k.c - 1) * 80, top = 61 + (k.r - 1) * 80;
        int inkLeft = 1000, inkTop = 1000;
        for (int y = top; y < top + 80; ++y)
            for (int x = left; x < left + 80; ++x)
                if (cv.Pixel(x, y) == clBlack) {
                    inkLeft = std::min(inkLeft, x - left);
                    inkTop = std::min(inkTop, y - top);
                }
        EXPECT_GE(inkLeft, k.indent) << k.c << "," << k.r;
        EXPECT_LE(inkLeft, k.indent + 6) << k.c << "," << k.r;
        EXPECT_GE(inkTop, 22) << k.c << "," << k.r;
        EXPECT_LE(inkTop, 22 + 16) << k.c << "," << k.r;
    }
}

TEST(TfrmLoyd, ClicksThatMoveNoTileChangeNothing)
{
    TfrmLoyd f(nullptr);
    ShowActive(&f);
    nearlyHome(f);
    const Loyd before = f.game();
    const QImage shown = f.PBox1->Screen().Image().copy();
    // Outside the board, on the gap, two cells away, diagonal.
    const QPoint misses[] = {{10, 10},      {63, 100},     {384, 100},    {100, 60},
                             {100, 381},    {440, 430},    centre(3, 3),  centre(1, 3),
                             centre(3, 1),  centre(2, 2),  centre(4, 4),  centre(2, 4)};
    for (QPoint p : misses) {
        Click(f.PBox1, p.x(), p.y());
        Click(f.PBox1, p.x(), p.y(), Qt::RightButton);
    }
    EXPECT_TRUE(sameBoard(f.game(), before));
    EXPECT_EQ(f.game().moves, 0);
    EXPECT_EQ(f.Label2->text(), "0");
    EXPECT_EQ(f.PBox1->Screen().Image(), shown);
}

TEST(TfrmLoyd, EachAcceptedClickMovesOneTileAndCountsOne)
{
    TfrmLoyd f(nullptr);
    ShowActive(&f);
    nearlyHome(f);
    // Any button; the tile slides into the gap and the gap takes its place.
    Click(f.PBox1, centre(2, 3).x(), centre(2, 3).y(), Qt::RightButton);
    EXPECT_EQ(f.game().board[3][3], 10);
    EXPECT_EQ(f.game().board[2][3], 0);
    EXPECT_EQ(f.Label2->text(), "1");
    // Cell edges: the last pixel of a cell still belongs to it.
    Click(f.PBox1, 64 + 79, 61 + 160 + 40); // (1, 3), next to the gap at (2, 3)
    EXPECT_EQ(f.game().board[2][3], 9);
    EXPECT_EQ(f.Label2->text(), "2");
    Click(f.PBox1, 64, 61 + 80); // (1, 2) above the gap at (1, 3)
    EXPECT_EQ(f.game().board[1][3], 5);
    EXPECT_EQ(f.game().moves, 3);
    EXPECT_EQ(f.Label2->text(), "3");
    // The gap's square is drawn white now, the moved tile where the gap was.
    EXPECT_EQ(f.PBox1->Canvas().Pixel(centre(1, 2).x() - 30, centre(1, 2).y() + 30), clWhite);
    EXPECT_NE(f.PBox1->Canvas().Pixel(centre(3, 3).x() - 30, centre(3, 3).y() + 30), clWhite);
}

TEST(TfrmLoyd, NewGameDealsAfreshAndResetsTheCount)
{
    TfrmLoyd f(nullptr);
    ShowActive(&f);
    nearlyHome(f);
    Click(f.PBox1, centre(4, 3).x(), centre(4, 3).y());
    ASSERT_EQ(f.Label2->text(), "1");
    Click(f.Button1, 10, 10);
    EXPECT_EQ(f.game().moves, 0);
    EXPECT_EQ(f.Label2->text(), "0");
    EXPECT_EQ(f.game().board[4][4], 0);
    EXPECT_EQ(f.game().inversions() % 2, 0);
}

TEST(TfrmLoyd, TheLastMoveSolvesTheDoor)
{
    TfrmLoyd f(nullptr);
    const int result = RunModal(f, [&] {
        nearlyHome(f);
        Click(f.PBox1, centre(4, 3).x(), centre(4, 3).y());
        EXPECT_EQ(f.ModalResult(), mrNone);
        Click(f.PBox1, centre(4, 4).x(), centre(4, 4).y());
        EXPECT_EQ(f.ModalResult(), mrOk);
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(f.game().moves, 2);
}

TEST(TfrmLoyd, SolvingTheDealtPositionByClicksEndsWithOk)
{
    TfrmLoyd f(nullptr);
    size_t clicks = 0;
    const int result = RunModal(f, [&] {
        // Whatever the clock dealt.
        const auto solution = loyd_test::solve(f.game());
        ASSERT_FALSE(solution.empty());
        for (const auto& k : solution) {
            const QPoint p = centre(k.c, k.r);
            Click(f.PBox1, p.x(), p.y());
            ++clicks;
        }
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_TRUE(f.game().solved());
    EXPECT_EQ(f.game().moves, int(clicks));
    EXPECT_EQ(f.Label2->text(), QString::number(clicks));
}
