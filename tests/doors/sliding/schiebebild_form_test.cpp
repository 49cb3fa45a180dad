// The "Weihnachten" dialog: its window, the pieces as drawn, dragging with
// the mouse, the labels, and the picture put together.
#include "doors/sliding/schiebebild_form.h"
#include "support/door_test.h"
#include "support/testing.h"
#include "ui/pictures.h"
#include "base/random.h"

#include <gtest/gtest.h>

using namespace doors;
using namespace ui;
using namespace testing_support;

namespace {

using SchiebebildDialog = DoorTest;

// Centre pixel of place s on the paint box, with places as 80-pixel squares counted from 1; place
// 10 is column 2, row 2, so its centre is (120, 120).
QPoint middle(int s) { return {(Schiebebild::columnOf(s) - 1) * 80 + 40, (Schiebebild::rowOf(s) - 1) * 80 + 40}; }

// Reads what the paint box shows on screen, while Picture reads the hidden source image, so the
// two can be compared pixel by pixel.
TColor Shown(const TfrmSchiebebild& f, int x, int y) { return f.PaintBox1->Screen().Canvas.Pixel(x, y); }
TColor Picture(const TfrmSchiebebild& f, int x, int y) { return f.ipu0->Picture.Canvas.Pixel(x, y); }

// Whether place s shows the 80-pixel block of piece (c, r), moved by
// (ox, oy), judged by a few pixels across it.
bool ShowsPiece(const TfrmSchiebebild& f, int s, int c, int r, int ox = 0, int oy = 0)
{
    // The top-left pixel of place s on screen, shifted by the drag offset; the matching block of
    // piece (c, r) in the source starts at ((c - 1) * 80, (r - 1) * 80).
    const int x0 = (Schiebebild::columnOf(s) - 1) * 80 + ox, y0 = (Schiebebild::rowOf(s) - 1) * 80 + oy;
    // Checks 15 sample pixels, five across and three down, and fails on the first mismatch.
    for (int k : {3, 21, 40, 66, 77})
        for (int j : {2, 33, 71})
            if (Shown(f, x0 + k, y0 + j) != Picture(f, (c - 1) * 80 + k, (r - 1) * 80 + j))
                return false;
    return true;
}

// Drags the piece shown at place `from` to place `to` with the left button.
void DragPiece(TfrmSchiebebild& f, int from, int to)
{
    // The press is at the centre of `from`; the halfway Move gives a mouse move before the pointer
    // reaches `to`, and the release is at the centre of `to`.
    const QPoint a = middle(from), b = middle(to);
    Press(f.PaintBox1, a.x(), a.y());
    Move(f.PaintBox1, (a.x() + b.x()) / 2, (a.y() + b.y()) / 2);
    Move(f.PaintBox1, b.x(), b.y());
    Release(f.PaintBox1, b.x(), b.y());
}

} // namespace

TEST_F(SchiebebildDialog, WindowAsDescribed)
{
    TfrmSchiebebild f(nullptr);
    EXPECT_EQ(f.size(), QSize(920, 604));
    EXPECT_EQ(f.windowTitle(), "Zwirnel-Adventskalender 2014");
    // The three panels fill the width side by side: 192 + 4 + 724 = 920.
    EXPECT_EQ(f.Panel1->geometry(), QRect(0, 0, 192, 604));
    EXPECT_EQ(f.Panel3->geometry(), QRect(192, 0, 4, 604));
    EXPECT_EQ(f.Panel4->geometry(), QRect(196, 0, 724, 604));
    // 640 by 480 holds 8 columns and 6 rows of 80-pixel pieces, and the hidden source image lies
    // exactly under it.
    EXPECT_EQ(f.PaintBox1->geometry(), QRect(40, 48, 640, 480));
    EXPECT_EQ(f.ipu0->geometry(), QRect(40, 48, 640, 480));
    EXPECT_FALSE(f.ipu0->isVisibleTo(&f));
    EXPECT_EQ(f.Image2->size(), QSize(80, 80));
    EXPECT_FALSE(f.Image2->isVisibleTo(&f));
    EXPECT_EQ(f.Label1->Caption(), "Züge 0");
    EXPECT_EQ(f.Label1->pos(), QPoint(72, 552));
    EXPECT_EQ(f.Label2->Caption(), "Zeit");
    EXPECT_EQ(f.Label2->pos(), QPoint(408, 552));
    EXPECT_TRUE(f.Label1->font().bold() && f.Label1->font().italic());
    EXPECT_EQ(f.Label1->font().pixelSize(), 19);
    EXPECT_EQ(f.Memo1->geometry(), QRect(12, 32, 168, 313));
    const std::vector<QString> lines = f.Memo1->Lines();
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[0], "Kurz vor Weihnachten ");
    EXPECT_EQ(lines[6], "");
    EXPECT_EQ(lines[7], "Zum Abschluss möchte er ");
    EXPECT_EQ(lines[8], "allen ein schönes Fest ");
    EXPECT_EQ(lines[9], "wünschen und hat dies ");
    EXPECT_EQ(lines[19], "ausgewähltes Teil.");
}

