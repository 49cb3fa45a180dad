/*
 * Drives the Sudokubus dialog through its widgets and checks its layout, the white balls in its
 * picture, where the 27 fields sit over them, how givens look, and when the modal result becomes
 * mrOk. Each test seeds the random generator before building the form, so game() holds one fixed
 * puzzle. The helpers read the solution and the given flags from game() to decide what to type.
 * Cells run 1 to 27, nine per layer, top layer first.
 */
#include "doors/logic/sudokubus_form.h"
#include "support/testing.h"
#include "ui/application.h"
#include "ui/pictures.h"
#include "base/random.h"

#include <QApplication>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace doors;
using namespace ui;
using namespace testing_support;

namespace {

// The balls' centres in the picture: the top layer, then 196 and 393 lower.
QPoint ball(int cell)
{
    // (cell - 1) % 9 picks the place within a layer and (cell - 1) / 9 the layer; cell 14 gives
    // top[4] = (324, 105) plus 196, so (324, 301).
    static const QPoint top[9] = {{282, 31},  {446, 63},  {610, 97},  {160, 71}, {324, 105},
                                  {488, 137}, {36, 113},  {200, 146}, {365, 179}};
    const int dy[3] = {0, 196, 393};
    return top[(cell - 1) % 9] + QPoint(0, dy[(cell - 1) / 9]);
}

// Ascending order, so front() and back() give the lowest and highest open cell.
std::vector<int> openCells(const TfrmSudokubus& f)
{
    std::vector<int> open;
    for (int k = 1; k <= 27; ++k)
        if (!f.game().given[k])
            open.push_back(k);
    return open;
}

void type(TEdit* field, const QString& text) { TypeText(field, text); }

// One Backspace at the end clears the field, because a field holds at most one character.
void erase(TEdit* field)
{
    field->setFocus();
    field->end(false);
    Key(field, Qt::Key_Backspace);
}

// The solution string starts at 0 while cells start at 1, hence k - 1.
QString digitOf(const TfrmSudokubus& f, int k) { return QString(QChar(f.game().solution[size_t(k - 1)])); }

// Goes through RGB so the palette colour compares directly with clBlue and clBlack.
TColor fontColour(const TEdit* e)
{
    const QColor c = e->palette().text().color();
    return RGB(c.red(), c.green(), c.blue());
}

// The mask drops the alpha byte, so only the colour channels must be 0xFF.
bool isWhite(const QImage& img, int x, int y) { return (img.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF; }
bool isDark(const QImage& img, int x, int y) { return qGray(img.pixel(x, y)) < 128; }

} // namespace

TEST(TfrmSudokubus, WindowAsDescribed)
{
    TfrmSudokubus f(nullptr);
    EXPECT_EQ(f.size(), QSize(871, 652));
    EXPECT_EQ(f.windowTitle(), "Zwirnel-Adventskalender 2014");
    EXPECT_EQ(f.Panel1->geometry(), QRect(0, 0, 871, 26));
    EXPECT_EQ(f.Panel1->text(), "Sudokubus");
    EXPECT_EQ(f.Panel2->geometry(), QRect(0, 26, 193, 626));
    EXPECT_EQ(f.Label1->pos(), QPoint(16, 32));
    const QStringList lines = f.Label1->Caption().split('\n');
    ASSERT_EQ(lines.size(), 20);
    EXPECT_EQ(lines[0], "Ein Würfelgitter wird an ");
    EXPECT_EQ(lines[3], "In die 27 Kugeln sind die");
    EXPECT_EQ(lines[6], "");
    EXPECT_EQ(lines[7], "1) in jeder der drei Etagen");
    EXPECT_EQ(lines[12], "Frontalebene parallelen ");
    EXPECT_EQ(lines[19], "ein Mal erscheint.");
    EXPECT_LE(f.Label1->geometry().bottom(), f.Button1->geometry().top()); // the text clears the button
    EXPECT_EQ(f.Button1->geometry(), QRect(24, 336, 140, 25));
    EXPECT_EQ(f.Button1->text(), "Neuer Versuch");
    EXPECT_EQ(f.PB1->geometry(), QRect(193, 26, 678, 626));
    // The picture lives in I1 but is not shown; PB1 paints it, as a later test checks.
    EXPECT_FALSE(f.I1->isVisibleTo(&f));
    EXPECT_EQ(f.I1->Picture.Width(), 643);
    EXPECT_EQ(f.I1->Picture.Height(), 602);
    for (int k = 1; k <= 27; ++k) {
        EXPECT_EQ(f.E[k]->size(), QSize(28, 34)) << k;
        EXPECT_EQ(f.E[k]->maxLength(), 1) << k;
        EXPECT_FALSE(f.E[k]->hasFrame()) << k;
        EXPECT_EQ(f.E[k]->font().pixelSize(), 27) << k;
        EXPECT_TRUE(f.E[k]->font().bold()) << k;
    }
}

TEST(TfrmSudokubus, ThePictureHasAWhiteBallWhereverAFieldGoes)
{
    // Find the white discs of the picture: points whose surroundings up to
    // 21 pixels are white and which a dark outline encloses between 22 and
    // 29 pixels in every direction. They must be exactly the 27 balls.
    const QImage img = LoadResourcePicture("SUKU").convertToFormat(QImage::Format_RGB32);
    // The ball table and the margins below assume this size.
    ASSERT_EQ(img.size(), QSize(643, 602));
    // True when every pixel within radius r of (cx, cy) is white; a disc reaching past the image
    // edge fails.
    auto whiteWithin = [&](int cx, int cy, int r) {
        for (int y = cy - r; y <= cy + r; ++y)
            for (int x = cx - r; x <= cx + r; ++x)
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r &&
                    (x < 0 || y < 0 || x >= img.width() || y >= img.height() || !isWhite(img, x, y)))
                    return false;
        return true;
    };
    // Casts 48 rays, 7.5 degrees apart, and needs each ray to meet a dark pixel between 22 and 29
    // pixels out.
    auto enclosed = [&](int cx, int cy) {
        for (int a = 0; a < 48; ++a) {
            const double t = a * 2 * M_PI / 48;
            bool dark = false;
            for (int r = 22; r <= 29 && !dark; ++r) {
                const int x = cx + int(std::lround(r * std::cos(t))), y = cy + int(std::lround(r * std::sin(t)));
                dark = x >= 0 && y >= 0 && x < img.width() && y < img.height() && isDark(img, x, y);
            }
            if (!dark)
                return false;
        }
        return true;
    };
    // Pixels set to 255 mark candidate disc centres.
    QImage centre(img.size(), QImage::Format_Grayscale8);
    centre.fill(0);
    // The cheap isWhite test comes first, so the ray casting and disc check run only on white
    // pixels.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (isWhite(img, x, y) && enclosed(x, y) && whiteWithin(x, y, 21))
                centre.setPixel(x, y, 255);

