/*
 * Tests the Kendoku dialog through its widgets: the fixed layout before showing, the puzzle built
 * and drawn on show, cage labels at a drawing scale of 2, clicks on the paint box and on the
 * new-attempt button, and winning by entering a Latin square, both run modally and opened from the
 * calendar. Each test that shows the dialog sets the random seed first, because the puzzle and the
 * pixel positions checked below follow from those draws. Clicks are aimed with KendokuGeometry,
 * built from the paint box size and the dialog's cell size, so they land inside cells whatever
 * that size is.
 */
#include "app/advent_main.h"
#include "doors/logic/kendoku_form.h"
#include "support/door_test.h"
#include "support/testing.h"
#include "ui/application.h"
#include "base/random.h"

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>
#include <set>

using namespace doors;
using namespace ui;
using namespace testing_support;

namespace {

// The centre of a cell on the screen.
QPoint centre(const TfrmKendoku& f, int c, int r)
{
    // The geometry is rebuilt from the paint box's current size, six cells a side, and the
    // dialog's current cell size; adding half a cell to a cell's left and top edge gives its
    // centre, e.g. 43 pixels in for a cell of 87.
    const BoardGeometry g = KendokuGeometry(f.PBox->Width(), f.PBox->Height(), 6, f.cellSize());
    return {g.left(c) + g.cell / 2, g.top(r) + g.cell / 2};
}

// Clicks every cell until it shows the digit of the square.
void enterSquare(TfrmKendoku& f, const int square[7][7])
{
    // Values in square must lie in 0 to 6, the values a click reaches; square is indexed
    // [column][row] like entry.
    for (int c = 1; c <= 6; ++c)
        for (int r = 1; r <= 6; ++r) {
            const QPoint p = centre(f, c, r);
            // Each click moves the entry one step along the cycle, so up to six clicks bring a
            // cell to any target digit.
            while (f.game().entry[c][r] != square[c][r])
                Click(f.PBox, p.x(), p.y());
        }
}

} // namespace

TEST(TfrmKendoku, WindowAsDescribed)
{
    TfrmKendoku f(nullptr);
    EXPECT_EQ(f.size(), QSize(791, 583));
    EXPECT_EQ(f.windowTitle(), "Zwirnel-Adventskalender 2014");
    EXPECT_EQ(f.Button2->text(), "Neuer Versuch");
    EXPECT_EQ(f.Button2->geometry(), QRect(40, 20, 113, 25));
    EXPECT_EQ(f.PBox->geometry(), QRect(193, 0, 598, 583));
    EXPECT_EQ(f.Panel1->geometry(), QRect(0, 0, 193, 583));
    const std::vector<QString> lines = f.Memo1->Lines();
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[0], "In das Spielfeld sind ");
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[12], "müssen.");
    EXPECT_EQ(lines[16], "lange auf das weiße Feld ");
    EXPECT_EQ(lines[19], "erscheint.");
    // No puzzle before the dialog is shown.
    EXPECT_EQ(f.game().cageCount, 0);
    // Before show the cell size is 80 and the font 34; the next test expects 87 and 41 once the
    // dialog is shown, so these two follow from showing.
    EXPECT_EQ(f.cellSize(), 80);
    EXPECT_EQ(f.digitFontSize(), 34);
}