TEST_F(SchiebebildDialog, ThePictureIsTheChristmasSceneOf640By480)
{
    const QImage weih = LoadResourcePicture("weih");
    EXPECT_EQ(weih.size(), QSize(640, 480));
    TfrmSchiebebild f(nullptr);
    ShowActive(&f);
    EXPECT_EQ(f.ipu0->Picture.Width(), 640);
    EXPECT_EQ(f.ipu0->Picture.Height(), 480);
}

TEST_F(SchiebebildDialog, ShowingMixesAndDrawsEveryPieceInItsPlace)
{
    TfrmSchiebebild f(nullptr);
    ShowActive(&f);
    const Schiebebild& g = f.game();
    // The board dealt on showing must equal a fresh board mixed after seed 2014, so showing deals
    // from that seed.
    SetRandSeed(2014);
    Schiebebild same;
    same.mix();
    EXPECT_TRUE(g.places == same.places);
    // places[c][r] is the place where piece (c, r) now stands, so each piece is looked for there.
    for (int c = 1; c <= 8; ++c)
        for (int r = 1; r <= 6; ++r)
            EXPECT_TRUE(ShowsPiece(f, g.places[c][r], c, r)) << c << "," << r;
    EXPECT_EQ(f.Label1->Caption(), "Züge 0");
    EXPECT_EQ(f.Label2->Caption(), QString("korrekte Teile %1").arg(g.correct()));
}

TEST_F(SchiebebildDialog, TheDraggedPieceLiesOnTopAndItsPlaceIsWhite)
{
    TfrmSchiebebild f(nullptr);
    ShowActive(&f);
    // Place 20 is column 4, row 3, so its centre is (280, 200).
    const QPoint a = middle(20);
    int c, r;
    f.game().pieceAt(20, c, r);
    Press(f.PaintBox1, a.x(), a.y());
    Move(f.PaintBox1, a.x() + 50, a.y() + 30);
    ASSERT_TRUE(f.game().dragging);
    // The piece, 50 right and 30 down, over its neighbours.
    EXPECT_TRUE(ShowsPiece(f, 20, c, r, 50, 30));
    // What it uncovers of its own place is white.
    const int x0 = (Schiebebild::columnOf(20) - 1) * 80, y0 = (Schiebebild::rowOf(20) - 1) * 80;
    // The piece is moved 50 right and 30 down, so only pixels with x below 50 or y below 30 within
    // the place stay uncovered; each point here meets one of those two conditions.
    for (const QPoint& p : {QPoint(x0 + 1, y0 + 1), QPoint(x0 + 49, y0 + 79), QPoint(x0 + 79, y0 + 29)})
        EXPECT_EQ(Shown(f, p.x(), p.y()), clWhite) << p.x() << "," << p.y();
    // Nothing is counted before the drop.
    EXPECT_EQ(f.Label1->Caption(), "Züge 0");
}

