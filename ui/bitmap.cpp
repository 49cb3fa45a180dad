#include "ui/bitmap.h"

#include "ui/pictures.h"
#include "ui/pixels.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace ui {

using namespace pixels;

namespace {
QImage::Format qtFormat(TPixelFormat f)
{
    return f == pf24bit ? QImage::Format_BGR888 : QImage::Format_RGB32;
}
} // namespace

TBitmap::TBitmap() : Canvas(&img_) {}

TBitmap::TBitmap(int width, int height, TPixelFormat format) : Canvas(&img_), format_(format)
{
    img_ = QImage(std::max(width, 0), std::max(height, 0), qtFormat(format));
    img_.fill(Qt::white);
}

void TBitmap::SetSize(int width, int height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == img_.width() && height == img_.height() && !img_.isNull())
        return;
    const QImage::Format f = img_.isNull() ? qtFormat(format_) : img_.format();
    QImage next(width, height, f);
    next.fill(Qt::white);
    // The old picture stays in the top left corner.
    const int rows = std::min(height, img_.height());
    const size_t bytes = size_t(std::min(width, img_.width())) * (is24(next) ? 3 : 4);
    for (int y = 0; y < rows; ++y)
        std::memcpy(next.scanLine(y), img_.constScanLine(y), bytes);
    img_ = std::move(next);
}

TPixelFormat TBitmap::PixelFormat() const
{
    return img_.isNull() ? format_ : is24(img_) ? pf24bit : pfDevice;
}

void TBitmap::SetPixelFormat(TPixelFormat format)
{
    format_ = format;
    if (img_.isNull())
        return;
    if (img_.format() == qtFormat(format))
        return;
    if (format == pfDevice) {
        img_ = ToDisplayImage(img_);
        return;
    }
    const int w = img_.width(), h = img_.height();
    QImage next(w, h, QImage::Format_BGR888);
    for (int y = 0; y < h; ++y) {
        const QRgb* s = reinterpret_cast<const QRgb*>(img_.constScanLine(y));
        uint8_t* d = next.scanLine(y);
        for (int x = 0; x < w; ++x, d += 3) {
            d[0] = uint8_t(qBlue(s[x]));
            d[1] = uint8_t(qGreen(s[x]));
            d[2] = uint8_t(qRed(s[x]));
        }
    }
    img_ = std::move(next);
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
    if (TransparentColor != clNone)
        return ColorToRGB(TransparentColor);
    if (img_.isNull() || img_.height() == 0 || img_.width() == 0)
        return clNone;
    return getPx(img_, 0, img_.height() - 1);
}

void TBitmap::SetMonochrome(bool mono)
{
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
    monochrome_ = true;
}

void TBitmap::Assign(const TBitmap& other)
{
    img_ = other.img_;
    format_ = other.format_;
    monochrome_ = other.monochrome_;
    Transparent = other.Transparent;
    TransparentColor = other.TransparentColor;
}

void TBitmap::Assign(const QImage& image)
{
    if (image.format() == QImage::Format_BGR888 || image.format() == QImage::Format_RGB32)
        img_ = image;
    else
        img_ = image.convertToFormat(QImage::Format_RGB32);
    format_ = is24(img_) ? pf24bit : pfDevice;
    monochrome_ = false;
}

void TBitmap::LoadFromResourceID(int id) { Assign(LoadResourcePicture(std::to_string(id))); }

void TBitmap::LoadFromResourceName(const std::string& name) { Assign(LoadResourcePicture(name)); }

} // namespace ui
