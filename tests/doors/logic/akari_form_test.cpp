// The "Licht" dialog: its window, the drawing of the board and its lamps,
// clicks on cells and margins, the reset, and the board solved by clicks.
#include "doors/logic/akari_form.h"
#include "support/testing.h"
#include "ui/pictures.h"
#include "base/random.h"

#include <QScrollBar>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace doors;
using namespace ui;
using namespace testing_support;

namespace {

// The colour a lit white cell is drawn in, as checked below.
constexpr TColor kLit = RGB(255, 255, 176);
// The board's top-left pixel and the cell pitch in the shown dialog. The 10 by 10 board spans 500
// pixels from (43, 27).
constexpr int kX0 = 43, kY0 = 27, kCell = 50;

// A shown dialog with a board from a known seed.
struct Shown {
    std::unique_ptr<TfrmAkari> f;
    explicit Shown(uint32_t seed)
    {
        SetRandSeed(seed);
        f = std::make_unique<TfrmAkari>(nullptr);
        f->show();
        Settle();
    }
};

// Takes 1-based cells: (1, 1) gives (43 + 25, 27 + 25) = (68, 52).
QPoint centre(int c, int r) { return {kX0 + (c - 1) * kCell + kCell / 2, kY0 + (r - 1) * kCell + kCell / 2}; }

void clickCell(TfrmAkari& f, int c, int r, Qt::MouseButton button = Qt::LeftButton)
{
    const QPoint p = centre(c, r);
    Click(f.pb1, p.x(), p.y(), button);
}

TColor pixel(const TfrmAkari& f, int x, int y) { return f.pb1->Screen().Canvas.Pixel(x, y); }

// The first white cell, column by column, that has a white right neighbour.
std::pair<int, int> whitePair(const Akari& a)
{
    // Stops at column 9 so that the neighbour c + 1 stays on the board. {0, 0} means none was
    // found, which callers reject with ASSERT_GT.
    for (int c = 1; c < 10; ++c)
        for (int r = 1; r <= 10; ++r)
            if (a.white(c, r) && a.white(c + 1, r))
                return {c, r};
    return {0, 0};
}

// Whether the cell shows the lamp: every pixel of the picture but its white
// background, which leaves the cell's colour showing.
bool showsLamp(const TfrmAkari& f, int c, int r, TColor under)
{
    const TBitmap& lamp = f.I1->Picture;
    // The picture's top-left corner lies 20 pixels left of and above the cell centre. For cell (1,
    // 1) that is (48, 32), so the 38 by 37 picture stays inside the 50-pixel cell.
    const int left = kX0 + (c - 1) * kCell + kCell / 2 - 20, top = kY0 + (r - 1) * kCell + kCell / 2 - 20;
    for (int y = 0; y < lamp.Height(); ++y)
        for (int x = 0; x < lamp.Width(); ++x) {
            const TColor p = lamp.Canvas.Pixel(x, y);
            // White picture pixels are transparent and must show the cell's own colour; all others
            // must match exactly.
            const TColor want = p == clWhite ? under : p;
            if (pixel(f, left + x, top + y) != want)
                return false;
        }
    return true;
}

} // namespace

