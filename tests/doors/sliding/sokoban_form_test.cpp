// The "Lager" dialog: its window, the warehouse as drawn, the arrow keys,
// "Zurücksetzen", and level 52 played to its end with the keys.
#include "doors/sliding/sokoban_form.h"
#include "sokoban_solver.h"
#include "support/testing.h"
#include "ui/pictures.h"

#include <QApplication>
#include <gtest/gtest.h>

using namespace doors;
using namespace ui;
using namespace testing_support;

namespace {

TColor Shown(const TfrmSokoban& f, int x, int y) { return f.PB1->Screen().Canvas.Pixel(x, y); }

// Whether the 32 x 32 picture of bitmap `id` is shown with its corner at the
// corner of cell (c, r).
bool ShowsPicture(const TfrmSokoban& f, int c, int r, int id)
{
    TBitmap pic;
    pic.LoadFromResourceID(id);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (Shown(f, 34 * c + x, 34 * r + y) != pic.Canvas.Pixel(x, y))
                return false;
    return true;
}

Qt::Key KeyFor(char m)
{
    switch (m) {
    case 'l':
    case 'L':
        return Qt::Key_Left;
    case 'r':
    case 'R':
        return Qt::Key_Right;
    case 'u':
    case 'U':
        return Qt::Key_Up;
    default:
        return Qt::Key_Down;
    }
}

} // namespace

TEST(TfrmSokoban, WindowAsDescribed)
{
    TfrmSokoban f(nullptr);
    EXPECT_EQ(f.size(), QSize(861, 576));
    EXPECT_EQ(f.windowTitle(), "Zwirnel-Adventskalender 2014");
    EXPECT_EQ(f.Panel2->geometry(), QRect(0, 0, 193, 576));
    EXPECT_EQ(f.Panel2->Color(), clPanel);
    EXPECT_EQ(f.Button1->text(), "Zurücksetzen");
    EXPECT_EQ(f.Button1->geometry(), QRect(28, 24, 137, 25));
    EXPECT_EQ(f.Memo1->geometry(), QRect(8, 80, 177, 265));
    const std::vector<QString> lines = f.Memo1->Lines();
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines[0], "Wer hat nur die Kisten in ");
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(lines[8], "vorgesehenen Plätze ");
    EXPECT_EQ(lines[16], "das Feld hinter ihr frei ist.");
    EXPECT_EQ(f.Panel3->geometry(), QRect(193, 0, 668, 576));
    EXPECT_EQ(f.PB1->geometry(), QRect(0, 0, 668, 576));
    // Created with level 52 loaded.
    EXPECT_EQ(f.game().level, 52);
    EXPECT_EQ(f.game().lastLevel, 203);
    EXPECT_EQ(f.game().elfColumn, 14);
    EXPECT_EQ(f.game().elfRow, 11);
}

TEST(TfrmSokoban, ThePicturesAre32By32)
{
    for (int id = 3777; id <= 3780; ++id) {
        const QImage pic = LoadResourcePicture(std::to_string(id));
        EXPECT_EQ(pic.size(), QSize(32, 32)) << id;
    }
}

