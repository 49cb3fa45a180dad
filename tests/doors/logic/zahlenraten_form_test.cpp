/*
 * Drives the Zahlenraten dialog and checks its layout, the digit and food pictures, what its two
 * paint boxes draw, and how clicks on PaintBox2's candidate grid are judged. PaintBox1 shows the
 * equations and PaintBox2 one row per food picture, with discs for the candidate digits 0 to 9.
 * The drawing helpers compare painted pixels with pictures loaded separately from resources, and
 * they read game() for each row's digit, the found flags, the candidates and the symbol map.
 * Message boxes are captured by the fixture's recorder or a local MessageRecorder, so a test can
 * count wrong-guess messages.
 */
#include "doors/logic/zahlenraten_form.h"
#include "support/door_test.h"
#include "support/testing.h"
#include "ui/application.h"
#include "base/random.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <set>

using namespace doors;
using namespace ui;
using namespace testing_support;

namespace {

// The centre of digit j's disc in row k of the candidates.
QPoint disc(int k, int j) { return {Zahlenraten::candidateLeft(j) + 20, Zahlenraten::candidateTop(k) + 20}; }

// Clicks the right digit for the picture of row k.
void guessRight(TfrmZahlenraten& f, int k)
{
    // digitOfRow(k) is the right answer for row k, so clicking its disc is always a right guess.
    const QPoint p = disc(k, f.game().digitOfRow(k));
    Click(f.PaintBox2, p.x(), p.y());
}

// Whether the paint box shows the picture with its top-left corner at (x, y).
bool shows(const TPaintBox* box, int x, int y, const TBitmap& picture)
{
    // Needs an exact pixel match over the whole picture.
    for (int py = 0; py < picture.Height(); ++py)
        for (int px = 0; px < picture.Width(); ++px)
            if (box->Screen().Canvas.Pixel(x + px, y + py) != picture.Canvas.Pixel(px, py))
                return false;
    return true;
}

// True only if every pixel of the w x h rectangle is white.
bool blank(const TPaintBox* box, int x, int y, int w, int h)
{
    for (int py = y; py < y + h; ++py)
        for (int px = x; px < x + w; ++px)
            if (box->Screen().Canvas.Pixel(px, py) != clWhite)
                return false;
    return true;
}

// digit[i] comes from resource 14040 + i and food[i] from 14050 + i.
struct Pictures {
    TBitmap digit[10], food[10];
    Pictures()
    {
        for (int i = 0; i < 10; ++i) {
            digit[i].LoadFromResourceID(14040 + i);
            food[i].LoadFromResourceID(14050 + i);
        }
    }
};

const Pictures& pictures()
{
    // Loaded once, on first use, and shared by every check.
    static const Pictures p;
    return p;
}

// Every place of every equation shows its digit as the rules say: the disc
// 4 pixels up and left once found, the digit's picture before.
void expectEquationsDrawn(const TfrmZahlenraten& f)
{
    // For each equation, every place either shows the disc, shifted 4 pixels up and left, or its
    // food picture. The 4 is half the 8-pixel difference between the 40-pixel disc and the
    // 32-pixel food picture.
    const Zahlenraten& z = f.game();
    for (int k = 1; k <= 10; ++k)
        for (const DigitPlace& p : z.places(k)) {
            const int y = Zahlenraten::rowTop(k);
            if (z.found[p.digit]) {
                EXPECT_TRUE(shows(f.PaintBox1, p.x - 4, y - 4, pictures().digit[p.digit]))
                    << "equation " << k << " x " << p.x;
            } else {
                EXPECT_TRUE(shows(f.PaintBox1, p.x, y, pictures().food[z.pictureOf(p.digit)]))
                    << "equation " << k << " x " << p.x;
            }
        }
}

// Row k shows food picture k - 1 at (20, 42k - 16), then a disc for each digit still a candidate.
// A removed candidate leaves a white 40 x 40 square.
void expectCandidatesDrawn(const TfrmZahlenraten& f)
{
    const Zahlenraten& z = f.game();
    for (int k = 1; k <= 10; ++k) {
        EXPECT_TRUE(shows(f.PaintBox2, 20, 42 * k - 16, pictures().food[k - 1])) << k;
        for (int j = 0; j <= 9; ++j) {
            const int x = Zahlenraten::candidateLeft(j), y = Zahlenraten::candidateTop(k);
            if (z.candidate[k][j]) {
                EXPECT_TRUE(shows(f.PaintBox2, x, y, pictures().digit[j])) << k << "," << j;
            } else {
                EXPECT_TRUE(blank(f.PaintBox2, x, y, 40, 40)) << k << "," << j;
            }
        }
    }
}

// True when every one of the ten digits maps to the same symbol in both.
bool sameMap(const Zahlenraten& a, const int (&symbol)[10])
{
    for (int d = 0; d < 10; ++d)
        if (a.symbol[d] != symbol[d])
            return false;
    return true;
}

using ZahlenDialog = DoorTest;

} // namespace