TEST(TfrmKendoku, ShowingBuildsAndDrawsAPuzzle)
{
    // The seed is set before show because the puzzle is built on show; the scale test below uses
    // the same seed for its "6+" label.
    SetRandSeed(17);
    TfrmKendoku f(nullptr);
    f.show();
    Settle();
    EXPECT_GT(f.game().cageCount, 0);
    EXPECT_EQ(f.cellSize(), 87);
    EXPECT_EQ(f.digitFontSize(), 41);
    const TCanvas& s = f.PBox->Canvas();
    // These match KendokuGeometry(598, 583, 6, 87) in the geometry test of kendoku_test: the grid
    // starts at (38, 25).
    const int x0 = 38, y0 = 25, cell = 87;
    // The navy frame, three pixels wide around the grid.
    for (int x : {x0 - 2, x0 - 1, x0})
        EXPECT_EQ(s.Pixel(x, y0 + 200), clNavy) << x;
    // One pixel further out is white, so the frame is exactly three pixels wide.
    EXPECT_EQ(s.Pixel(x0 - 3, y0 + 200), clWhite);
    // Inner lines: black three pixels wide on a cage border, thin grey elsewhere.
    const Kendoku& k = f.game();
    for (int r = 1; r <= 6; ++r)
        for (int c = 1; c < 6; ++c) {
            // x is the line between columns c and c + 1; y lies 60 pixels down inside row r.
            const int x = x0 + c * cell, y = y0 + (r - 1) * cell + 60;
            // rightBorder is indexed [row][column], unlike entry, which is [column][row].
            if (k.rightBorder[r][c]) {
                EXPECT_EQ(s.Pixel(x - 1, y), clBlack);
                EXPECT_EQ(s.Pixel(x + 1, y), clBlack);
            } else {
                // A thin line is one pixel wide: grey at x, white right after it.
                EXPECT_EQ(s.Pixel(x, y), clGray);
                EXPECT_EQ(s.Pixel(x + 1, y), clWhite);
            }
        }
}

TEST(TfrmKendoku, AtScaleTwoTheCageLabelsAreDrawnAtFullResolution)
{
    // The label of the top-left cage ("6+" for this seed) in the screen
    // image: on a screen of ratio 2 its glyphs are drawn with the device's
    // pixels, not made of 2 x 2 blocks of one colour.
    for (int scale : {1, 2}) {
        // The scope keeps the drawing scale for one pass; each pass builds and shows its own
        // dialog under it.
        const DrawingScaleScope drawn(scale);
        SetRandSeed(17);
        TfrmKendoku f(nullptr);
        f.show();
        Settle();
        const QImage& screen = f.PBox->Screen().Image();
        ASSERT_EQ(screen.width(), scale * f.PBox->Width());
        // The label's text starts 3 pixels right of and 2 below the grid's top-left corner at (38,
        // 25).
        const int x0 = 38 + 3, y0 = 25 + 2; // where the label's text begins
        int inked = 0, blocky = 0;
        for (int y = y0; y < y0 + 16; ++y)
            for (int x = x0; x < x0 + 24; ++x) {
                // Each logical pixel covers a scale by scale block of the screen image; at scale 1
                // every block is a single pixel, so blocky equals inked there and only the inked
                // check applies.
                const QRect block(x * scale, y * scale, scale, scale);
                std::set<QRgb> colours;
                for (int dy = 0; dy < scale; ++dy)
                    for (int dx = 0; dx < scale; ++dx)
                        colours.insert(screen.pixel(block.x() + dx, block.y() + dy));
                // All-white blocks are background and are not counted.
                if (colours.size() == 1 && *colours.begin() == qRgb(255, 255, 255))
                    continue;
                ++inked;
                // A block of one non-white colour counts as blocky; glyphs drawn at device
                // resolution give mixed blocks along their edges, so fewer than half may be
                // uniform.
                blocky += colours.size() == 1;
            }
        EXPECT_GT(inked, 10) << "scale " << scale << ": no label found";
        if (scale == 2) {
            EXPECT_LT(blocky, inked / 2) << "the label's glyphs are made of " << blocky << " uniform blocks of " << inked;
        }
    }
}

