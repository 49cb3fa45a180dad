// The "Quadrate" dialog: its window, the tile sheet and its sample points,
// turning with the right button, dragging into the frame, the count of
// mismatches, and a full board put together with the mouse.
#include "doors/logic/quadrate_form.h"
#include "doors/logic/quadrate_sheet.h"
#include "quadrate_solver.h"
#include "support/testing.h"
#include "ui/pictures.h"

#include <gtest/gtest.h>

using namespace doors;
using namespace ui;
using namespace testing_support;
using quadrate_test::turned;

namespace {

TileEdges EdgesOf(const std::string& e)
{
    return {QuadrateColour(e[0]), QuadrateColour(e[2]), QuadrateColour(e[1]), QuadrateColour(e[3])};
}

// The window coordinates of the middle of place (c, r).
QPoint PlaceMiddle(int c, int r) { return {QuadrateGeometry.left(c) + 37, QuadrateGeometry.top(r) + 37}; }

// Drags tile k with the left button, pressed at (38, 38) inside it, so that
// the pointer is let go at (px, py) of the window.
void DragTile(TfrmQuadrate& f, int k, int px, int py)
{
    TImage* t = f.I[size_t(k)];
    Press(t, 38, 38);
    Move(t, 38 + (px - 38 - t->x()) / 2, 38 + (py - 38 - t->y()) / 2);
    Move(t, px - t->x(), py - t->y());
    Release(t, px - t->x(), py - t->y());
}

void Turn(TfrmQuadrate& f, int k)
{
    Press(f.I[size_t(k)], 20, 20, Qt::RightButton);
    Release(f.I[size_t(k)], 20, 20, Qt::RightButton);
}

QImage PictureOf(const TfrmQuadrate& f, int k) { return f.I[size_t(k)]->Picture.Image().convertToFormat(QImage::Format_RGB32); }

} // namespace