    // The points found gather in patches, one per disc; a patch's middle is
    // the disc's centre.
    std::vector<QPointF> discs;
    // An 8-connected flood fill; each pixel is cleared as it is taken, so the outer scan skips it
    // and no patch is counted twice.
    for (int y = 0; y < centre.height(); ++y)
        for (int x = 0; x < centre.width(); ++x) {
            if (qGray(centre.pixel(x, y)) == 0)
                continue;
            std::vector<QPoint> patch{{x, y}}, todo{{x, y}};
            centre.setPixel(x, y, 0);
            while (!todo.empty()) {
                const QPoint p = todo.back();
                todo.pop_back();
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint q = p + QPoint(dx, dy);
                        if (centre.rect().contains(q) && qGray(centre.pixel(q)) != 0) {
                            centre.setPixel(q, 0);
                            patch.push_back(q);
                            todo.push_back(q);
                        }
                    }
            }
            QPointF sum;
            for (const QPoint& p : patch)
                sum += QPointF(p);
            // The mean of a patch's pixels is taken as the disc's centre.
            discs.push_back(sum / double(patch.size()));
        }
    ASSERT_EQ(discs.size(), 27u);
    // Indexed by cell number, so slot 0 stays unused.
    std::vector<bool> matched(28, false);
    for (const QPointF& d : discs) {
        // Each disc must lie within one pixel of a listed ball, and no ball may be matched twice;
        // with 27 discs that pairs discs and balls one to one.
        int nearest = 1;
        for (int k = 2; k <= 27; ++k)
            if (QLineF(ball(k), d).length() < QLineF(ball(nearest), d).length())
                nearest = k;
        EXPECT_LE(QLineF(ball(nearest), d).length(), 1.0) << d.x() << "," << d.y();
        EXPECT_FALSE(matched[size_t(nearest)]) << nearest;
        matched[size_t(nearest)] = true;
    }

    // The field over a ball covers only its white inside.
    for (int k = 1; k <= 27; ++k)
        for (int y = ball(k).y() - 17; y < ball(k).y() + 17; ++y)
            for (int x = ball(k).x() - 12; x < ball(k).x() + 16; ++x)
                ASSERT_TRUE(isWhite(img, x, y)) << "cell " << k << " at " << x << "," << y;
}

