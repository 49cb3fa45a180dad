// The pixel rules the doors rely on.
#include "ui/graphics.h"

#include <QFont>

#include <gtest/gtest.h>

using namespace ui;

namespace {

// Board gives each test a fresh 20×20 bitmap; c is bound after bmp is built, because bmp is
// declared first. at reads through the canvas. row renders one row as text, so string index k is
// column k: "..###" means columns 2 to 4 hold col.
struct Board {
    TBitmap bmp{20, 20};
    TCanvas& c = bmp.Canvas;
    TColor at(int x, int y) const { return bmp.Canvas.Pixel(x, y); }
    // Columns of row y holding colour col, as a string of '#' and '.'.
    std::string row(int y, TColor col) const
    {
        std::string s;
        for (int x = 0; x < bmp.Width(); ++x)
            s += at(x, y) == col ? '#' : '.';
        return s;
    }
};

} // namespace

// Both formats are checked at the first pixel and the last pixel (width − 1, height − 1), so a
// fresh bitmap of either kind starts out fully white.
TEST(Canvas, NewBitmapIsWhiteInBothFormats)
{
    for (TPixelFormat f : {pfDevice, pf24bit}) {
        TBitmap b(5, 4, f);
        EXPECT_EQ(b.PixelFormat(), f);
        EXPECT_EQ(b.Canvas.Pixel(0, 0), clWhite);
        EXPECT_EQ(b.Canvas.Pixel(4, 3), clWhite);
    }
}

// Rectangle(2, 3, 7, 9) includes left and top but excludes right and bottom. The black outline
// runs over columns 2 to 6 and rows 3 to 8, the red brush fills only the inner columns 3 to 5, and
// row 9 stays untouched.
TEST(Canvas, RectangleCoversLeftToRightMinusOne)
{
    Board b;
    b.c.Pen.Color = clBlack;
    b.c.Brush.Color = clRed;
    b.c.Rectangle(2, 3, 7, 9);
    EXPECT_EQ(b.row(3, clBlack), "..#####.............");
    EXPECT_EQ(b.row(5, clBlack), "..#...#.............");
    EXPECT_EQ(b.row(5, clRed), "...###..............");
    EXPECT_EQ(b.row(8, clBlack), "..#####.............");
    EXPECT_EQ(b.row(9, clWhite), std::string(20, '#'));
}

// With psClear no outline is drawn, and the fill of Rectangle(2, 2, 7, 7) covers columns and rows
// 2 to 5. That is one pixel short of the 2 to 6 a pen would outline, so row 6 holds no blue.
TEST(Canvas, ClearPenFillsOnePixelLess)
{
    Board b;
    b.c.Pen.Style = psClear;
    b.c.Brush.Color = clBlue;
    b.c.Rectangle(2, 2, 7, 7);
    EXPECT_EQ(b.row(2, clBlue), "..####..............");
    EXPECT_EQ(b.row(5, clBlue), "..####..............");
    EXPECT_EQ(b.row(6, clBlue), std::string(20, '.'));
}

// With bsClear only the outline is drawn, at columns 2 and 7 (right 8 minus one), and the inside
// at (4, 4) keeps its white.
TEST(Canvas, ClearBrushDrawsOnlyTheOutline)
{
    Board b;
    b.c.Brush.Style = bsClear;
    b.c.Rectangle(2, 2, 8, 8);
    EXPECT_EQ(b.row(4, clBlack), "..#....#............");
    EXPECT_EQ(b.at(4, 4), clWhite);
}

// A 3-wide pen spreads one pixel to each side of the thin outline. The columns 5 and 14 become 4
// to 6 and 13 to 15, the top row moves up to row 4, and the yellow fill shrinks to columns 7 to
// 12. Row 3 stays clear.
TEST(Canvas, WidePenIsCentredOnTheOutline)
{
    Board b;
    b.c.Pen.Width = 3;
    b.c.Pen.Color = clNavy;
    b.c.Brush.Color = clYellow;
    b.c.Rectangle(5, 5, 15, 15);
    EXPECT_EQ(b.row(10, clNavy), "....###......###....");
    EXPECT_EQ(b.row(10, clYellow), ".......######.......");
    EXPECT_EQ(b.row(4, clNavy), "....############....");
    EXPECT_EQ(b.row(3, clNavy), std::string(20, '.'));
}