TEST(TfrmAkari, WindowAsDescribed)
{
    TfrmAkari f(nullptr);
    EXPECT_EQ(f.size(), QSize(780, 564));
    EXPECT_EQ(f.windowTitle(), "Zwirnel-Adventskalender 2014");
    EXPECT_EQ(f.Panel1->geometry(), QRect(0, 0, 193, 564));
    EXPECT_EQ(f.Button1->text(), "Zurücksetzen");
    EXPECT_EQ(f.Button1->geometry(), QRect(40, 28, 113, 25));
    EXPECT_EQ(f.Memo1->geometry(), QRect(8, 72, 177, 401));
    EXPECT_EQ(f.pb1->size(), QSize(587, 564));
    // The paint box sits right of the 193-pixel panel and fills the rest of the 780-pixel width
    // (193 + 587).
    EXPECT_EQ(f.pb1->mapTo(&f, QPoint(0, 0)), QPoint(193, 0));
    // I1 holds the lamp picture but stays hidden; showsLamp uses it as the reference.
    EXPECT_FALSE(f.I1->isVisibleTo(&f));
    // Before showing, the cell and font sizes are 44 and 34; the shown dialog below reports 50 and
    // 25.
    EXPECT_EQ(f.cellSize(), 44);
    EXPECT_EQ(f.numberFontSize(), 34);

    const std::vector<QString> lines = f.Memo1->Lines();
    ASSERT_EQ(lines.size(), 28u);
    EXPECT_EQ(lines[0], "Auch der Weihnachtsmann ");
    EXPECT_EQ(lines[4], "ausleuchten.");
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(lines[7], "derart zu platzieren (linker ");
    EXPECT_EQ(lines[9], "weißen Felder beleuchtet ");
    EXPECT_EQ(lines[12], "");
    EXPECT_EQ(lines[19], "");
    EXPECT_EQ(lines[26], "müssen.");
    EXPECT_EQ(lines[27], " ");
    // All of it fits: no line wraps and no scroll bar hides the end.
    f.show();
    Settle();
    EXPECT_FALSE(f.Memo1->verticalScrollBar()->isVisible());
    EXPECT_EQ(f.Memo1->document()->lineCount(), 28);
}

TEST(TfrmAkari, TheLampIsABulbOnAWhiteBackground)
{
    TfrmAkari f(nullptr);
    const TBitmap& lamp = f.I1->Picture;
    ASSERT_EQ(lamp.Width(), 38);
    ASSERT_EQ(lamp.Height(), 37);
    EXPECT_TRUE(lamp.Transparent);
    EXPECT_EQ(lamp.EffectiveTransparentColor(), clWhite);
    EXPECT_EQ(lamp.Canvas.Pixel(0, 36), clWhite);
    int yellow = 0, green = 0, white = 0;
    for (int y = 0; y < 37; ++y)
        for (int x = 0; x < 38; ++x) {
            const TColor p = lamp.Canvas.Pixel(x, y);
            white += p == clWhite;
            // Rough colour classes: bright red and green with little blue count as the yellow
            // bulb, and a clearly dominant green counts as green.
            yellow += GetRValue(p) > 200 && GetGValue(p) > 150 && GetBValue(p) < 120;
            green += GetGValue(p) > GetRValue(p) + 40 && GetGValue(p) > GetBValue(p) + 40;
        }
    EXPECT_GT(yellow, 150);
    EXPECT_GT(green, 30);
    EXPECT_GT(white, 500); // the background around it
}

TEST(TfrmAkari, ShowingDrawsTheBoardInOneOfItsOrientations)
{
    Shown s(7);
    TfrmAkari& f = *s.f;
    EXPECT_EQ(f.cellSize(), kCell);
    EXPECT_EQ(f.numberFontSize(), 25);
    EXPECT_EQ(f.geometry().x0, kX0);
    EXPECT_EQ(f.geometry().y0, kY0);

    const Akari& a = f.game();
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 10; ++r) {
            const int left = kX0 + (c - 1) * kCell, top = kY0 + (r - 1) * kCell;
            // Inside: white or black; a number in white ink.
            EXPECT_EQ(pixel(f, left + 3, top + 3), a.white(c, r) ? clWhite : clBlack) << c << "," << r;
            int ink = 0;
            // White pixels in the 34 by 34 interior: a numbered black cell must show more than 40,
            // a plain black cell none. White cells are not checked here.
            for (int y = top + 8; y < top + 42; ++y)
                for (int x = left + 8; x < left + 42; ++x)
                    ink += pixel(f, x, y) == clWhite;
            if (a.numbered(c, r)) {
                EXPECT_GT(ink, 40) << c << "," << r;
            } else if (!a.white(c, r)) {
                EXPECT_EQ(ink, 0) << c << "," << r;
            }
            // The grey outline.
            if (c > 1 && r > 1) {
                // Skipped for the first column, whose left edge at kX0 is part of the navy frame
                // checked below.
                EXPECT_EQ(pixel(f, left, top + 25), clGray) << c << "," << r;
            }
        }
    // A number is centred in its cell.
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 10; ++r)
            if (a.numbered(c, r)) {
                const int left = kX0 + (c - 1) * kCell, top = kY0 + (r - 1) * kCell;
                // The horizontal extent of the white digit pixels. Its midpoint must lie within 3
                // pixels of the cell centre, left + 25.
                int lo = 1000, hi = -1;
                for (int y = top + 1; y < top + kCell; ++y)
                    for (int x = left + 1; x < left + kCell; ++x)
                        if (pixel(f, x, y) == clWhite) {
                            lo = std::min(lo, x);
                            hi = std::max(hi, x);
                        }
                EXPECT_NEAR((lo + hi) / 2.0, left + 25, 3.0) << c << "," << r;
            }
    // The navy frame, three pixels wide around the board.
    for (int d : {0, 1, 2}) {
        // The frame covers kX0 - 2 to kX0 and kX0 + 500 to kX0 + 502. The checks at kX0 - 3 and
        // kX0 + 503 find white outside it.
        EXPECT_EQ(pixel(f, kX0 - d, kY0 + 120), clNavy);
        EXPECT_EQ(pixel(f, kX0 + 500 + d, kY0 + 120), clNavy);
        EXPECT_EQ(pixel(f, kX0 + 120, kY0 - d), clNavy);
        EXPECT_EQ(pixel(f, kX0 + 120, kY0 + 500 + d), clNavy);
    }
    EXPECT_EQ(pixel(f, kX0 - 3, kY0 + 120), clWhite);
    EXPECT_EQ(pixel(f, kX0 + 503, kY0 + 120), clWhite);
}