TEST(TfrmSudokubus, ShowingPlacesTheFieldsOverTheBallsAndDrawsThePicture)
{
    // A fixed seed makes the puzzle repeatable; the geometry checked here does not depend on it.
    SetRandSeed(1);
    TfrmSudokubus f(nullptr);
    f.show();
    Settle();
    // The picture at (17, 12) of the paint box, the paint box at (193, 26).
    for (int k = 1; k <= 27; ++k)
        EXPECT_EQ(f.E[k]->geometry(), QRect(193 + 17 + ball(k).x() - 12, 26 + 12 + ball(k).y() - 17, 28, 34)) << k;
    const TBitmap& picture = f.I1->Picture;
    const TCanvas& screen = f.PB1->Screen().Canvas;
    // Samples every fifth column of every seventh row rather than all pixels.
    for (int y = 0; y < 602; y += 7)
        for (int x = 0; x < 643; x += 5)
            ASSERT_EQ(screen.Pixel(17 + x, 12 + y), picture.Canvas.Pixel(x, y)) << x << "," << y;
    // Both points lie outside the picture, which spans x 17 to 659 and y 12 to 613; the box is
    // white there.
    EXPECT_EQ(screen.Pixel(10, 300), clWhite);
    EXPECT_EQ(screen.Pixel(670, 620), clWhite);
}

TEST(TfrmSudokubus, GivensAreBlueAndReadOnlyAndTheRestIsOpen)
{
    // Three seeds, each giving a different puzzle under the same rules.
    for (uint32_t seed : {2u, 9u, 77u}) {
        SetRandSeed(seed);
        TfrmSudokubus f(nullptr);
        f.show();
        Settle();
        // A cell's layer is (k - 1) / 9, so cells 1 to 9 count toward index 0.
        int perLayer[3] = {};
        for (int k = 1; k <= 27; ++k) {
            const bool given = f.game().given[k];
            perLayer[(k - 1) / 9] += given;
            EXPECT_EQ(f.E[k]->isReadOnly(), given) << k;
            EXPECT_EQ(f.E[k]->text(), given ? digitOf(f, k) : QString()) << k;
            EXPECT_EQ(fontColour(f.E[k]), given ? clBlue : clBlack) << k;
        }
        EXPECT_EQ(perLayer[0], 4) << seed;
        EXPECT_EQ(perLayer[1], 5) << seed;
        EXPECT_EQ(perLayer[2], 3) << seed;

        // Typing into a given changes nothing.
        for (int k = 1; k <= 27; ++k)
            if (f.game().given[k]) {
                const QString before = f.E[k]->text();
                erase(f.E[k]);
                type(f.E[k], "7");
                EXPECT_EQ(f.E[k]->text(), before) << k;
                break;
            }
    }
}

TEST(TfrmSudokubus, AFieldTakesOneCharacter)
{
    SetRandSeed(5);
    TfrmSudokubus f(nullptr);
    f.show();
    Settle();
    // The form sets maxLength to 1, so the second typed character is dropped.
    TEdit* e = f.E[openCells(f).front()];
    type(e, "34");
    EXPECT_EQ(e->text(), "3");
}