// LineTo draws from PenPos up to, but not including, its end point, then moves PenPos there. So
// (1, 1) to (5, 1) colours columns 1 to 4, and the next line from (5, 1) to (5, 4) paints (5, 1)
// but leaves (5, 4) white.
TEST(Canvas, LineToLeavesOutItsEndPixel)
{
    Board b;
    b.c.MoveTo(1, 1);
    b.c.LineTo(5, 1);
    EXPECT_EQ(b.row(1, clBlack), ".####...............");
    EXPECT_EQ(b.c.PenPos, Point(5, 1));
    b.c.LineTo(5, 4);
    EXPECT_EQ(b.at(5, 1), clBlack);
    EXPECT_EQ(b.at(5, 3), clBlack);
    EXPECT_EQ(b.at(5, 4), clWhite);
}

// The line from (0, 0) to (6, 3) is wider than it is tall, so each of columns 0 to 5 gets exactly
// one black pixel, six in all. The end pixel (6, 3) is left out as in the previous test.
TEST(Canvas, DiagonalLineStepsOnePixelPerColumn)
{
    Board b;
    b.c.MoveTo(0, 0);
    b.c.LineTo(6, 3);
    int count = 0;
    for (int x = 0; x < 6; ++x) {
        int inColumn = 0;
        for (int y = 0; y < 4; ++y)
            inColumn += b.at(x, y) == clBlack;
        EXPECT_EQ(inColumn, 1) << x;
        count += inColumn;
    }
    EXPECT_EQ(count, 6);
    EXPECT_EQ(b.at(6, 3), clWhite);
}

// With a 3-wide pen the end is drawn and both ends are capped by the pen's radius. The line from 5
// to 12 on row 10 inks columns 4 to 13 on rows 9 to 11, and nothing on row 12.
TEST(Canvas, WideLineHasRoundEndsAndDrawsItsEnd)
{
    Board b;
    b.c.Pen.Width = 3;
    b.c.MoveTo(5, 10);
    b.c.LineTo(12, 10);
    EXPECT_EQ(b.row(9, clBlack), "....##########......");
    EXPECT_EQ(b.row(10, clBlack), "....##########......");
    EXPECT_EQ(b.row(11, clBlack), "....##########......");
    EXPECT_EQ(b.row(12, clBlack), std::string(20, '.'));
}

// The box covers columns 2 to 11 and rows 4 to 13. Pixels are mirrored as x ↔ 13 − x (2 + 11) and
// y ↔ 17 − y (4 + 13), which checks symmetry about the box centre. Everything outside the box must
// stay white.
TEST(Canvas, EllipseStaysInsideItsBoxAndIsSymmetric)
{
    Board b;
    b.c.Brush.Color = clLime;
    b.c.Ellipse(2, 4, 12, 14);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const bool inBox = x >= 2 && x < 12 && y >= 4 && y < 14;
            if (!inBox) {
                EXPECT_EQ(b.at(x, y), clWhite) << x << "," << y;
                continue;
            }
            EXPECT_EQ(b.at(x, y), b.at(13 - x, y)) << x << "," << y;
            EXPECT_EQ(b.at(x, y), b.at(x, 17 - y)) << x << "," << y;
        }
    // The outline touches all four sides of the box.
    EXPECT_EQ(b.at(2, 8), clBlack);
    // (11, 8) is the rightmost column of the box, since the right edge 12 is exclusive; (6, 13) is
    // likewise the bottom row.
    EXPECT_EQ(b.at(11, 8), clBlack);
    EXPECT_EQ(b.at(6, 4), clBlack);
    EXPECT_EQ(b.at(6, 13), clBlack);
    EXPECT_EQ(b.at(7, 9), clLime);
    EXPECT_EQ(b.at(2, 4), clWhite);
}

// The clear-brush rectangle leaves a black frame on columns and rows 2 to 9 around white.
// fsSurface recolours the white region 4-connected to the seed. fsBorder then fills outward from
// (15, 15) until it meets black, so it reaches (0, 0) but not the red inside.
TEST(Canvas, FloodFillSurfaceAndBorder)
{
    Board b;
    b.c.Brush.Style = bsClear;
    b.c.Rectangle(2, 2, 10, 10);
    b.c.Brush.Style = bsSolid;

    b.c.Brush.Color = clRed;
    b.c.FloodFill(5, 5, clWhite, fsSurface);
    EXPECT_EQ(b.at(5, 5), clRed);
    EXPECT_EQ(b.at(3, 3), clRed);
    EXPECT_EQ(b.at(2, 2), clBlack);
    EXPECT_EQ(b.at(12, 12), clWhite); // outside the frame

    b.c.Brush.Color = clBlue;
    b.c.FloodFill(15, 15, clBlack, fsBorder);
    EXPECT_EQ(b.at(15, 15), clBlue);
    EXPECT_EQ(b.at(0, 0), clBlue);
    EXPECT_EQ(b.at(5, 5), clRed); // behind the border
    EXPECT_EQ(b.at(2, 5), clBlack);
}

