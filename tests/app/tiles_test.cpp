/*
 * Checks the colour helpers and tile drawing of app: conversion between TColor and hue, saturation
 * and lightness (0 to 255, with hue in degrees), the screen blend of one 24-bit bitmap onto
 * another, the grid of tile places, and DrawDoorTile, which takes a frame from a strip, tints it
 * and blends it into the calendar bitmap at a place. The door tile tests set the random seed
 * first, because the tint comes from the generator.
 */
#include "app/tiles.h"
#include "base/random.h"

#include <gtest/gtest.h>

using namespace app;
using namespace ui;

TEST(Hsl, ColorToHslCases)
{
    // Each case pairs a colour with the hue, saturation and lightness expected for it; Hsl needs
    // == for EXPECT_EQ.
    struct Case {
        TColor colour;
        Hsl hsl;
    } cases[] = {
        {15780518, {211, 181, 203}}, // the sky blue of the tiles
        {clWhite, {0, 0, 255}},
        {clBlack, {0, 0, 0}},
        {clRed, {0, 255, 128}},
        {clLime, {120, 255, 128}},
        {clBlue, {240, 255, 128}},
        {clFuchsia, {300, 255, 128}},
        {clGray, {0, 0, 128}},
    };
    // The colour is streamed on failure so the failing case can be told apart.
    for (const Case& c : cases)
        EXPECT_EQ(ColorToHsl(c.colour), c.hsl) << c.colour;
}

TEST(Hsl, HslToColorCases)
{
    struct Case {
        int h, s, l;
        TColor colour;
    } cases[] = {
        // Lightness 128 is a hair above one half: the pure hues keep a trace
        // of the other two channels.
        {0, 255, 128, RGB(255, 1, 1)},      {120, 255, 128, RGB(1, 255, 1)},   {240, 255, 128, RGB(1, 1, 255)},
        {360, 255, 128, RGB(255, 1, 1)},    {0, 300, 128, RGB(255, 1, 1)},     {77, 0, 200, RGB(200, 200, 200)},
        {77, 120, -5, clBlack},             {77, 120, 300, clWhite},           {211, 181, 203, RGB(166, 202, 240)},
        {30, 200, 100, RGB(178, 100, 22)},
    };
    // The 360 and saturation 300 cases give the same colour as hue 0 at full saturation, which the
    // clamping test below checks for many hues.
    for (const Case& c : cases)
        EXPECT_EQ(HslToColor(c.h, c.s, c.l), c.colour) << c.h << "," << c.s << "," << c.l;
}

TEST(Hsl, ZeroSaturationIsTheGreyOfTheLightnessWhateverTheHue)
{
    // Every lightness from 0 to 255, with hues inside, at the end of and beyond one turn; ASSERT
    // stops at the first grey that differs.
    for (int l = 0; l <= 255; ++l)
        for (int h : {0, 90, 359, 720})
            ASSERT_EQ(HslToColor(h, 0, l), RGB(l, l, l));
}

TEST(Hsl, OutOfRangeSaturationAndLightnessAreClamped)
{
    for (int h = 0; h < 360; h += 17) {
        // Saturation above 255 acts as 255 and lightness below 0 as 0, at hues 0, 17, 34 and so on
        // up to 357.
        EXPECT_EQ(HslToColor(h, 300, 100), HslToColor(h, 255, 100));
        EXPECT_EQ(HslToColor(h, 100, -5), HslToColor(h, 100, 0));
    }
    // The hue is not clamped; a full turn of 360 is the same as 0.
    for (int l = 0; l <= 255; l += 15)
        EXPECT_EQ(HslToColor(360, 200, l), HslToColor(0, 200, l));
}

namespace {
// Fills the whole bitmap with one colour through its canvas brush and returns the same bitmap, so
// the calls nest as arguments of ScreenBlend.
TBitmap& filled(TBitmap& b, TColor c)
{
    b.Canvas.Brush.Color = c;
    b.Canvas.FillRect(Rect(0, 0, b.Width(), b.Height()));
    return b;
}
} // namespace

TEST(ScreenBlend, Cases)
{
    // Screen keeps white and, over black, leaves the other colour; per channel it is 255 -
    // round((255 - dst)(255 - src) / 255): 128 with 128 gives 255 - round(127·127/255) = 255 - 63
    // = 192, and red 100 with 50 gives 255 - round(155·205/255) = 255 - 125 = 130.
    struct Case {
        TColor dst, src, result;
    } cases[] = {
        {clWhite, RGB(10, 80, 200), clWhite},
        {RGB(10, 80, 200), clWhite, clWhite},
        {clBlack, RGB(10, 80, 200), RGB(10, 80, 200)},
        {RGB(10, 80, 200), clBlack, RGB(10, 80, 200)},
        {RGB(128, 128, 128), RGB(128, 128, 128), RGB(192, 192, 192)},
        {RGB(100, 0, 255), RGB(50, 0, 0), RGB(130, 0, 255)},
    };
    for (const Case& c : cases) {
        // Both bitmaps are 3 by 2, the same size, so the blend runs; (2, 1) is the last pixel,
        // showing the whole area is covered.
        TBitmap d(3, 2, pf24bit), s(3, 2, pf24bit);
        ScreenBlend(filled(d, c.dst), filled(s, c.src));
        EXPECT_EQ(d.Canvas.Pixel(2, 1), c.result) << c.dst << " " << c.src;
    }
}

