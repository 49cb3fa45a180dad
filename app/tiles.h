// The door tiles: a star of the star strip, tinted by rings of colour that
// drift in hue, saturation and lightness, and the colour helpers they need.
#pragma once

#include "ui/graphics.h"

namespace app {

constexpr int HueRange = 360;
constexpr int SaturationRange = 255;
constexpr int LightnessRange = 255;

struct Hsl {
    int hue = 0;
    int saturation = 0;
    int lightness = 0;
    friend bool operator==(const Hsl&, const Hsl&) = default;
};

Hsl ColorToHsl(ui::TColor colour);
ui::TColor HslToColor(int hue, int saturation, int lightness);
ui::TColor HslFractionsToColor(double h, double s, double l);

// Screen blend of two 24-bit bitmaps of the same size into the destination:
// white in either gives white, black in one gives the other.
void ScreenBlend(ui::TBitmap& destination, ui::TBitmap& source);

// The three work bitmaps of the tile painting and the calendar picture they
// paint onto.
struct TileWork {
    ui::TBitmap strip;  // the star strip, 24 frames of 140 x 140
    ui::TBitmap tile;   // 140 x 140
    ui::TBitmap colour; // 140 x 140
    ui::TBitmap& calendar;
    explicit TileWork(ui::TBitmap& calendarPicture);
};

constexpr int TileSize = 140;
// The top left corner of the tile at grid place i (0..23).
ui::TPoint TilePlace(int i);

// Paints the tile of star-strip frame k at grid place i.
void DrawDoorTile(TileWork& work, int k, int i);

} // namespace app