// After the whole board is filled black, the two white pixels touch only diagonally. Filling from
// (5, 5) leaves (6, 6) white, so only horizontal and vertical neighbours join a region.
TEST(Canvas, FloodFillIsFourConnected)
{
    Board b;
    // Two white cells touching only at a corner.
    b.c.Brush.Color = clBlack;
    b.c.FillRect(Rect(0, 0, 20, 20));
    b.c.SetPixel(5, 5, clWhite);
    b.c.SetPixel(6, 6, clWhite);
    b.c.Brush.Color = clRed;
    b.c.FloodFill(5, 5, clWhite, fsSurface);
    EXPECT_EQ(b.at(5, 5), clRed);
    EXPECT_EQ(b.at(6, 6), clWhite);
}

// Each case pairs a copy mode with the bitwise result of combining source 0x00F0F0 onto
// destination 0x0F0FF0; for example cmSrcInvert gives their XOR.
TEST(Canvas, CopyModesCombinePixels)
{
    struct Case {
        TCopyMode mode;
        TColor expected;
    } cases[] = {
        {cmSrcCopy, 0x00F0F0},
        {cmSrcAnd, 0x00F0F0 & 0x0F0FF0},
        {cmSrcPaint, 0x00F0F0 | 0x0F0FF0},
        {cmSrcInvert, 0x00F0F0 ^ 0x0F0FF0},
    };
    // In both formats, and from a picture of the other format.
    for (const Case& c : cases)
        for (TPixelFormat df : {pfDevice, pf24bit})
            for (TPixelFormat sf : {pfDevice, pf24bit}) {
                // Fresh bitmaps are built for every mode and format pair. The 2×2 source drawn at
                // (1, 1) covers (1, 1) to (2, 2), so (3, 3) must keep the destination colour.
                TBitmap dst(4, 4, df), src(2, 2, sf);
                dst.Canvas.Brush.Color = 0x0F0FF0;
                dst.Canvas.FillRect(Rect(0, 0, 4, 4));
                src.Canvas.Brush.Color = 0x00F0F0;
                src.Canvas.FillRect(Rect(0, 0, 2, 2));
                dst.Canvas.CopyMode = c.mode;
                dst.Canvas.Draw(1, 1, src);
                EXPECT_EQ(dst.Canvas.Pixel(1, 1), c.expected) << c.mode << df << sf;
                EXPECT_EQ(dst.Canvas.Pixel(2, 2), c.expected) << c.mode << df << sf;
                EXPECT_EQ(dst.Canvas.Pixel(3, 3), 0x0F0FF0u) << c.mode << df << sf;
                // A 32-bit picture stays opaque.
                EXPECT_EQ(qAlpha(dst.Image().pixel(1, 1)), 255) << c.mode << df << sf;
            }
}

// Drawn at (−1, −1), only source pixel (1, 1), blue, lands on destination (0, 0). Drawn at (2, 2),
// only source (0, 0), red, lands on (2, 2). With cmSrcAnd over white each shows its source colour,
// and the untouched centre stays white.
TEST(Canvas, CombiningClipsAtTheEdges)
{
    // A picture half outside the canvas on the top left and the bottom right.
    for (TPixelFormat f : {pfDevice, pf24bit}) {
        TBitmap dst(3, 3, f), src(2, 2, f);
        src.Canvas.SetPixel(0, 0, clRed);
        src.Canvas.SetPixel(1, 1, clBlue);
        dst.Canvas.CopyMode = cmSrcAnd;
        dst.Canvas.Draw(-1, -1, src);
        dst.Canvas.Draw(2, 2, src);
        EXPECT_EQ(dst.Canvas.Pixel(0, 0), clBlue) << f;
        EXPECT_EQ(dst.Canvas.Pixel(2, 2), clRed) << f;
        EXPECT_EQ(dst.Canvas.Pixel(1, 1), clWhite) << f;
    }
}