TEST(TfrmAkari, ALampLightsItsLinesAndAClickOnALitCellDoesNothing)
{
    Shown s(11);
    TfrmAkari& f = *s.f;
    const auto [c, r] = whitePair(f.game());
    ASSERT_GT(c, 0);

    clickCell(f, c, r);
    ASSERT_TRUE(f.game().hasLamp(c, r));
    EXPECT_TRUE(showsLamp(f, c, r, kLit));
    // Its neighbour to the right is lit, drawn light yellow, and takes no lamp.
    const int left = kX0 + c * kCell, top = kY0 + (r - 1) * kCell;
    EXPECT_EQ(pixel(f, left + 3, top + 3), kLit);
    // A snapshot of the whole picture before the click on the lit cell, so that any redraw it
    // caused would show as a difference.
    const QImage before = f.pb1->Screen().Image().copy();
    clickCell(f, c + 1, r);
    EXPECT_FALSE(f.game().hasLamp(c + 1, r));
    EXPECT_EQ(f.pb1->Screen().Image(), before);
    // Every lit cell is drawn light yellow, every dark white cell white.
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y)
            if (f.game().white(x, y) && !f.game().hasLamp(x, y)) {
                // The centre pixel is used here because only cells without a lamp are checked.
                EXPECT_EQ(pixel(f, kX0 + (x - 1) * kCell + 25, kY0 + (y - 1) * kCell + 25),
                          f.game().lit(x, y) ? kLit : clWhite)
                    << x << "," << y;
            }

    // Any mouse button on the lamp removes it, and its light.
    clickCell(f, c, r, Qt::RightButton);
    EXPECT_FALSE(f.game().hasLamp(c, r));
    // With the only lamp gone, both the former neighbour and the lamp's own cell go back to white.
    EXPECT_EQ(pixel(f, left + 3, top + 3), clWhite);
    EXPECT_EQ(pixel(f, kX0 + (c - 1) * kCell + 25, top + 25), clWhite);
    // Now the neighbour takes one.
    clickCell(f, c + 1, r);
    EXPECT_TRUE(f.game().hasLamp(c + 1, r));
    EXPECT_TRUE(showsLamp(f, c + 1, r, kLit));
}