TEST(TfrmQuadrate, WindowAsDescribed)
{
    TfrmQuadrate f(nullptr);
    EXPECT_EQ(f.size(), QSize(936, 684));
    EXPECT_EQ(f.windowTitle(), "Zwirnel-Adventskalender 2014");
    EXPECT_EQ(f.Panel6->text(), "Quadratepuzzle");
    EXPECT_EQ(f.Panel6->geometry(), QRect(0, 0, 936, 26));
    EXPECT_EQ(f.Panel3->geometry(), QRect(528, 152, 317, 8));
    EXPECT_EQ(f.Panel1->geometry(), QRect(528, 160, 8, 301));
    EXPECT_EQ(f.Panel2->geometry(), QRect(837, 160, 8, 301));
    EXPECT_EQ(f.Panel4->geometry(), QRect(528, 461, 317, 8));
    for (TPanel* bar : {f.Panel1, f.Panel2, f.Panel3, f.Panel4})
        EXPECT_EQ(bar->Color(), clRed);
    EXPECT_EQ(f.Label1->pos(), QPoint(792, 480));
    EXPECT_EQ(f.Label1->Caption(), "0 Fehler");
    EXPECT_EQ(f.Panel7->geometry(), QRect(0, 584, 936, 100));
    EXPECT_EQ(f.Panel7->Color(), clPanel);
    EXPECT_EQ(f.Label2->pos(), QPoint(32, 16));
    const QStringList lines = f.Label2->Caption().split('\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith("Talvo wünscht sich ein Puzzle"));
    EXPECT_TRUE(lines[0].endsWith("ob die "));
    EXPECT_EQ(lines[3], "Ein Klick mit der rechten Maustaste dreht ein Quadrat um 90°.");
    EXPECT_EQ(f.Button1->text(), "Zurücksetzen");
    EXPECT_EQ(f.Button1->geometry(), QRect(776, 50, 113, 25));
    EXPECT_FALSE(f.I25->isVisibleTo(&f));
    for (int k = 1; k <= 24; ++k) {
        EXPECT_EQ(f.I[size_t(k)]->size(), QSize(76, 76));
        EXPECT_EQ(f.I[size_t(k)]->cursor().shape(), Qt::PointingHandCursor);
    }
}

TEST(TfrmQuadrate, TheSheetsSamplePointsGiveTheEdgeTable)
{
    const QImage sheet = LoadResourcePicture("MAC");
    ASSERT_EQ(sheet.size(), QSize(317, 486));
    auto at = [&sheet](int x, int y) {
        const QRgb c = sheet.pixel(x, y);
        return RGB(qRed(c), qGreen(c), qBlue(c));
    };
    for (int k = 1; k <= 24; ++k) {
        const TPoint o = Quadrate::SheetCorner(k);
        const TileEdges want = EdgesOf(QuadrateSheet[k - 1]);
        EXPECT_EQ(at(o.X + 5, o.Y + 37), want.left) << k;
        EXPECT_EQ(at(o.X + 70, o.Y + 37), want.right) << k;
        EXPECT_EQ(at(o.X + 37, o.Y + 5), want.top) << k;
        EXPECT_EQ(at(o.X + 37, o.Y + 70), want.bottom) << k;
    }
}

TEST(TfrmQuadrate, ShowingLaysTheTilesOutInSheetOrder)
{
    TfrmQuadrate f(nullptr);
    ShowActive(&f);
    for (int k = 1; k <= 24; ++k) {
        const TPoint p = Quadrate::StartCorner(k);
        EXPECT_EQ(f.I[size_t(k)]->pos(), QPoint(p.X, p.Y)) << k;
        EXPECT_EQ(f.edgesOf(k), EdgesOf(QuadrateSheet[k - 1])) << k;
    }
    EXPECT_EQ(f.game().selected, 0);
    EXPECT_EQ(f.game().mismatches(), 0);
}

TEST(TfrmQuadrate, ATurnIsAQuarterClockwiseAndFourRestoreTheTile)
{
    TfrmQuadrate f(nullptr);
    ShowActive(&f);
    const QImage before = PictureOf(f, 7);
    Turn(f, 7);
    EXPECT_EQ(f.edgesOf(7), EdgesOf(turned(QuadrateSheet[6], 1)));
    const QImage once = PictureOf(f, 7);
    EXPECT_EQ(once.pixel(0, 0), before.pixel(0, 75)); // the bottom left corner comes to the top left
    EXPECT_EQ(once.pixel(75, 0), before.pixel(0, 0));
    Turn(f, 7);
    Turn(f, 7);
    EXPECT_EQ(f.edgesOf(7), EdgesOf(turned(QuadrateSheet[6], 3)));
    Turn(f, 7);
    EXPECT_EQ(PictureOf(f, 7), before);
    // Off the board, a turn changes only the picture.
    EXPECT_EQ(f.I[7]->pos(), QPoint(Quadrate::StartCorner(7).X, Quadrate::StartCorner(7).Y));
    EXPECT_EQ(f.Label1->Caption(), "0 Fehler");
    EXPECT_EQ(f.game().selected, 0);
}

TEST(TfrmQuadrate, ATileDroppedOnTheLeftBarGoesIntoColumnOne)
{
    TfrmQuadrate f(nullptr);
    ShowActive(&f);
    DragTile(f, 1, 530, PlaceMiddle(1, 3).y());
    EXPECT_EQ(f.game().board[1][3], 1);
    EXPECT_EQ(f.I[1]->pos(), QPoint(536, 310));
    // Tile 1 is all red: its left edge against the frame is no mismatch.
    EXPECT_EQ(f.Label1->Caption(), "0 Fehler");
}

TEST(TfrmQuadrate, PastTheFramesSpanOrOnItsLastLineATileIsNotPlaced)
{
    TfrmQuadrate f(nullptr);
    ShowActive(&f);
    // x 829..836 lies in the last place, but beyond the frame's span.
    DragTile(f, 2, 832, PlaceMiddle(4, 2).y());
    EXPECT_EQ(f.I[2]->pos(), QPoint(832 - 38, 235));
    // y = 460 snaps the tile's top to 460: a fifth row, not on the board.
    DragTile(f, 3, PlaceMiddle(2, 4).x(), 460);
    EXPECT_EQ(f.I[3]->pos(), QPoint(611, 460));
    for (int c = 1; c <= 4; ++c)
        for (int r = 1; r <= 4; ++r)
            EXPECT_EQ(f.game().board[c][r], 0);
}

TEST(TfrmQuadrate, APlacedTilePressedAndLetGoStaysInItsPlace)
{
    TfrmQuadrate f(nullptr);
    ShowActive(&f);
    DragTile(f, 4, PlaceMiddle(2, 2).x(), PlaceMiddle(2, 2).y());
    ASSERT_EQ(f.game().board[2][2], 4);
    Click(f.I[4], 60, 10);
    EXPECT_EQ(f.game().board[2][2], 4);
    EXPECT_EQ(f.game().edges[2][2], EdgesOf(QuadrateSheet[3]));
    EXPECT_EQ(f.I[4]->pos(), QPoint(611, 235));
}

TEST(TfrmQuadrate, ADropOnATakenPlaceLeavesTheTileOffTheBoard)
{
    TfrmQuadrate f(nullptr);
    ShowActive(&f);
    DragTile(f, 1, PlaceMiddle(1, 1).x(), PlaceMiddle(1, 1).y());
    DragTile(f, 5, PlaceMiddle(1, 1).x() + 10, PlaceMiddle(1, 1).y() + 3);
    EXPECT_EQ(f.game().board[1][1], 1);
    EXPECT_EQ(f.I[5]->pos(), QPoint(PlaceMiddle(1, 1).x() + 10 - 38, PlaceMiddle(1, 1).y() + 3 - 38));
    int c, r;
    EXPECT_FALSE(f.game().placeOf(5, c, r));
}

TEST(TfrmQuadrate, TheLabelCountsMismatchesAfterEveryDropAndTurn)
{
    TfrmQuadrate f(nullptr);
    ShowActive(&f);
    // Tile 4 is all yellow: in the top left corner two edges meet the frame.
    DragTile(f, 4, PlaceMiddle(1, 1).x(), PlaceMiddle(1, 1).y());
    EXPECT_EQ(f.Label1->Caption(), "2 Fehler");
    // Tile 5 (Y R R R) beside it: its left Y meets tile 4's Y, its top R the frame.
    DragTile(f, 5, PlaceMiddle(2, 1).x(), PlaceMiddle(2, 1).y());
    EXPECT_EQ(f.Label1->Caption(), "2 Fehler");
    // Turned once it brings R to the left (against Y) and Y to the top.
    Turn(f, 5);
    EXPECT_EQ(f.Label1->Caption(), "4 Fehler");
    // Picking a tile up does not count; the drop does.
    Press(f.I[4], 38, 38);
    EXPECT_EQ(f.Label1->Caption(), "4 Fehler");
    Move(f.I[4], -200, 38);
    Release(f.I[4], -200, 38);
    EXPECT_EQ(f.Label1->Caption(), "1 Fehler");
}

TEST(TfrmQuadrate, ZuruecksetzenPutsEveryTileBackUnturned)
{
    TfrmQuadrate f(nullptr);
    ShowActive(&f);
    const QImage before = PictureOf(f, 9);
    DragTile(f, 9, PlaceMiddle(3, 3).x(), PlaceMiddle(3, 3).y());
    Turn(f, 9);
    DragTile(f, 10, 700, 560);
    Click(f.Button1, 5, 5);
    EXPECT_EQ(f.I[9]->pos(), QPoint(Quadrate::StartCorner(9).X, Quadrate::StartCorner(9).Y));
    EXPECT_EQ(f.I[10]->pos(), QPoint(Quadrate::StartCorner(10).X, Quadrate::StartCorner(10).Y));
    EXPECT_EQ(PictureOf(f, 9), before);
    EXPECT_EQ(f.game().board[3][3], 0);
    EXPECT_EQ(f.game().mismatches(), 0);
}

TEST(TfrmQuadrate, ZuruecksetzenLeavesTheLabelAsItWas)
{
    // The count is refreshed by drops and turns only: after "Zurücksetzen"
    // the label still shows the last count, though the board is empty.
    TfrmQuadrate f(nullptr);
    ShowActive(&f);
    DragTile(f, 5, PlaceMiddle(2, 1).x(), PlaceMiddle(2, 1).y());
    Turn(f, 5);
    const QString counted = f.Label1->Caption();
    ASSERT_EQ(counted, "1 Fehler");
    Click(f.Button1, 5, 5);
    EXPECT_EQ(f.game().mismatches(), 0);
    EXPECT_EQ(f.Label1->Caption(), counted);
    // The next drop counts afresh.
    DragTile(f, 1, PlaceMiddle(1, 1).x(), PlaceMiddle(1, 1).y());
    EXPECT_EQ(f.Label1->Caption(), "0 Fehler");
}

TEST(TfrmQuadrate, AFullBoardWithoutMismatchesEndsTheDoor)
{
    const std::vector<quadrate_test::Placement> solution = quadrate_test::solve();
    ASSERT_EQ(solution.size(), 16u);
    TfrmQuadrate f(nullptr);
    const int result = RunModal(f, [&] {
        for (const auto& p : solution) {
            EXPECT_EQ(f.ModalResult(), mrNone);
            for (int q = 0; q < p.turns; ++q)
                Turn(f, p.tile);
            DragTile(f, p.tile, PlaceMiddle(p.c, p.r).x(), PlaceMiddle(p.c, p.r).y());
            EXPECT_EQ(f.game().board[p.c][p.r], p.tile);
        }
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(f.Label1->Caption(), "0 Fehler");
    EXPECT_TRUE(f.game().full());
}
