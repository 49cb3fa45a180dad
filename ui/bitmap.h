// Off-screen bitmaps: white when sized, in the display's format or 24-bit,
// each with its own canvas; loaded from the pictures built into the program.
#pragma once

#include "ui/canvas.h"
#include "ui/types.h"

#include <QImage>
#include <cstdint>
#include <string>

namespace ui {

enum TPixelFormat { pfDevice, pf24bit };

// How many device pixels a bitmap drawn for the screen has for each of its
// pixels along each axis: the screen's device pixel ratio, rounded up to a
// whole number (a picture made for a ratio of 1.5 is drawn at 2 and shown
// smoothly scaled down). Bitmaps in the display's format are drawn at this
// scale, with the same geometry in their own (logical) pixels as at 1;
// 24-bit bitmaps, which the doors work on row by row, and pictures without
// a double-resolution version stay at 1.
int DrawingScale();
// For tests: bitmaps made from now on are drawn at this scale.
void SetDrawingScale(int scale);

// An off-screen bitmap: white when sized, in the display's format (pfDevice)
// or 24-bit with rows reachable through ScanLine (blue, green, red bytes).
class TBitmap {
public:
    TBitmap();
    TBitmap(int width, int height, TPixelFormat format = pfDevice);
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    TCanvas Canvas;

    // The size in the bitmap's own (logical) pixels.
    int Width() const { return img_.width() / scale(); }
    int Height() const { return img_.height() / scale(); }
    // Device pixels per logical pixel along each axis.
    int Scale() const { return scale(); }
    // Draws at this scale from now on instead of the screen's; the picture
    // so far is gone (the bitmap is empty until sized again).
    void SetScale(int scale);
    void SetSize(int width, int height);
    void SetWidth(int width) { SetSize(width, Height()); }
    void SetHeight(int height) { SetSize(Width(), height); }

    TPixelFormat PixelFormat() const;
    void SetPixelFormat(TPixelFormat format);
    // A row of 3-byte pixels (blue, green, red); the bitmap must be 24-bit.
    uint8_t* ScanLine(int y);
    const uint8_t* ScanLine(int y) const;

    // Drawn with its transparent colour left out (the colour of the
    // bottom-left pixel unless TransparentColor is set).
    bool Transparent = false;
    TColor TransparentColor = clNone;
    TColor EffectiveTransparentColor() const;

    // Black and white only: converting turns white pixels white and all
    // others black.
    bool Monochrome() const { return monochrome_; }
    void SetMonochrome(bool mono);
    // Turns the bitmap into a mask: pixels of the colour become white, all
    // others black.
    void Mask(TColor transparent);

    // Copies picture, size and format of another bitmap.
    void Assign(const TBitmap& other);
    void Assign(const QImage& image);

    // Pictures built into the program: bitmaps by number, pictures by name,
    // at double resolution where the screen and the picture have one.
    void LoadFromResourceID(int id);
    void LoadFromResourceName(const std::string& name);

    // The pixels as they are, at the bitmap's scale (the image's device
    // pixel ratio says which).
    QImage& Image() { return img_; }
    const QImage& Image() const { return img_; }
    // The pixels at a finer scale k (a multiple of the bitmap's), each pixel
    // a block of device pixels; kept until the picture changes, so a small
    // picture drawn again and again onto a canvas at the screen's scale is
    // enlarged once. At any other k, the pixels as they are.
    const QImage& ImageAt(int k) const;

private:
    int scale() const { return scale_ > 0 ? scale_ : 1; }
    QImage img_;
    TPixelFormat format_ = pfDevice; // kept while the bitmap is empty
    int scale_ = 0;                  // 0 until the bitmap is first sized
    bool monochrome_ = false;
    mutable QImage enlarged_;         // ImageAt's last picture
    mutable qint64 enlargedFrom_ = 0; // the cache key of the pixels it shows
};

} // namespace ui
