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

// An off-screen bitmap: white when sized, in the display's format (pfDevice)
// or 24-bit with rows reachable through ScanLine (blue, green, red bytes).
class TBitmap {
public:
    TBitmap();
    TBitmap(int width, int height, TPixelFormat format = pfDevice);
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    TCanvas Canvas;

    int Width() const { return img_.width(); }
    int Height() const { return img_.height(); }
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

    // Pictures built into the program: bitmaps by number, pictures by name.
    void LoadFromResourceID(int id);
    void LoadFromResourceName(const std::string& name);

    QImage& Image() { return img_; }
    const QImage& Image() const { return img_; }

private:
    QImage img_;
    TPixelFormat format_ = pfDevice; // kept while the bitmap is empty
    bool monochrome_ = false;
};

} // namespace ui