TEST(TfrmAkari, ClicksOnBlackCellsAndInTheMarginChangeNothing)
{
    Shown s(23);
    TfrmAkari& f = *s.f;
    const QImage before = f.pb1->Screen().Image().copy();
    // Points in each margin, on the far edges of the 587 by 564 paint box, and just outside each
    // corner of the board. kX0 + 500 is past the last cell, which ends at kX0 + 499.
    std::vector<QPoint> points = {
        {kX0 - 1, kY0 + 10},   {kX0 - 30, kY0 + 250},  {5, 5},           {kX0 + 500, kY0 + 10},
        {580, 300},            {kX0 + 250, kY0 - 1},   {kX0 + 250, 3},   {kX0 + 250, kY0 + 500},
        {kX0 + 250, 560},      {kX0 - 1, kY0 - 1},     {kX0 + 500, kY0 + 500}};
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 10; ++r)
            if (!f.game().white(c, r))
                points.push_back(centre(c, r));
    for (const QPoint& p : points)
        Click(f.pb1, p.x(), p.y());
    // Checking 0 to 11 also covers a ring around the 1 to 10 board, so a margin click counted as a
    // lamp off the board would be caught.
    for (int c = 0; c <= 11; ++c)
        for (int r = 0; r <= 11; ++r)
            EXPECT_FALSE(f.game().hasLamp(c, r)) << c << "," << r;
    EXPECT_EQ(f.pb1->Screen().Image(), before);
    // No click closes the dialog.
    EXPECT_EQ(f.ModalResult(), mrNone);
}

TEST(TfrmAkari, ResetRemovesTheLampsAndTurnsTheBoardByThreeNewDraws)
{
    Shown s(5);
    TfrmAkari& f = *s.f;
    const auto [c, r] = whitePair(f.game());
    clickCell(f, c, r);
    ASSERT_TRUE(f.game().hasLamp(c, r));

    // Akari::build consumes random draws. Restoring the seed afterwards makes the reset draw the
    // same values, so its board must equal this expected one.
    const uint32_t seed = RandSeed();
    Akari expected;
    expected.build(LevelText("Licht", LoadLines("akari")));
    SetRandSeed(seed);

    Click(f.Button1, 10, 10);
    EXPECT_EQ(f.game().type, expected.type);
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) {
            EXPECT_FALSE(f.game().hasLamp(x, y));
            EXPECT_FALSE(f.game().lit(x, y));
        }
    // No lamp and no light is drawn.
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y)
            if (f.game().white(x, y)) {
                const int left = kX0 + (x - 1) * kCell, top = kY0 + (y - 1) * kCell;
                for (int py = top + 1; py < top + kCell; ++py)
                    for (int px = left + 1; px < left + kCell; ++px)
                        ASSERT_EQ(pixel(f, px, py), clWhite) << x << "," << y;
            }
}

TEST(TfrmAkari, ClickingThe22LampsSolvesTheDoorInAnyOrientation)
{
    // One seed for each of the eight orientations, found by replaying the
    // three draws.
    std::map<int, uint32_t> seedOf;
    // Replays the three draws the dialog makes, read as bits 4, 2 and 1, trying seeds from 1
    // upward until all eight combinations have a seed. emplace keeps the first seed found for
    // each.
    for (uint32_t seed = 1; seedOf.size() < 8; ++seed) {
        SetRandSeed(seed);
        const int t = Random() < 0.5, tb = Random() < 0.5, lr = Random() < 0.5;
        seedOf.emplace(t * 4 + tb * 2 + lr, seed);
    }
    for (const auto& [orientation, seed] : seedOf) {
        SetRandSeed(seed);
        TfrmAkari f(nullptr);
        int lamps = 0;
        bool openBeforeLast = true;
        const int result = RunModal(f, [&] {
            std::vector<std::pair<int, int>> cells;
            // The solution cells are collected before any click and then clicked in column order.
            for (int c = 1; c <= 10; ++c)
                for (int r = 1; r <= 10; ++r)
                    if (f.game().type[c][r] == akari::SolutionLamp)
                        cells.push_back({c, r});
            for (const auto& [c, r] : cells) {
                // Recorded before every click, the last one included, so the dialog must stay open
                // until the final lamp is placed.
                openBeforeLast = openBeforeLast && f.ModalResult() == mrNone;
                clickCell(f, c, r);
                lamps += f.game().hasLamp(c, r);
            }
        });
        EXPECT_EQ(result, mrOk) << seed;
        // Every click must place its lamp, so no solution cell may already be lit by an earlier
        // solution lamp.
        EXPECT_EQ(lamps, 22) << seed;
        EXPECT_TRUE(openBeforeLast) << seed;
    }
}