// Mask makes the bitmap monochrome: pixels equal to the given colour become white, and every other
// pixel turns black, including a white one that does not match.
TEST(Canvas, MaskTurnsTheTransparentColourWhiteAndTheRestBlack)
{
    TBitmap b(3, 1);
    b.Canvas.SetPixel(0, 0, clFuchsia);
    b.Canvas.SetPixel(1, 0, clRed);
    b.Canvas.SetPixel(2, 0, clWhite);
    b.Mask(clFuchsia);
    EXPECT_TRUE(b.Monochrome());
    EXPECT_EQ(b.Canvas.Pixel(0, 0), clWhite);
    EXPECT_EQ(b.Canvas.Pixel(1, 0), clBlack);
    EXPECT_EQ(b.Canvas.Pixel(2, 0), clBlack);
}

// Traced: the mask turns red into black and black into white. AND keeps black at 0 and teal at 1.
// OR then gives black | red = red and teal | black = teal.
TEST(Canvas, MaskAndOrComposeASpriteOverAScene)
{
    // The sprite's mask with AND, then the sprite (transparent parts black)
    // with OR: the scene shows through where the sprite is transparent.
    TBitmap scene(2, 1), sprite(2, 1), mask(2, 1);
    scene.Canvas.SetPixel(0, 0, clTeal);
    scene.Canvas.SetPixel(1, 0, clTeal);
    sprite.Canvas.SetPixel(0, 0, clRed);
    sprite.Canvas.SetPixel(1, 0, clBlack);
    mask.Assign(sprite);
    mask.Mask(clBlack);
    scene.Canvas.CopyMode = cmSrcAnd;
    scene.Canvas.Draw(0, 0, mask);
    scene.Canvas.CopyMode = cmSrcPaint;
    scene.Canvas.Draw(0, 0, sprite);
    EXPECT_EQ(scene.Canvas.Pixel(0, 0), clRed);
    EXPECT_EQ(scene.Canvas.Pixel(1, 0), clTeal);
}

// BrushCopy copies the source rectangle but skips pixels of the given colour (lime), so the navy
// fill shows through at (0, 0).
TEST(Canvas, BrushCopyAndTransparentDrawLeaveOutTheColour)
{
    TBitmap src(2, 1), dst(2, 1);
    src.Canvas.SetPixel(0, 0, clLime);
    src.Canvas.SetPixel(1, 0, clRed);
    dst.Canvas.Brush.Color = clNavy;
    dst.Canvas.FillRect(Rect(0, 0, 2, 1));
    dst.Canvas.BrushCopy(Rect(0, 0, 2, 1), src, Rect(0, 0, 2, 1), clLime);
    EXPECT_EQ(dst.Canvas.Pixel(0, 0), clNavy);
    EXPECT_EQ(dst.Canvas.Pixel(1, 0), clRed);

    // A transparent bitmap leaves out the colour of its bottom-left pixel.
    dst.Canvas.FillRect(Rect(0, 0, 2, 1));
    // In a one-row bitmap the bottom-left pixel is (0, 0), which is lime, so Draw leaves lime out
    // just as BrushCopy did.
    src.Transparent = true;
    dst.Canvas.Draw(0, 0, src);
    EXPECT_EQ(dst.Canvas.Pixel(0, 0), clNavy);
    EXPECT_EQ(dst.Canvas.Pixel(1, 0), clRed);
}

// Doubling 2×2 to 4×4 turns each source pixel into a 2×2 block. So (1, 1) comes from source (0,
// 0), (2, 0) from (1, 0), (0, 3) from (0, 1) and (3, 3) from (1, 1).
TEST(Canvas, StretchDrawScalesByNearestNeighbour)
{
    TBitmap src(2, 2), dst(4, 4);
    src.Canvas.SetPixel(0, 0, clRed);
    src.Canvas.SetPixel(1, 0, clLime);
    src.Canvas.SetPixel(0, 1, clBlue);
    src.Canvas.SetPixel(1, 1, clBlack);
    dst.Canvas.StretchDraw(Rect(0, 0, 4, 4), src);
    EXPECT_EQ(dst.Canvas.Pixel(1, 1), clRed);
    EXPECT_EQ(dst.Canvas.Pixel(2, 0), clLime);
    EXPECT_EQ(dst.Canvas.Pixel(0, 3), clBlue);
    EXPECT_EQ(dst.Canvas.Pixel(3, 3), clBlack);
}