TEST(TfrmSokoban, DrawsWallsBoxesPlacesAndTheElf)
{
    TfrmSokoban f(nullptr);
    ShowActive(&f);
    f.P1P();
    // The work bitmap takes the paint box's size.
    EXPECT_EQ(f.workBitmap().Width(), 668);
    EXPECT_EQ(f.workBitmap().Height(), 576);
    EXPECT_TRUE(ShowsPicture(f, 5, 1, 3779));  // a wall
    EXPECT_TRUE(ShowsPicture(f, 9, 3, 3777));  // a box
    EXPECT_TRUE(ShowsPicture(f, 14, 11, 3778)); // the elf on white
    // Floor is white, the gap between pictures too.
    EXPECT_EQ(Shown(f, 34 * 6 + 16, 34 * 2 + 16), clWhite);
    EXPECT_EQ(Shown(f, 34 * 5 + 32, 34 * 1 + 10), clWhite);
    // A marked place (8, 10): a grey square inset by 2, white inside from 7,
    // and a grey cross.
    const int x = 34 * 8, y = 34 * 10;
    EXPECT_EQ(Shown(f, x + 1, y + 10), clWhite);
    EXPECT_EQ(Shown(f, x + 2, y + 10), clGray);
    EXPECT_EQ(Shown(f, x + 30, y + 10), clGray);
    EXPECT_EQ(Shown(f, x + 31, y + 10), clWhite);
    EXPECT_EQ(Shown(f, x + 10, y + 2), clGray);
    EXPECT_EQ(Shown(f, x + 10, y + 6), clGray);
    EXPECT_EQ(Shown(f, x + 20, y + 7), clWhite);
    EXPECT_EQ(Shown(f, x + 17, y + 16), clGray); // the middle of the cross
    EXPECT_EQ(Shown(f, x + 12, y + 16), clWhite);
}

TEST(TfrmSokoban, TheElfOnAMarkedPlaceIsThePictureOnGrey)
{
    TfrmSokoban f(nullptr);
    ShowActive(&f);
    Sokoban& g = f.game();
    g.level = 1;
    g.load(LevelText("Lager", {"1", "[1", "MMMMM", "Ms- M", "MMMMM", "[#"}));
    f.P1P();
    ASSERT_TRUE(g.right());
    f.P1P();
    EXPECT_TRUE(ShowsPicture(f, 3, 8, 3780));
    ASSERT_TRUE(g.right());
    f.P1P();
    EXPECT_TRUE(ShowsPicture(f, 4, 8, 3778));
    EXPECT_EQ(Shown(f, 34 * 3 + 17, 34 * 8 + 16), clGray); // the place shows again
}

TEST(TfrmSokoban, TheArrowKeysMoveTheElfWhicheverControlHasTheFocus)
{
    TfrmSokoban f(nullptr);
    ShowActive(&f);
    Key(&f, Qt::Key_Down);
    EXPECT_EQ(f.game().elfRow, 12);
    Key(&f, Qt::Key_Left); // a box with a wall behind it
    EXPECT_EQ(f.game().elfColumn, 14);
    Key(&f, Qt::Key_Up);
    EXPECT_EQ(f.game().elfRow, 11);
    Key(&f, Qt::Key_Up); // a wall
    EXPECT_EQ(f.game().elfRow, 11);
    f.Button1->setFocus();
    QApplication::processEvents();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    Key(QApplication::focusWidget(), Qt::Key_Down);
    Key(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(f.game().elfRow, 13);
    EXPECT_TRUE(ShowsPicture(f, 14, 13, 3778));
}

TEST(TfrmSokoban, ZuruecksetzenLoadsTheLevelAgain)
{
    TfrmSokoban f(nullptr);
    ShowActive(&f);
    const Sokoban::Layer start = f.game().current;
    for (Qt::Key k : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Left, Qt::Key_Left, Qt::Key_Up})
        Key(&f, k);
    ASSERT_FALSE(f.game().current == start);
    Click(f.Button1, 5, 5);
    EXPECT_TRUE(f.game().current == start);
    EXPECT_TRUE(ShowsPicture(f, 14, 11, 3778));
}

TEST(TfrmSokoban, Level52PlayedWithTheArrowKeysEndsTheDoor)
{
    TfrmSokoban f(nullptr);
    const sokoban_test::Solution solution =
        sokoban_test::Solver(f.game()).solve(sokoban_test::Level52Opening());
    ASSERT_TRUE(solution.solved);
    size_t played = 0;
    const int result = RunModal(f, [&] {
        ShowActive(&f);
        for (char m : solution.moves) {
            if (f.ModalResult() != mrNone)
                break;
            Key(&f, KeyFor(m));
            ++played;
        }
    });
    EXPECT_EQ(result, mrOk);
    // The door closes in the drawing after the last push, not before.
    EXPECT_EQ(played, solution.moves.size());
}
