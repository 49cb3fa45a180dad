// Drawing at a finer scale: on a screen of device pixel ratio 2 every bitmap
// for the screen has 2 x 2 device pixels for each of its pixels. Shapes keep
// their geometry in the bitmap's own pixels; what lies on whole pixels comes
// out as the picture at scale 1 enlarged, curves and text at the device's
// resolution; reading a pixel reads what was drawn there.
#include "support/door_test.h"
#include "ui/graphics.h"

#include <QImage>
#include <functional>
#include <gtest/gtest.h>

using namespace ui;
using testing_support::DrawingScaleScope;

namespace {

// A drawing made at scale 1 and at scale 2, both in the display's format.
struct TwoScales {
    QImage one, two;
};

TwoScales drawBoth(const std::function<void(TCanvas&)>& draw, int width = 40, int height = 30)
{
    TwoScales out;
    for (int scale : {1, 2}) {
        const DrawingScaleScope drawn(scale);
        TBitmap b(width, height);
        EXPECT_EQ(b.Scale(), scale);
        EXPECT_EQ(b.Width(), width);
        EXPECT_EQ(b.Image().width(), width * scale);
        draw(b.Canvas);
        (scale == 1 ? out.one : out.two) = b.Image().convertToFormat(QImage::Format_RGB32);
    }
    return out;
}

QImage enlarged(const QImage& img)
{
    QImage big = img.scaled(img.width() * 2, img.height() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    big.setDevicePixelRatio(2);
    return big.convertToFormat(QImage::Format_RGB32);
}

} // namespace

TEST(ScaledCanvas, WholePixelShapesAreThePictureAtOneEnlarged)
{
    const std::pair<const char*, std::function<void(TCanvas&)>> cases[] = {
        {"rectangle", [](TCanvas& c) { c.Rectangle(3, 4, 20, 17); }},
        {"wide pen rectangle",
         [](TCanvas& c) {
             c.Pen.Width = 3;
             c.Brush.Color = clYellow;
             c.Rectangle(5, 5, 30, 25);
         }},
        {"clear pen",
         [](TCanvas& c) {
             c.Pen.Style = psClear;
             c.Brush.Color = clRed;
             c.Rectangle(2, 2, 12, 9);
         }},
        {"fill and frame",
         [](TCanvas& c) {
             c.Brush.Color = clNavy;
             c.FillRect(Rect(1, 1, 9, 7));
             c.Brush.Color = clRed;
             c.FrameRect(Rect(12, 3, 25, 20));
         }},
        {"lines across and down",
         [](TCanvas& c) {
             c.MoveTo(2, 3);
             c.LineTo(30, 3);
             c.LineTo(30, 25);
             c.MoveTo(4, 28);
             c.LineTo(4, 10);
         }},
        {"pixels", [](TCanvas& c) { c.SetPixel(7, 8, clGreen); }},
        {"flood fill",
         [](TCanvas& c) {
             c.Rectangle(4, 4, 24, 20);
             c.Brush.Color = clAqua;
             c.FloodFill(10, 10, clBlack, fsBorder);
         }},
    };
    for (const auto& [name, draw] : cases) {
        const TwoScales d = drawBoth(draw);
        EXPECT_EQ(d.two, enlarged(d.one)) << name;
    }
}

TEST(ScaledCanvas, ReadingAPixelReadsWhatWasDrawnThere)
{
    const DrawingScaleScope drawn(2);
    TBitmap b(30, 30);
    b.Canvas.Brush.Color = clRed;
    b.Canvas.Rectangle(5, 5, 15, 15);
    EXPECT_EQ(b.Canvas.Pixel(5, 10), clBlack) << "the outline";
    EXPECT_EQ(b.Canvas.Pixel(14, 10), clBlack);
    EXPECT_EQ(b.Canvas.Pixel(6, 10), clRed) << "the inside";
    EXPECT_EQ(b.Canvas.Pixel(15, 10), clWhite) << "the right edge is left out";
    EXPECT_EQ(b.Canvas.Pixel(30, 10), clNone) << "outside the bitmap";
}

TEST(ScaledCanvas, CurvesAreDrawnAtTheDevicesResolution)
{
    // An ellipse and a diagonal line keep their place and size, and their
    // edges are finer than whole pixels: some 2 x 2 blocks along them are
    // not of one colour.
    const TwoScales d = drawBoth([](TCanvas& c) {
        c.Brush.Color = clRed;
        c.Ellipse(3, 3, 27, 21);
        c.MoveTo(2, 28);
        c.LineTo(38, 2);
    });
    int mixed = 0, moved = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            const QRgb a = d.two.pixel(2 * x, 2 * y), b = d.two.pixel(2 * x + 1, 2 * y),
                       c = d.two.pixel(2 * x, 2 * y + 1), e = d.two.pixel(2 * x + 1, 2 * y + 1);
            mixed += !(a == b && a == c && a == e);
            // Away from the edges both scales agree.
            moved += a == b && a == c && a == e && a != d.one.pixel(x, y);
        }
    EXPECT_GT(mixed, 40);
    EXPECT_LT(moved, 8);
}