TEST(ScreenBlend, EveryPairOfBytesFollowsTheFormula)
{
    TBitmap d(256, 256, pf24bit), s(256, 256, pf24bit);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            // Only the first byte of each pixel is set: destination byte x and source byte y, so
            // the 256 by 256 area holds every pair of byte values.
            d.ScanLine(y)[3 * x] = uint8_t(x);
            s.ScanLine(y)[3 * x] = uint8_t(y);
        }
    ScreenBlend(d, s);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            ASSERT_EQ(d.ScanLine(y)[3 * x], 255 - Round((255 - y) * ((255 - x) / 255.0))) << x << "," << y;
}

TEST(ScreenBlend, DifferentSizesLeaveTheDestinationUnchangedBut24Bit)
{
    // The heights differ, 3 against 4, and both start in device format.
    TBitmap d(3, 3, pfDevice), s(3, 4, pfDevice);
    filled(d, RGB(1, 2, 3));
    filled(s, clBlack);
    ScreenBlend(d, s);
    // Even when the sizes differ and nothing is blended, both bitmaps come out in 24-bit format.
    EXPECT_EQ(d.PixelFormat(), pf24bit);
    EXPECT_EQ(s.PixelFormat(), pf24bit);
    EXPECT_EQ(d.Canvas.Pixel(1, 1), RGB(1, 2, 3));
}

TEST(DoorTile, PlacesFollowTheGrid)
{
    // Places step 148 pixels across and 156 down from (20, 20), six to a row: place 5 is at x 20 +
    // 5·148 = 760, place 6 starts the second row at y 176, and place 23 ends the fourth row at y
    // 20 + 3·156 = 488.
    EXPECT_EQ(TilePlace(0), Point(20, 20));
    EXPECT_EQ(TilePlace(5), Point(760, 20));
    EXPECT_EQ(TilePlace(6), Point(20, 176));
    EXPECT_EQ(TilePlace(23), Point(760, 488));
}

TEST(DoorTile, TintsTheDarkPartsOfItsFrameAndKeepsWhiteWhite)
{
    TBitmap calendar(922, 651, pf24bit);
    TileWork work(calendar);
    // Frame 1 is taken as strip x 140 to 279, so the black fill below covers its left half, x 140
    // to 209.
    work.strip.SetSize(280, 140);
    work.strip.SetPixelFormat(pf24bit);
    // Frame 1: black left half, white right half.
    work.strip.Canvas.Brush.Color = clBlack;
    work.strip.Canvas.FillRect(Rect(140, 0, 210, 140));
    SetRandSeed(99);
    DrawDoorTile(work, 1, 7);
    const TPoint at = TilePlace(7);
    // Tile x 100 is strip x 240, which stays white; tile x 69 is strip x 209, the last black
    // column, and comes out tinted.
    EXPECT_EQ(calendar.Canvas.Pixel(at.X + 100, at.Y + 70), clWhite);
    const TColor centre = calendar.Canvas.Pixel(at.X + 69, at.Y + 70);
    EXPECT_NE(centre, clWhite);
    EXPECT_NE(centre, clBlack);
    // Nothing outside the tile is touched.
    EXPECT_EQ(calendar.Canvas.Pixel(at.X - 1, at.Y + 70), clWhite);
    EXPECT_EQ(calendar.Canvas.Pixel(at.X + 70, at.Y + 140), clWhite);
}

TEST(DoorTile, ColoursOfOneSeed)
{
    // Over a black star frame the screen blend shows the tint itself: the
    // background in the corner, the rings towards the centre. The last ring
    // of this seed has radius 1; without a pen its ellipse fills only the
    // pixel (69, 69), so the centre keeps the ring of radius 5.
    TBitmap calendar(922, 651, pf24bit);
    TileWork work(calendar);
    work.strip.SetSize(140, 140);
    work.strip.SetPixelFormat(pf24bit);
    work.strip.Canvas.Brush.Color = clBlack;
    work.strip.Canvas.FillRect(Rect(0, 0, 140, 140));
    // The expected colours depend on this seed and on the draws DrawDoorTile takes from it.
    SetRandSeed(4242);
    DrawDoorTile(work, 0, 0);
    const TPoint at = TilePlace(0);
    EXPECT_EQ(calendar.Canvas.Pixel(at.X, at.Y), RGB(129, 155, 239));
    EXPECT_EQ(calendar.Canvas.Pixel(at.X + 70, at.Y + 70), RGB(9, 17, 141));
    EXPECT_EQ(calendar.Canvas.Pixel(at.X + 69, at.Y + 69), RGB(7, 13, 129));
}
