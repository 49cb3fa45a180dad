/*
 * Paints the door tiles and supplies the colour helpers they use. HSL values are whole numbers,
 * 0..360 for hue and 0..255 for saturation and lightness. ColorToHsl and HslToColor convert
 * between these and a colour, and HslFractionsToColor does the work on fractions of 1.
 * DrawDoorTile copies one strip frame into the work tile and paints a stack of shrinking coloured
 * discs on the colour bitmap. It then screen-blends the discs over the frame and draws the result
 * onto the calendar picture.
 */
#include "app/tiles.h"

#include "base/random.h"

#include <algorithm>

using namespace ui;

namespace app {

namespace {
// The larger (smaller) of two values: the first if strictly larger (smaller).
double maxOf(double a, double b) { return a > b ? a : b; }
double minOf(double a, double b) { return a < b ? a : b; }
} // namespace

Hsl ColorToHsl(TColor colour)
{
    const double r = GetRValue(colour) / 255.0, g = GetGValue(colour) / 255.0, b = GetBValue(colour) / 255.0;
    const double mx = maxOf(maxOf(r, g), b), mn = minOf(minOf(r, g), b);
    const double l = (mx + mn) / 2;
    double h = 0, s = 0;
    if (mx != mn) {
        const double d = mx - mn;
        s = l < 0.5 ? d / (mx + mn) : d / (2 - mx - mn);
        // Hue is counted in sixths of the circle from the largest channel. Pure green gives 2, so
        // 1/3, hue 120. Magenta gives -1, and -1/6 wraps to 5/6, hue 300.
        if (r == mx)
            h = (g - b) / d;
        else if (g == mx)
            h = (b - r) / d + 2;
        else
            h = (r - g) / d + 4;
        h /= 6;
        if (h < 0)
            h += 1;
    }
    return {Round(HueRange * h), Round(SaturationRange * s), Round(LightnessRange * l)};
}

TColor HslToColor(int hue, int saturation, int lightness)
{
    saturation = std::clamp(saturation, 0, SaturationRange);
    lightness = std::clamp(lightness, 0, LightnessRange);
    return HslFractionsToColor(double(hue) / HueRange, double(saturation) / SaturationRange,
                               double(lightness) / LightnessRange);
}

TColor HslFractionsToColor(double h, double s, double l)
{
    if (s == 0) {
        const int v = Round(255 * l);
        return RGB(v, v, v);
    }
    // With s = 1 and l = 0.5, m2 = 1 and m1 = 0, so h = 0 gives red 255, green 0, blue 0.
    const double m2 = l <= 0.5 ? l * (1 + s) : l + s - l * s;
    const double m1 = 2 * l - m2;
    auto channel = [&](double x) {
        if (x < 0)
            x += 1;
        else if (x > 1)
            x -= 1;
        double v;
        if (6 * x < 1)
            v = m1 + (m2 - m1) * x * 6;
        else if (2 * x < 1)
            v = m2;
        else if (3 * x < 2)
            v = m1 + (m2 - m1) * (2.0 / 3 - x) * 6;
        else
            v = m1;
        return Round(255 * v);
    };
    return RGB(channel(h + 1.0 / 3), channel(h), channel(h - 1.0 / 3));
}

void ScreenBlend(TBitmap& destination, TBitmap& source)
{
    destination.SetPixelFormat(pf24bit);
    source.SetPixelFormat(pf24bit);
    if (destination.Width() != source.Width() || destination.Height() != source.Height())
        return;
    // 255 - round((255 - s) * ((255 - d) / 255)) for every byte. The product
    // p over 255 is never exactly a half, so the rounding is (p + 127) div 255,
    // done in 16 bits as (x + (x >> 8) + 1) >> 8, exact for x < 65535.
    const int bytes = destination.Width() * 3;
    for (int y = 0; y < destination.Height(); ++y) {
        uint8_t* d = destination.ScanLine(y);
        const uint8_t* s = source.ScanLine(y);
        for (int x = 0; x < bytes; ++x) {
            // The value is at most 255 * 255 + 127 = 65152, so it fits in 16 bits. For s = d =
            // 128, v = 16256, the rounding gives 63 and the result is 192.
            const uint16_t v = uint16_t(uint16_t(255 - s[x]) * uint16_t(255 - d[x]) + 127);
            d[x] = uint8_t(255 - ((v + (v >> 8) + 1) >> 8));
        }
    }
}

TileWork::TileWork(TBitmap& calendarPicture)
    : strip(0, 0, pf24bit), tile(TileSize, TileSize, pf24bit), colour(TileSize, TileSize, pf24bit),
      calendar(calendarPicture)
{
}

TPoint TilePlace(int i) { return {(i % 6) * 148 + 20, (i / 6) * 156 + 20}; }

void DrawDoorTile(TileWork& work, int k, int i)
{
    work.tile.Canvas.CopyRect(Rect(0, 0, TileSize, TileSize), work.strip.Canvas,
                              Bounds(TileSize * k, 0, TileSize, TileSize));

    auto [hue, sat, lum] = ColorToHsl(15780518); // sky blue: 211, 181, 203
    // Random(1) is always 0 but still takes a draw, so the count of draws stays the same. The &
    // 255 folds the value into 0..255.
    hue = (hue - Random(1) + 15) % 360;
    sat = (sat - Random(10) + 20) & 255;
    lum = (lum - Random(30)) & 255;

    TCanvas& c = work.colour.Canvas;
    c.Pen.Style = psClear;
    c.Brush.Style = bsSolid;
    c.Brush.Color = HslToColor(hue, sat, lum);
    c.FillRect(Rect(0, 0, TileSize, TileSize));

    int r = 70;
    do {
        hue = (hue - Random(1) + 1) % 360;
        sat = (sat - Random(5) + 5) & 255;
        lum = (lum - Random(30) + 5) & 255;
        c.Brush.Color = HslToColor(hue, sat, lum);
        c.Ellipse(70 - r, 70 - r, 70 + r, 70 + r);
        // The radius drops by 4 to 8 each pass, so 9 to 18 discs are painted. Each smaller disc
        // goes over the last, around the tile centre (70, 70).
        r -= Random(5) + 4;
    } while (r > 0);

    ScreenBlend(work.tile, work.colour);
    const TPoint at = TilePlace(i);
    work.calendar.Canvas.Draw(at.X, at.Y, work.tile);
}

} // namespace app