TEST_F(SchiebebildDialog, RightAndMiddlePressesDragNothing)
{
    TfrmSchiebebild f(nullptr);
    ShowActive(&f);
    const Schiebebild before = f.game();
    for (Qt::MouseButton b : {Qt::RightButton, Qt::MiddleButton}) {
        // Press, move and release with a button other than the left one.
        Press(f.PaintBox1, 100, 100, b);
        Move(f.PaintBox1, 400, 300, b);
        Release(f.PaintBox1, 400, 300, b);
        EXPECT_FALSE(f.game().dragging);
    }
    // Neither button changed any place or the move count.
    EXPECT_TRUE(f.game().places == before.places);
    EXPECT_EQ(f.Label1->Caption(), "Züge 0");
}

TEST_F(SchiebebildDialog, ADropExchangesTwoPiecesAndCountsTheMove)
{
    TfrmSchiebebild f(nullptr);
    ShowActive(&f);
    int c1, r1, c2, r2;
    // pieceAt gives the piece (column, row) shown at a place.
    f.game().pieceAt(5, c1, r1);
    f.game().pieceAt(30, c2, r2);
    DragPiece(f, 5, 30);
    EXPECT_EQ(f.game().places[c1][r1], 30);
    EXPECT_EQ(f.game().places[c2][r2], 5);
    EXPECT_TRUE(ShowsPiece(f, 30, c1, r1));
    EXPECT_TRUE(ShowsPiece(f, 5, c2, r2));
    EXPECT_EQ(f.Label1->Caption(), "Züge 1");
    // Let go right of the picture: the nearest place of its row, 32, takes it.
    const QPoint a = middle(30);
    Press(f.PaintBox1, a.x(), a.y());
    // Place 30 is column 6, row 4; x 700 lies past the 640-pixel width, so the drop goes to column
    // 8 of row 4, place 32.
    Move(f.PaintBox1, 700, a.y());
    Release(f.PaintBox1, 700, a.y());
    EXPECT_EQ(f.game().places[c1][r1], 32);
    EXPECT_EQ(f.Label1->Caption(), "Züge 2");
    // Let go beside its own edge place: nothing moves, but it counts.
    const Schiebebild before = f.game();
    Press(f.PaintBox1, middle(32).x(), middle(32).y());
    // Place 32 is the right edge of its row, so x 900 maps back to 32 itself, even without a Move
    // in between.
    Release(f.PaintBox1, 900, middle(32).y());
    EXPECT_TRUE(f.game().places == before.places);
    EXPECT_TRUE(ShowsPiece(f, 32, c1, r1));
    EXPECT_EQ(f.Label1->Caption(), "Züge 3");
}

TEST_F(SchiebebildDialog, EveryPieceDraggedHomeEndsTheDoor)
{
    TfrmSchiebebild f(nullptr);
    int drops = 0;
    // RunModal runs the lambda while the dialog is modal and returns the dialog's modal result.
    const int result = RunModal(f, [&] {
        // Each piece that is not home is dragged onto its own place.
        for (int c = 1; c <= 8; ++c)
            for (int r = 1; r <= 6; ++r) {
                // A drag always lands on the home place of a piece that is not yet home, so pieces
                // already home are never moved again and the loop finishes with all 48 in place.
                if (f.game().inPlace(c, r))
                    continue;
                // Until the last piece goes home, the dialog must stay open.
                EXPECT_EQ(f.ModalResult(), mrNone);
                EXPECT_EQ(f.Label2->Caption(), QString("korrekte Teile %1").arg(f.game().correct()));
                // Drags from where piece (c, r) stands now to its own place, exchanging it with
                // the piece found there.
                DragPiece(f, f.game().places[c][r], Schiebebild::placeOf(c, r));
                ++drops;
            }
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(f.game().correct(), 48);
    EXPECT_EQ(f.Label2->Caption(), "korrekte Teile 48");
    // Each drag counted exactly one move.
    EXPECT_EQ(f.Label1->Caption(), QString("Züge %1").arg(drops));
}