TEST(ScaledCanvas, PicturesOfEitherScaleLandOnTheSamePixels)
{
    // A picture of 1 or 2 device pixels a pixel, drawn or stretched onto a
    // bitmap of either scale, covers the same of its pixels.
    for (int from : {1, 2})
        for (int onto : {1, 2}) {
            TBitmap picture;
            {
                const DrawingScaleScope drawn(from);
                picture.SetSize(6, 4);
                picture.Canvas.Brush.Color = clBlue;
                picture.Canvas.FillRect(Rect(0, 0, 3, 4));
            }
            const DrawingScaleScope drawn(onto);
            TBitmap b(20, 20);
            b.Canvas.Draw(2, 3, picture);
            b.Canvas.StretchDraw(Rect(10, 10, 22, 18), picture);
            for (const auto& [x, y, colour] : {std::tuple{2, 3, clBlue}, {4, 6, clBlue}, {5, 3, clWhite}, {7, 6, clWhite},
                                               {8, 3, clWhite}, {10, 10, clBlue}, {15, 17, clBlue}, {16, 10, clWhite}})
                EXPECT_EQ(b.Canvas.Pixel(x, y), colour) << from << " onto " << onto << " at " << x << "," << y;
        }
}

TEST(ScaledCanvas, TextKeepsItsMeasuresAndIsDrawnFinely)
{
    int widths[2] = {0, 0};
    const TwoScales d = drawBoth([&](TCanvas& c) {
        c.Font.Name = "Verdana";
        c.Font.SetHeight(13);
        widths[c.Image().devicePixelRatio() > 1] = c.TextWidth("Zürich 42");
        c.TextOut(2, 2, "Zürich 42");
    });
    EXPECT_EQ(widths[0], widths[1]) << "text measures the same at any scale";
    int inked = 0, uniform = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) {
            const QRgb a = d.two.pixel(2 * x, 2 * y);
            const bool one = a == d.two.pixel(2 * x + 1, 2 * y) && a == d.two.pixel(2 * x, 2 * y + 1) &&
                             a == d.two.pixel(2 * x + 1, 2 * y + 1);
            if (one && a == qRgb(255, 255, 255))
                continue;
            ++inked;
            uniform += one;
        }
    EXPECT_GT(inked, 30);
    EXPECT_LT(uniform, inked / 2);
}

TEST(ScaledCanvas, A24BitBitmapStaysAtOnePixelAPixel)
{
    const DrawingScaleScope drawn(2);
    TBitmap rows(10, 5, pf24bit);
    EXPECT_EQ(rows.Scale(), 1);
    EXPECT_EQ(rows.Image().width(), 10);
    // A drawing for the screen turned 24-bit keeps each pixel's colour.
    TBitmap drawing(10, 5);
    drawing.Canvas.Brush.Color = clRed;
    drawing.Canvas.FillRect(Rect(3, 0, 10, 5));
    drawing.SetPixelFormat(pf24bit);
    EXPECT_EQ(drawing.Scale(), 1);
    EXPECT_EQ(drawing.Width(), 10);
    EXPECT_EQ(drawing.Canvas.Pixel(2, 2), clWhite);
    EXPECT_EQ(drawing.Canvas.Pixel(3, 2), clRed);
}