TEST(TfrmKendoku, ClicksCycleTheDigitAndMarginClicksChangeNothing)
{
    SetRandSeed(5);
    TfrmKendoku f(nullptr);
    f.show();
    Settle();
    const QPoint p = centre(f, 3, 4);
    auto inkInCell = [&] {
        int ink = 0;
        // A 40 by 40 square around the centre, well inside an 87 pixel cell.
        for (int y = p.y() - 20; y < p.y() + 20; ++y)
            for (int x = p.x() - 20; x < p.x() + 20; ++x)
                ink += f.PBox->Canvas().Pixel(x, y) != clWhite;
        return ink;
    };
    EXPECT_EQ(inkInCell(), 0);
    for (int click = 1; click <= 7; ++click) {
        // Left and right buttons alternate and each advances the digit by one, so click k leaves k
        // mod 7 and the seventh returns to 0.
        Click(f.PBox, p.x(), p.y(), click % 2 ? Qt::LeftButton : Qt::RightButton);
        EXPECT_EQ(f.game().entry[3][4], click % 7);
        if (click < 7) {
            EXPECT_GT(inkInCell(), 20) << click;
        }
    }
    EXPECT_EQ(inkInCell(), 0); // the seventh click empties the cell

    const QImage before = f.PBox->Screen().Image().copy();
    // Points left of, right of, above and below the 522 pixel grid, and (37, 24), one pixel left
    // of and above its corner, which the geometry maps to column 0, row 0.
    for (QPoint m : {QPoint(10, 300), QPoint(590, 300), QPoint(300, 8), QPoint(300, 575), QPoint(37, 24)})
        Click(f.PBox, m.x(), m.y());
    for (int c = 1; c <= 6; ++c)
        for (int r = 1; r <= 6; ++r)
            EXPECT_EQ(f.game().entry[c][r], 0);
    // Besides the entries, the picture itself must stay pixel for pixel the same.
    EXPECT_EQ(f.PBox->Screen().Image(), before);
}

TEST(TfrmKendoku, NewAttemptDiscardsTheEntries)
{
    SetRandSeed(8);
    TfrmKendoku f(nullptr);
    f.show();
    Settle();
    const QPoint p = centre(f, 1, 1);
    Click(f.PBox, p.x(), p.y());
    // One click on an empty cell gives 1.
    ASSERT_EQ(f.game().entry[1][1], 1);
    Click(f.Button2, 5, 5);
    EXPECT_EQ(f.game().entry[1][1], 0);
    // The button clears the entries but a puzzle remains.
    EXPECT_GT(f.game().cageCount, 0);
}

TEST(TfrmKendoku, EnteringALatinSquareByClicksSolvesTheDoor)
{
    SetRandSeed(2014);
    TfrmKendoku f(nullptr);
    // The lambda enters the digits while the dialog runs modally; r is the dialog's result once it
    // closes.
    const int r = RunModal(f, [&] {
        // Not the hidden solution: a cyclic square that ignores the cages.
        int square[7][7] = {};
        for (int c = 1; c <= 6; ++c)
            for (int row = 1; row <= 6; ++row)
                square[c][row] = (c + row) % 6 + 1;
        enterSquare(f, square);
    });
    EXPECT_EQ(r, mrOk);
}

TEST(TfrmKendoku, OpensFromTheCalendarAndTheCalendarComesBack)
{
    SetRandSeed(99);
    app::TfrmAdventMain calendar;
    SetMainForm(&calendar);
    calendar.show();
    MessageRecorder rec;
    int place = -1;
    // If several doors carry the caption, the last one found is used.
    for (int i = 0; i < 24; ++i)
        if (calendar.Raetsel[i].Caption == "Kendoku")
            place = i;
    ASSERT_GE(place, 0);
    bool played = false;
    // Queued before the click, so it runs inside the modal loop that the click starts, where the
    // door is the active modal widget; an ASSERT failure here returns only from the lambda.
    QTimer::singleShot(0, [&] {
        auto* door = dynamic_cast<TfrmKendoku*>(QApplication::activeModalWidget());
        ASSERT_NE(door, nullptr);
        // The calendar stays minimized while the door is open and is expected back to normal after
        // the door closes.
        EXPECT_TRUE(calendar.isMinimized());
        EXPECT_GT(door->game().cageCount, 0); // a fresh puzzle on show
        int square[7][7] = {};
        for (int c = 1; c <= 6; ++c)
            for (int row = 1; row <= 6; ++row)
                square[c][row] = door->game().solution[c][row];
        enterSquare(*door, square);
        played = true;
    });
    Click(calendar.Raetsel[place].Button, 10, 10);
    EXPECT_TRUE(played);
    EXPECT_FALSE(calendar.isMinimized());
    // The recorder must have caught no message during the whole round.
    EXPECT_TRUE(rec.messages.empty());
    // The main form is reset so later tests do not see this calendar.
    SetMainForm(nullptr);
}