TEST(TfrmSudokubus, TheLastFieldDecidesAndADeletedDigitReopensTheDoor)
{
    SetRandSeed(11);
    TfrmSudokubus f(nullptr);
    f.show();
    Settle();
    const std::vector<int> open = openCells(f);
    // 27 cells minus 12 givens.
    ASSERT_EQ(open.size(), 15u);
    // Fills every open field correctly except the last one.
    for (size_t i = 0; i + 1 < open.size(); ++i)
        type(f.E[open[i]], digitOf(f, open[i]));
    const int last = open.back();
    TEdit* e = f.E[last];
    // A zero, a letter and a non-ASCII letter are each kept as typed, but none may solve the door.
    for (const char* other : {"0", "a", "Ö"}) {
        type(e, QString::fromUtf8(other));
        EXPECT_EQ(e->text(), QString::fromUtf8(other));
        EXPECT_EQ(f.ModalResult(), mrNone) << other;
        erase(e);
    }
    // A digit that one of its planes already holds.
    type(e, QString::number(digitOf(f, last).toInt() % 9 + 1));
    EXPECT_EQ(f.ModalResult(), mrNone);
    erase(e);
    // Deleting another digit leaves the door open; typing the last one does
    // not solve it then.
    erase(f.E[open[0]]);
    type(e, digitOf(f, last));
    EXPECT_EQ(f.ModalResult(), mrNone);
    // Refilling the cleared field completes the cube, so the check must run on each entry and not
    // only on the last field.
    type(f.E[open[0]], digitOf(f, open[0]));
    EXPECT_EQ(f.ModalResult(), mrOk);
}

TEST(TfrmSudokubus, EqualDigitsInAPlaneKeepTheDoorOpen)
{
    SetRandSeed(13);
    TfrmSudokubus f(nullptr);
    f.show();
    Settle();
    // Two open cells of one layer with their digits exchanged: every field
    // is filled, the layer still holds each digit once, but the side and
    // front planes through them hold one twice.
    const std::vector<int> open = openCells(f);
    // Keeps the first pair, x below y, that shares a layer; !a stops later pairs from overwriting
    // it.
    int a = 0, b = 0;
    for (int x : open)
        for (int y : open)
            if (!a && x < y && (x - 1) / 9 == (y - 1) / 9) {
                a = x;
                b = y;
            }
    ASSERT_NE(a, 0);
    for (int k : open)
        type(f.E[k], digitOf(f, k == a ? b : k == b ? a : k));
    for (int k = 1; k <= 27; ++k)
        EXPECT_EQ(f.E[k]->text().size(), 1) << k;
    EXPECT_EQ(f.ModalResult(), mrNone);
}

TEST(TfrmSudokubus, NewAttemptClearsTheFieldsAndMakesANewPuzzle)
{
    SetRandSeed(17);
    TfrmSudokubus f(nullptr);
    f.show();
    Settle();
    const std::vector<int> open = openCells(f);
    for (int k : open)
        type(f.E[k], "1");
    // Snapshot of the solution and the given flags, taken before the click.
    const std::string before = f.game().solution;
    bool givenBefore[28];
    // Index 0 is unused, as in game().given.
    std::copy(f.game().given, f.game().given + 28, givenBefore);

    Click(f.Button1, 5, 5);
    // Fails only if the new draw equals the old in both solution and givens.
    EXPECT_FALSE(std::equal(givenBefore + 1, givenBefore + 28, f.game().given + 1) && before == f.game().solution);
    int givens = 0;
    for (int k = 1; k <= 27; ++k) {
        const bool given = f.game().given[k];
        givens += given;
        EXPECT_EQ(f.E[k]->text(), given ? digitOf(f, k) : QString()) << k;
        EXPECT_EQ(f.E[k]->isReadOnly(), given) << k;
        EXPECT_EQ(fontColour(f.E[k]), given ? clBlue : clBlack) << k;
        // The game's text mirrors each field, so the open cells' typed "1"s are cleared there too.
        EXPECT_EQ(f.game().text[k], f.E[k]->text().toStdString()) << k;
    }
    // 4 + 5 + 3 givens across the layers.
    EXPECT_EQ(givens, 12);
}

TEST(TfrmSudokubus, TypingTheFifteenOpenFieldsSolvesTheDoor)
{
    SetRandSeed(2014);
    TfrmSudokubus f(nullptr);
    // The fields are typed from inside the modal loop. An ASSERT in the lambda leaves only the
    // lambda.
    const int r = RunModal(f, [&] {
        for (int k : openCells(f)) {
            // The dialog must stay open until the last open field is typed.
            ASSERT_EQ(f.ModalResult(), mrNone);
            f.E[k]->setFocus();
            type(f.E[k], digitOf(f, k));
        }
    });
    EXPECT_EQ(r, mrOk);
}