TEST(ScaledCanvas, APictureDrawnAgainAfterItChangedShowsTheChange)
{
    // A picture at 1 is enlarged for a canvas at 2 once and kept; a change
    // to the picture, through its canvas or its rows, must show in the next
    // drawing.
    const std::pair<const char*, std::function<void(TBitmap&)>> changes[] = {
        {"through its canvas",
         [](TBitmap& p) {
             p.Canvas.Brush.Color = clRed;
             p.Canvas.FillRect(Rect(0, 0, 4, 4));
         }},
        {"through its rows",
         [](TBitmap& p) {
             p.SetPixelFormat(pf24bit);
             for (int y = 0; y < 4; ++y)
                 for (int x = 0; x < 4; ++x) {
                     uint8_t* px = p.ScanLine(y) + 3 * x;
                     px[0] = 0, px[1] = 0, px[2] = 255;
                 }
         }},
    };
    for (const auto& [how, change] : changes) {
        TBitmap picture;
        {
            const DrawingScaleScope drawn(1);
            picture.SetSize(4, 4);
        }
        const DrawingScaleScope drawn(2);
        TBitmap b(10, 10);
        b.Canvas.Draw(3, 3, picture);
        EXPECT_EQ(b.Canvas.Pixel(4, 4), clWhite) << how;
        change(picture);
        b.Canvas.Draw(3, 3, picture);
        EXPECT_EQ(b.Canvas.Pixel(4, 4), clRed) << how;
        EXPECT_EQ(b.Image().pixel(2 * 6 + 1, 2 * 6 + 1), qRgb(255, 0, 0)) << how << ": every device pixel of the block";
    }
}

TEST(ScaledCanvas, APictureThatCoversTheCanvasIsCopiedNotTied)
{
    // Drawn over the whole of a canvas, a larger picture lends the canvas its
    // pixels; drawing on either afterwards, first the one or first the
    // other, leaves the other as it was.
    for (int scale : {1, 2})
        for (bool canvasFirst : {true, false}) {
            const DrawingScaleScope drawn(scale);
            TBitmap picture(12, 16), box(10, 10);
            picture.Canvas.Brush.Color = clBlue;
            picture.Canvas.FillRect(Rect(0, 5, 12, 6));
            box.Canvas.Draw(-1, -3, picture);
            EXPECT_EQ(box.Canvas.Pixel(0, 2), clBlue) << scale;
            EXPECT_EQ(box.Canvas.Pixel(9, 3), clWhite) << scale;

            auto paint = [](TBitmap& b, TColor colour) {
                b.Canvas.Brush.Color = colour;
                b.Canvas.FillRect(Rect(0, 0, b.Width(), b.Height()));
            };
            if (canvasFirst) {
                paint(box, clGreen);
                EXPECT_EQ(picture.Canvas.Pixel(1, 5), clBlue) << scale << ": the picture keeps its own";
                EXPECT_EQ(picture.Canvas.Pixel(5, 4), clWhite) << scale;
            } else {
                paint(picture, clRed);
                EXPECT_EQ(box.Canvas.Pixel(0, 2), clBlue) << scale << ": the canvas keeps what was drawn";
                EXPECT_EQ(box.Canvas.Pixel(5, 5), clWhite) << scale;
            }
        }
}

TEST(ScaledCanvas, LargeTextKeepsItsPlaceAndColour)
{
    // Large glyphs at a finer scale are rendered once and kept: the same
    // digit drawn in two colours shows both, where it shows at scale 1.
    auto inkBox = [](const QImage& img, int scale, QRgb colour) {
        QRect box;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) == colour)
                    box |= QRect(x / scale, y / scale, 1, 1);
        return box;
    };
    const TwoScales d = drawBoth(
        [](TCanvas& c) {
            c.Font.Name = "Verdana";
            c.Font.SetHeight(48);
            c.Brush.Style = bsClear;
            c.Font.Color = clRed;
            c.TextOut(4, 2, "8");
            c.Font.Color = clBlue;
            c.TextOut(44, 2, "8");
            c.TextOut(84, 2, "8");
        },
        130, 60);
    for (QRgb colour : {qRgb(255, 0, 0), qRgb(0, 0, 255)}) {
        const QRect one = inkBox(d.one, 1, colour), two = inkBox(d.two, 2, colour);
        ASSERT_FALSE(two.isEmpty());
        EXPECT_LE(std::abs(one.left() - two.left()), 1);
        EXPECT_LE(std::abs(one.top() - two.top()), 1);
        EXPECT_LE(std::abs(one.right() - two.right()), 1);
        EXPECT_LE(std::abs(one.bottom() - two.bottom()), 1);
    }
    EXPECT_LT(inkBox(d.two, 2, qRgb(255, 0, 0)).right(), 44);
    EXPECT_GT(inkBox(d.two, 2, qRgb(0, 0, 255)).right(), 84);
}