TEST_F(ZahlenDialog, WindowAsDescribed)
{
    TfrmZahlenraten f(nullptr);
    EXPECT_EQ(f.size(), QSize(997, 583));
    EXPECT_EQ(f.windowTitle(), "Zwirnel-Adventskalender 2014");
    EXPECT_EQ(f.Panel5->geometry(), QRect(0, 0, 997, 500));
    EXPECT_EQ(f.Panel3->geometry(), QRect(0, 0, 480, 500));
    EXPECT_EQ(f.Panel6->geometry(), QRect(480, 0, 517, 500));
    EXPECT_EQ(f.Panel4->text(), "Aufgabe");
    EXPECT_EQ(f.Panel9->text(), "Lösung");
    EXPECT_EQ(f.Panel4->font().pixelSize(), 15);
    EXPECT_TRUE(f.Panel9->font().bold() && f.Panel9->font().italic());
    EXPECT_EQ(f.PaintBox1->geometry(), QRect(1, 26, 478, 473));
    EXPECT_EQ(f.PaintBox2->geometry(), QRect(1, 26, 515, 473));
    EXPECT_EQ(f.Panel2->geometry(), QRect(0, 500, 997, 83));
    EXPECT_EQ(f.b_beispiele->text(), "Zurücksetzen");
    EXPECT_EQ(f.b_beispiele->geometry(), QRect(16, 16, 129, 25));
    EXPECT_EQ(f.beschreibung->geometry(), QRect(160, 12, 841, 73));
    EXPECT_TRUE(f.beschreibung->isReadOnly());
    EXPECT_EQ(f.beschreibung->focusPolicy(), Qt::NoFocus);
    // Lines() splits the description into exactly three paragraphs.
    const std::vector<QString> lines = f.beschreibung->Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Zum Weihnachtsfest wird auch viel gegessen und getrunken. Im Lager wird jede Speise durch "
                        "eine Ziffer von 0 bis 9 verwaltet. ");
    EXPECT_EQ(lines[1], "Diese Zuordnung muss wieder gefunden werden.");
    EXPECT_EQ(lines[2], "Durch Anklicken der zu dem Symbol gehörenden Ziffer auf der rechten Seite ist die Aufgabe "
                        "zu lösen.");
}

TEST_F(ZahlenDialog, PicturesAsDescribed)
{
    // Indices 0 to 9 are the 40-pixel digit discs and 10 to 19 the 32-pixel food pictures. 14040 +
    // i names the right resource for both, since food i - 10 is 14050 + i - 10.
    for (int i = 0; i < 20; ++i) {
        const TBitmap& b = i < 10 ? pictures().digit[i] : pictures().food[i - 10];
        const int size = i < 10 ? 40 : 32;
        ASSERT_EQ(b.Width(), size) << 14040 + i;
        ASSERT_EQ(b.Height(), size) << 14040 + i;
        std::set<TColor> colours;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                colours.insert(b.Canvas.Pixel(x, y));
        // Between 6 and 16 colours.
        EXPECT_LE(colours.size(), 16u) << 14040 + i;
        EXPECT_GE(colours.size(), 6u) << 14040 + i; // a picture, not a blot
        // On white: the corners are background.
        EXPECT_EQ(b.Canvas.Pixel(0, 0), clWhite) << 14040 + i;
        EXPECT_EQ(b.Canvas.Pixel(size - 1, 0), clWhite) << 14040 + i;
    }
    // A disc: black digit at its middle row, yellow beside it, a red shadow at
    // the lower right.
    for (int d = 0; d < 10; ++d) {
        const TBitmap& b = pictures().digit[d];
        int black = 0, yellow = 0, red = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) {
                const TColor c = b.Canvas.Pixel(x, y);
                const int r = GetRValue(c), g = GetGValue(c), bl = GetBValue(c);
                black += r < 60 && g < 60 && bl < 60;
                yellow += r > 220 && g > 180 && bl < 120;
                // x + y > 50 counts red only in the lower-right part of the disc.
                red += r > 150 && g < 60 && bl < 60 && x + y > 50;
            }
        EXPECT_GT(black, 40) << d;
        EXPECT_GT(yellow, 400) << d;
        EXPECT_GT(red, 20) << d;
    }
}

