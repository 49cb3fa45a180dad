// Colours, points, rectangles and rounding: the small value types every door
// speaks in, its rules and its dialog alike.
#pragma once

#include <cmath>
#include <cstdint>

namespace base {

// A colour is 24 bits with red in the low byte, green in the middle, blue high.
using TColor = uint32_t;

constexpr TColor RGB(int r, int g, int b)
{
    return TColor(r & 255) | (TColor(g & 255) << 8) | (TColor(b & 255) << 16);
}
constexpr int GetRValue(TColor c) { return int(c & 255); }
constexpr int GetGValue(TColor c) { return int((c >> 8) & 255); }
constexpr int GetBValue(TColor c) { return int((c >> 16) & 255); }

constexpr TColor clBlack = 0;
constexpr TColor clMaroon = 128;
constexpr TColor clGreen = 32768;
constexpr TColor clOlive = 32896;
constexpr TColor clNavy = 8388608;
constexpr TColor clPurple = 8388736;
constexpr TColor clTeal = 8421376;
constexpr TColor clGray = 8421504;
constexpr TColor clSilver = 12632256;
constexpr TColor clRed = 255;
constexpr TColor clLime = 65280;
constexpr TColor clYellow = 65535;
constexpr TColor clBlue = 16711680;
constexpr TColor clFuchsia = 16711935;
constexpr TColor clAqua = 16776960;
constexpr TColor clWhite = 16777215;
// The light grey of the doors' side and title panels (red, green, blue 240).
constexpr TColor clPanel = 15790320;
// System colours carry a flag in the high byte and are looked up in the
// program's palette when drawn (ColorToRGB in ui/fonts.h).
constexpr TColor clSystemFlag = 0x80000000u;
constexpr TColor clBtnFace = clSystemFlag | 15;
constexpr TColor clNone = 0x1FFFFFFFu;

struct TPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};
constexpr TPoint Point(int x, int y) { return {x, y}; }

// Right and bottom are exclusive.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    constexpr int Width() const { return Right - Left; }
    constexpr int Height() const { return Bottom - Top; }
    constexpr bool Contains(int x, int y) const
    {
        return x >= Left && x < Right && y >= Top && y < Bottom;
    }
    friend bool operator==(const TRect&, const TRect&) = default;
};
constexpr TRect Rect(int l, int t, int r, int b) { return {l, t, r, b}; }
constexpr TRect Bounds(int l, int t, int w, int h) { return {l, t, l + w, t + h}; }

// Real numbers round to the nearest integer, a half to the even neighbour.
inline int Round(double v) { return int(std::nearbyint(v)); }

// Integer division truncates towards zero in C++ as in the rules, so plain
// '/' and '%' are "div" and "mod". Floor division is spelled out where needed.
constexpr int FloorDiv(int a, int b)
{
    int q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

} // namespace base
