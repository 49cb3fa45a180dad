/*
 * Keeps a bitmap's pixels in one QImage whose device pixel ratio is the bitmap's scale, with sizes
 * given in logical pixels and the image scale times as large along each axis. While the image is
 * empty, format_ and scale_ are settled lazily, and the first SetSize makes the image at the scale
 * of the format. SetSize, SetPixelFormat, SetScale and both Assigns replace the image, while the
 * canvas draws straight into img_. ImageAt keeps an enlarged copy tied to the image's cache key,
 * so that any write to the pixels makes a new copy on the next call.
 */
#include "ui/bitmap.h"

#include "ui/pictures.h"
#include "ui/pixels.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace ui {

using namespace pixels;

namespace {
QImage::Format qtFormat(TPixelFormat f)
{
    // Only pf24bit maps to the three-byte layout; any other format is drawn as RGB32.
    return f == pf24bit ? QImage::Format_BGR888 : QImage::Format_RGB32;
}

int g_drawingScale = 0; // 0 until first asked for
} // namespace

int DrawingScale()
{
    if (g_drawingScale == 0) {
        double ratio = 1;
        if (qGuiApp && QGuiApplication::primaryScreen())
            ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
        // Ratio 1.5 gives ceil(1.49) = 2 and ratio 2.0 gives ceil(1.99) = 2, but 1.005 gives
        // ceil(0.995) = 1, so a ratio barely above a whole number is not rounded up; the result is
        // held to 1..3.
        g_drawingScale = std::clamp(int(std::ceil(ratio - 0.01)), 1, 3);
    }
    return g_drawingScale;
}

void SetDrawingScale(int scale) { g_drawingScale = std::clamp(scale, 1, 3); }

TBitmap::TBitmap() : Canvas(&img_) {}

TBitmap::TBitmap(int width, int height, TPixelFormat format) : Canvas(&img_), format_(format)
{
    scale_ = format == pf24bit ? 1 : DrawingScale();
    img_ = QImage(std::max(width, 0) * scale_, std::max(height, 0) * scale_, qtFormat(format));
    img_.setDevicePixelRatio(scale_);
    img_.fill(Qt::white);
}

void TBitmap::SetSize(int width, int height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    // After SetPixelFormat empties the scale, it is chosen here from format_ before any device
    // size is worked out.
    if (scale_ == 0)
        scale_ = format_ == pf24bit ? 1 : DrawingScale();
    // When nothing is drawn yet, the image is made even at an unchanged size.
    if (width == Width() && height == Height() && !img_.isNull())
        return;
    // An existing picture keeps its own Qt format, which may differ from format_.
    const QImage::Format f = img_.isNull() ? qtFormat(format_) : img_.format();
    QImage next(width * scale_, height * scale_, f);
    next.setDevicePixelRatio(scale_);
    next.fill(Qt::white);
    // The old picture stays in the top left corner.
    const int rows = std::min(next.height(), img_.height());
    // On an empty old image no rows are copied; otherwise both images share one format, so the
    // overlap's byte count holds for both.
    const size_t bytes = size_t(std::min(next.width(), img_.width())) * (is24(next) ? 3 : 4);
    for (int y = 0; y < rows; ++y)
        std::memcpy(next.scanLine(y), img_.constScanLine(y), bytes);
    img_ = std::move(next);
}

void TBitmap::SetScale(int scale)
{
    img_ = QImage();
    scale_ = std::clamp(scale, 1, 3);
}

TPixelFormat TBitmap::PixelFormat() const
{
    return img_.isNull() ? format_ : is24(img_) ? pf24bit : pfDevice;
}

void TBitmap::SetPixelFormat(TPixelFormat format)
{
    format_ = format;
    if (img_.isNull()) {
        // Sized later, at the scale of its format.
        scale_ = 0;
        return;
    }
    if (img_.format() == qtFormat(format))
        return;
    if (format == pfDevice) {
        img_ = ToDisplayImage(img_);
        return;
    }
    // A 24-bit bitmap has one pixel for each of its pixels: a drawing made
    // at a higher scale keeps the pixel at the centre of each block.
    const int k = scale(), w = Width(), h = Height();
    QImage next(w, h, QImage::Format_BGR888);
    for (int y = 0; y < h; ++y) {
        const QRgb* s = reinterpret_cast<const QRgb*>(img_.constScanLine(y * k + k / 2));
        uint8_t* d = next.scanLine(y);
        for (int x = 0; x < w; ++x, d += 3) {
            const QRgb p = s[x * k + k / 2];
            d[0] = uint8_t(qBlue(p));
            d[1] = uint8_t(qGreen(p));
            d[2] = uint8_t(qRed(p));
        }
    }
    img_ = std::move(next);
    scale_ = 1;
}