// Both rectangles reach past the 3×3 pictures on every side. The copy is clipped to the part
// inside both, so the whole red source lands corner to corner.
TEST(Canvas, CopyRectClipsToBothPictures)
{
    TBitmap src(3, 3), dst(3, 3);
    src.Canvas.Brush.Color = clRed;
    src.Canvas.FillRect(Rect(0, 0, 3, 3));
    dst.Canvas.CopyRect(Rect(-1, -1, 5, 5), src.Canvas, Rect(-1, -1, 5, 5));
    EXPECT_EQ(dst.Canvas.Pixel(0, 0), clRed);
    EXPECT_EQ(dst.Canvas.Pixel(2, 2), clRed);
}

// A pf24bit row stores three bytes per pixel in blue, green, red order, so pixel 1 occupies bytes
// 3 to 5. A device-format bitmap has no scan line (logic_error), and row 1 of a one-row bitmap is
// out_of_range.
TEST(Canvas, ScanLineIsBlueGreenRed)
{
    TBitmap b(2, 1, pf24bit);
    b.Canvas.SetPixel(1, 0, RGB(10, 20, 30));
    const uint8_t* row = b.ScanLine(0);
    EXPECT_EQ(row[3], 30);
    EXPECT_EQ(row[4], 20);
    EXPECT_EQ(row[5], 10);
    TBitmap device(2, 1);
    EXPECT_THROW(device.ScanLine(0), std::logic_error);
    EXPECT_THROW(b.ScanLine(1), std::out_of_range);
}

// A round trip pfDevice → pf24bit → pfDevice must keep an arbitrary RGB value exactly.
TEST(Canvas, PixelFormatChangeKeepsThePicture)
{
    TBitmap b(3, 3);
    b.Canvas.SetPixel(1, 2, RGB(1, 2, 3));
    b.SetPixelFormat(pf24bit);
    EXPECT_EQ(b.Canvas.Pixel(1, 2), RGB(1, 2, 3));
    b.SetPixelFormat(pfDevice);
    EXPECT_EQ(b.Canvas.Pixel(1, 2), RGB(1, 2, 3));
}

// Each column gets distinct channel values; the largest, at x = 8, is 25·8 + 3 = 203, still a
// valid byte. Both ToDisplayImage and drawing onto a device bitmap must reproduce them exactly.
TEST(Canvas, TwentyFourBitPicturesConvertExactlyForTheScreen)
{
    // Every width up to a few groups of four, so the tail is covered too.
    for (int w = 1; w <= 9; ++w) {
        TBitmap b(w, 2, pf24bit);
        for (int x = 0; x < w; ++x)
            b.Canvas.SetPixel(x, 1, RGB(10 * x + 1, 20 * x + 2, 25 * x + 3));
        const QImage shown = ToDisplayImage(b.Image());
        TBitmap device(w, 2);
        device.Canvas.Draw(0, 0, b);
        for (int x = 0; x < w; ++x) {
            EXPECT_EQ(shown.pixel(x, 1), qRgb(10 * x + 1, 20 * x + 2, 25 * x + 3)) << w << "," << x;
            EXPECT_EQ(device.Canvas.Pixel(x, 1), RGB(10 * x + 1, 20 * x + 2, 25 * x + 3)) << w << "," << x;
        }
    }
}

// Writes just outside the picture, at x = −1 and at x = 2 = width, are dropped rather than
// wrapping into a neighbouring row, so (0, 0) stays white. Reads outside return clNone.
TEST(Canvas, PixelsOutsideReadAsNoneAndIgnoreWrites)
{
    TBitmap b(2, 2);
    b.Canvas.SetPixel(-1, 0, clRed);
    b.Canvas.SetPixel(2, 0, clRed);
    EXPECT_EQ(b.Canvas.Pixel(-1, 0), clNone);
    EXPECT_EQ(b.Canvas.Pixel(0, 0), clWhite);
}