TEST_F(ZahlenDialog, ShowingDrawsTheEquationsInPicturesAndEveryCandidate)
{
    SetRandSeed(12);
    TfrmZahlenraten f(nullptr);
    f.show();
    Settle();
    expectEquationsDrawn(f);
    expectCandidatesDrawn(f);
    // The signs of equations 1 (minus) and 4 (plus) differ; "=" is on every row.
    auto ink = [&](int x, int y) {
        int n = 0;
        for (int py = y; py < y + 40; ++py)
            for (int px = x; px < x + 30; ++px)
                n += f.PaintBox1->Screen().Canvas.Pixel(px, py) == clBlack;
        return n;
    };
    // At x 130 the sign of each equation is drawn; a plus must show more black than a minus.
    EXPECT_LT(ink(130, 42 - 20), ink(130, 4 * 42 - 20));
    // At x 270 every row must show enough black for its "=".
    for (int k = 1; k <= 10; ++k)
        EXPECT_GT(ink(270, 42 * k - 20), 20) << k;
}

TEST_F(ZahlenDialog, ARightGuessByClickRevealsTheDigitEverywhere)
{
    SetRandSeed(3);
    TfrmZahlenraten f(nullptr);
    f.show();
    Settle();
    const int row = f.game().pictureOf(6) + 1; // 6 stands in five equations
    // Clicks the disc of digit 6 in the row whose food picture stands for 6.
    Click(f.PaintBox2, disc(row, 6).x(), disc(row, 6).y());
    // A right guess raises no message.
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_TRUE(f.game().found[6]);
    expectEquationsDrawn(f);
    expectCandidatesDrawn(f);
    // Both places of equation 6, at x 40 and x 80, now show digit 6's disc.
    EXPECT_TRUE(shows(f.PaintBox1, 40 - 4, Zahlenraten::rowTop(6) - 4, pictures().digit[6])); // 66 + 51
    EXPECT_TRUE(shows(f.PaintBox1, 80 - 4, Zahlenraten::rowTop(6) - 4, pictures().digit[6]));
    EXPECT_EQ(f.ModalResult(), mrNone);
}

TEST_F(ZahlenDialog, TheStripLeftOfTheDigitsNamesDigitZero)
{
    // Three points across the strip; each uses a fresh form with the same seed, so the same
    // puzzle.
    for (int x : {41, 60, 79}) {
        SetRandSeed(21);
        MessageRecorder rec;
        TfrmZahlenraten f(nullptr);
        f.show();
        Settle();
        const int row = f.game().pictureOf(0) + 1;
        // y = 42 * row lands inside that row.
        Click(f.PaintBox2, x, 42 * row);
        EXPECT_TRUE(rec.messages.empty()) << x;
        EXPECT_TRUE(f.game().found[0]) << x;
    }
}

TEST_F(ZahlenDialog, AWrongGuessStartsOverWithNewPictures)
{
    SetRandSeed(8);
    TfrmZahlenraten f(nullptr);
    f.show();
    Settle();
    guessRight(f, 1);
    guessRight(f, 2);
    int before[10];
    std::copy(f.game().symbol, f.game().symbol + 10, before);
    // While the message is up, the old riddle is still shown.
    bool oldShown = false;
    // Runs while the message is up, before the riddle is reset, and records whether row 1's digit
    // is still found.
    messages.onMessage = [&](const QString&) { oldShown = f.game().found[f.game().digitOfRow(1)]; };

    // The digit after the right one, wrapping around; a right digit of 9 gives 0.
    const int row = 5, wrong = (f.game().digitOfRow(5) + 1) % 10;
    // The wrong digit must still be a shown candidate, so the click lands on a disc.
    ASSERT_TRUE(f.game().candidate[row][wrong]);
    Click(f.PaintBox2, disc(row, wrong).x(), disc(row, wrong).y());

    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0], "Das ist leider falsch!");
    EXPECT_TRUE(oldShown);
    for (int d = 0; d < 10; ++d)
        EXPECT_FALSE(f.game().found[d]);
    // A new symbol map is drawn, but the equations stay the same, as equation 3's operands show.
    EXPECT_FALSE(sameMap(f.game(), before));
    EXPECT_EQ(f.game().equations[3].a, 92); // the same equations
    EXPECT_EQ(f.game().equations[3].b, 63);
    expectEquationsDrawn(f);
    expectCandidatesDrawn(f);
    EXPECT_EQ(f.ModalResult(), mrNone);
}