uint8_t* TBitmap::ScanLine(int y)
{
    if (!is24(img_))
        throw std::logic_error("ScanLine needs a 24-bit bitmap");
    if (y < 0 || y >= img_.height())
        throw std::out_of_range("ScanLine: row out of range");
    return img_.scanLine(y);
}

const uint8_t* TBitmap::ScanLine(int y) const
{
    if (!is24(img_))
        throw std::logic_error("ScanLine needs a 24-bit bitmap");
    if (y < 0 || y >= img_.height())
        throw std::out_of_range("ScanLine: row out of range");
    return img_.constScanLine(y);
}

TColor TBitmap::EffectiveTransparentColor() const
{
    // Without a set colour, the bottom-left pixel is read from the last device row, first device
    // column.
    if (TransparentColor != clNone)
        return ColorToRGB(TransparentColor);
    if (img_.isNull() || img_.height() == 0 || img_.width() == 0)
        return clNone;
    return getPx(img_, 0, img_.height() - 1);
}

void TBitmap::SetMonochrome(bool mono)
{
    // Turning the flag off leaves the pixels black and white.
    if (mono && !monochrome_) {
        const int w = img_.width(), h = img_.height();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                setPx(img_, x, y, getPx(img_, x, y) == clWhite ? clWhite : clBlack);
    }
    monochrome_ = mono;
}

void TBitmap::Mask(TColor transparent)
{
    transparent = ColorToRGB(transparent);
    const int w = img_.width(), h = img_.height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            setPx(img_, x, y, getPx(img_, x, y) == transparent ? clWhite : clBlack);
    // Every device pixel is compared, so a mask keeps the bitmap's scale.
    monochrome_ = true;
}

void TBitmap::Assign(const TBitmap& other)
{
    img_ = other.img_;
    format_ = other.format_;
    scale_ = other.scale_;
    monochrome_ = other.monochrome_;
    Transparent = other.Transparent;
    TransparentColor = other.TransparentColor;
}

void TBitmap::Assign(const QImage& image)
{
    // Any other format is converted to RGB32, so the image only ever has one of the two layouts
    // read byte by byte here and in the canvas.
    if (image.format() == QImage::Format_BGR888 || image.format() == QImage::Format_RGB32)
        img_ = image;
    else
        img_ = image.convertToFormat(QImage::Format_RGB32);
    // The picture's own ratio says its scale (2 for a double-resolution one).
    scale_ = std::max(1, int(image.devicePixelRatio() + 0.5));
    img_.setDevicePixelRatio(scale_);
    format_ = is24(img_) ? pf24bit : pfDevice;
    monochrome_ = false;
}

const QImage& TBitmap::ImageAt(int k) const
{
    // At scale 2 and k = 4, f = 2 and each device pixel becomes a 2 by 2 block; at k = 3, k is no
    // multiple of 2 and at k = 2, f = 1, so both return the image unchanged.
    const int f = k / scale();
    if (img_.isNull() || f <= 1 || k % scale() != 0)
        return img_;
    // The cache key changes whenever the pixels may have been written to.
    if (!enlarged_.isNull() && enlargedFrom_ == img_.cacheKey() && int(enlarged_.devicePixelRatio()) == k)
        return enlarged_;
    const int bpp = is24(img_) ? 3 : 4, w = img_.width();
    QImage big(w * f, img_.height() * f, img_.format());
    big.setDevicePixelRatio(k);
    for (int y = 0; y < img_.height(); ++y) {
        const uint8_t* s = img_.constScanLine(y);
        uint8_t* d = big.scanLine(y * f);
        for (int x = 0; x < w; ++x)
            for (int i = 0; i < f; ++i, d += bpp)
                std::memcpy(d, s + bpp * x, size_t(bpp));
        // The first device row of each block is filled pixel by pixel and then copied into the
        // block's other f - 1 rows.
        for (int i = 1; i < f; ++i)
            std::memcpy(big.scanLine(y * f + i), big.constScanLine(y * f), size_t(bpp) * w * f);
    }
    enlarged_ = std::move(big);
    enlargedFrom_ = img_.cacheKey();
    return enlarged_;
}

// The number, written in decimal, is the picture's name.
void TBitmap::LoadFromResourceID(int id) { LoadFromResourceName(std::to_string(id)); }

void TBitmap::LoadFromResourceName(const std::string& name)
{
    QImage picture = LoadResourcePicture(name, DrawingScale());
    // Worked on row by row, a 24-bit picture has one pixel for each of its
    // pixels; it is shown in the display's format at its own resolution.
    if (picture.devicePixelRatio() > 1 && picture.format() == QImage::Format_BGR888)
        picture = ToDisplayImage(picture);
    Assign(picture);
}

} // namespace ui