// Text goes onto a red background with a white brush, and only the text's box is counted. black
// counts ink, meaning any pixel neither red nor white. With bsClear no white appears; with bsSolid
// white fills over half the box. TextOut moves PenPos to x + text width on the same y.
TEST(Canvas, ClearBrushTextHasNoBox)
{
    for (bool clear : {true, false}) {
        TBitmap b(80, 40);
        b.Canvas.Brush.Color = clRed;
        b.Canvas.FillRect(Rect(0, 0, 80, 40));
        b.Canvas.Brush.Color = clWhite;
        b.Canvas.Brush.Style = clear ? bsClear : bsSolid;
        b.Canvas.Font.SetSize(12);
        b.Canvas.TextOut(2, 2, "i");
        const int w = b.Canvas.TextWidth("i"), h = b.Canvas.TextHeight("i");
        int white = 0, black = 0;
        for (int y = 2; y < 2 + h; ++y)
            for (int x = 2; x < 2 + w; ++x) {
                white += b.Canvas.Pixel(x, y) == clWhite;
                black += b.Canvas.Pixel(x, y) != clRed && b.Canvas.Pixel(x, y) != clWhite;
            }
        EXPECT_GT(black, 0);
        if (clear) {
            EXPECT_EQ(white, 0);
        } else {
            EXPECT_GT(white, w * h / 2);
        }
        EXPECT_EQ(b.Canvas.PenPos, Point(2 + w, 2));
    }
}

// SetSize converts points to pixels at 96 per 72: 9 → 12, and 41 → 54.67, rounded to 55. A
// negative SetHeight still reads back as the positive pixel height 21, which is also the QFont
// pixel size.
TEST(Canvas, FontPointsConvertAt96Dpi)
{
    TFont f;
    f.SetSize(9);
    EXPECT_EQ(f.Height(), 12);
    f.SetSize(41);
    EXPECT_EQ(f.Height(), 55);
    f.SetHeight(-21);
    EXPECT_EQ(f.Height(), 21);
    EXPECT_EQ(f.ToQFont().pixelSize(), 21);
    EXPECT_EQ(FontFamilyFor("Verdana"), "DejaVu Sans");
    EXPECT_EQ(FontFamilyFor("MS Sans Serif"), "Liberation Sans");
    EXPECT_EQ(FontFamilyFor("Times New Roman"), "Liberation Serif");
}

// Text drawn from (5, 55) with a quarter turn must rise toward the top of the bitmap while staying
// within a narrow band of columns.
TEST(Canvas, RotatedTextRunsUpwards)
{
    TBitmap b(60, 60);
    b.Canvas.Brush.Style = bsClear;
    b.Canvas.Font.SetSize(14);
    b.Canvas.Font.Orientation = 900; // a quarter turn counter-clockwise
    b.Canvas.TextOut(5, 55, "MMMM");
    int top = 60, right = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x)
            if (b.Canvas.Pixel(x, y) != clWhite) {
                top = std::min(top, y);
                right = std::max(right, x);
            }
    EXPECT_LT(top, 25);   // the text climbs from the baseline point
    EXPECT_LT(right, 30); // and stays narrow
}

// The square's edge at column 2 carries the black outline, the inside is filled red, and (14, 7),
// past the right edge, stays white.
TEST(Canvas, PolygonFillsItsInside)
{
    Board b;
    b.c.Brush.Color = clRed;
    b.c.Polygon({{2, 2}, {12, 2}, {12, 12}, {2, 12}});
    EXPECT_EQ(b.at(7, 7), clRed);
    EXPECT_EQ(b.at(2, 7), clBlack);
    EXPECT_EQ(b.at(14, 7), clWhite);
}

// Both control points sit at y = 0, so the curve arches above row 10. Both end points are drawn,
// while (10, 10) on the straight chord between them stays white.
TEST(Canvas, PolyBezierPassesThroughItsEnds)
{
    Board b;
    b.c.PolyBezier({{1, 10}, {5, 0}, {14, 0}, {18, 10}});
    EXPECT_EQ(b.at(1, 10), clBlack);
    EXPECT_EQ(b.at(18, 10), clBlack);
    EXPECT_EQ(b.at(10, 10), clWhite);
}

// OnChange fires once for each drawing call, here Rectangle and LineTo. MoveTo draws nothing and
// does not count.
TEST(Canvas, OnChangeIsToldOfDrawing)
{
    TBitmap b(4, 4);
    int changes = 0;
    b.Canvas.OnChange = [&] { ++changes; };
    b.Canvas.Rectangle(0, 0, 2, 2);
    b.Canvas.MoveTo(0, 0);
    b.Canvas.LineTo(3, 3);
    EXPECT_EQ(changes, 2);
}