TEST_F(ZahlenDialog, ClicksBesideTheDigitsAreWrongOnlyWithinTheRows)
{
    struct Case {
        const char* what;
        int x, y;
        bool wrong;
    };
    const Case cases[] = {
        {"on a row's picture", 30, 42 * 3, true},
        {"right of the digits, in a row", 500, 42 * 7, true},
        {"above the rows, on a digit", 200, 10, true},
        {"below the rows, on a digit", 200, 460, true},
        {"above the rows, left of the digits", 10, 5, false},
        {"below the rows, right of the digits", 500, 465, false},
    };
    // Each case starts from the same seed, with row 4's digit found, so a wrong guess shows up by
    // losing it.
    for (const Case& c : cases) {
        SetRandSeed(30);
        MessageRecorder rec;
        TfrmZahlenraten f(nullptr);
        f.show();
        Settle();
        guessRight(f, 4);
        // A copy taken before the click, used to prove an ignored click repaints nothing.
        const QImage before = f.PaintBox2->Screen().Image().copy();
        Click(f.PaintBox2, c.x, c.y);
        EXPECT_EQ(rec.messages.size(), c.wrong ? 1u : 0u) << c.what;
        // A wrong guess loses the digit found; an ignored click keeps it.
        EXPECT_EQ(f.game().found[f.game().digitOfRow(4)], !c.wrong) << c.what;
        if (!c.wrong) {
            // An ignored click must leave PaintBox2's image unchanged.
            EXPECT_EQ(f.PaintBox2->Screen().Image(), before) << c.what;
        }
    }
}

TEST_F(ZahlenDialog, OnlyTheLeftButtonGuesses)
{
    SetRandSeed(4);
    TfrmZahlenraten f(nullptr);
    f.show();
    Settle();
    const int d = f.game().digitOfRow(2);
    // Right and middle clicks on the right disc, and a right click on a wrong one, must neither
    // guess nor raise a message.
    Click(f.PaintBox2, disc(2, d).x(), disc(2, d).y(), Qt::RightButton);
    // Every disc of a row shares one y, so disc(2, 0).y() is row 2's.
    Click(f.PaintBox2, disc(2, (d + 1) % 10).x(), disc(2, 0).y(), Qt::RightButton);
    Click(f.PaintBox2, disc(2, d).x(), disc(2, d).y(), Qt::MiddleButton);
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_FALSE(f.game().found[d]);
}

TEST_F(ZahlenDialog, ResetStartsOver)
{
    SetRandSeed(6);
    TfrmZahlenraten f(nullptr);
    f.show();
    Settle();
    guessRight(f, 9);
    int before[10];
    std::copy(f.game().symbol, f.game().symbol + 10, before);
    // The reset button clears every found digit and draws a new symbol map.
    Click(f.b_beispiele, 5, 5);
    for (int d = 0; d < 10; ++d)
        EXPECT_FALSE(f.game().found[d]);
    EXPECT_FALSE(sameMap(f.game(), before));
    expectCandidatesDrawn(f);
}

TEST_F(ZahlenDialog, TenRightGuessesByClicksSolveTheDoor)
{
    SetRandSeed(2014);
    TfrmZahlenraten f(nullptr);
    int guessesBeforeEnd = 0;
    const int r = RunModal(f, [&] {
        // A mixed order shows that rows can be solved in any sequence.
        for (int k : {10, 3, 7, 1, 5, 9, 2, 8, 4, 6}) {
            // Stops if the dialog has already closed. The count then stays below 10.
            if (f.ModalResult() != mrNone)
                break;
            guessRight(f, k);
            ++guessesBeforeEnd;
        }
    });
    EXPECT_EQ(r, mrOk);
    // All ten guesses were made with the dialog open, so the tenth is the one that closed it.
    EXPECT_EQ(guessesBeforeEnd, 10);
    EXPECT_TRUE(messages.messages.empty());
    expectEquationsDrawn(f); // every digit shown as itself
}
