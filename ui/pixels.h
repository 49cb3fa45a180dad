// The pixels of the two picture formats the canvas draws on: 24-bit rows of
// blue, green, red bytes, and the screen's 32-bit format. For the canvas and
// the bitmap only.
#pragma once

#include "ui/types.h"

#include <QImage>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace ui::pixels {

inline TColor fromRgb32(QRgb p)
{
    return TColor(qRed(p)) | (TColor(qGreen(p)) << 8) | (TColor(qBlue(p)) << 16);
}
inline QRgb toRgb32(TColor c)
{
    return 0xFF000000u | (uint32_t(GetRValue(c)) << 16) | (uint32_t(GetGValue(c)) << 8) | uint32_t(GetBValue(c));
}

inline bool is24(const QImage& img) { return img.format() == QImage::Format_BGR888; }

inline TColor getPx(const QImage& img, int x, int y)
{
    if (is24(img)) {
        const uint8_t* p = img.constScanLine(y) + 3 * x;
        return TColor(p[2]) | (TColor(p[1]) << 8) | (TColor(p[0]) << 16);
    }
    return fromRgb32(reinterpret_cast<const QRgb*>(img.constScanLine(y))[x]);
}

inline void setPx(QImage& img, int x, int y, TColor c)
{
    if (is24(img)) {
        uint8_t* p = img.scanLine(y) + 3 * x;
        p[0] = uint8_t(GetBValue(c));
        p[1] = uint8_t(GetGValue(c));
        p[2] = uint8_t(GetRValue(c));
    } else {
        reinterpret_cast<QRgb*>(img.scanLine(y))[x] = toRgb32(c);
    }
}

// The rows of a picture, reached directly: an operation that sets many
// spans looks them up once (and the picture is detached once).
struct Rows {
    explicit Rows(QImage& img)
        : bits(img.bits()), bpl(img.bytesPerLine()), width(img.width()), height(img.height()), rgb24(is24(img))
    {
    }
    uchar* row(int y) const { return bits + y * bpl; }
    uchar* bits;
    qsizetype bpl;
    int width, height;
    bool rgb24;
};

// Fills x1..x2 (inclusive) of row y, clipped to the picture.
inline void fillSpan(const Rows& img, int y, int x1, int x2, TColor c)
{
    if (y < 0 || y >= img.height)
        return;
    x1 = std::max(x1, 0);
    x2 = std::min(x2, img.width - 1);
    if (x1 > x2)
        return;
    if (img.rgb24) {
        // Copied from a row of the colour, made as long as needed.
        static thread_local std::vector<uint8_t> pattern;
        static thread_local size_t patternLength = 0;
        static thread_local TColor patternColour = clNone;
        const size_t total = size_t(3) * (x2 - x1 + 1);
        if (patternColour != c) {
            patternColour = c;
            patternLength = 0;
        }
        if (patternLength < total) {
            pattern.resize(std::max(total, pattern.size()));
            for (size_t i = patternLength; i < total; i += 3) {
                pattern[i] = uint8_t(GetBValue(c));
                pattern[i + 1] = uint8_t(GetGValue(c));
                pattern[i + 2] = uint8_t(GetRValue(c));
            }
            patternLength = total;
        }
        std::memcpy(img.row(y) + 3 * x1, pattern.data(), total);
    } else {
        QRgb* p = reinterpret_cast<QRgb*>(img.row(y));
        std::fill(p + x1, p + x2 + 1, toRgb32(c));
    }
}

// A row of 24-bit pixels (blue, green, red) as 32-bit ones, four at a time
// from three 32-bit words.
inline void bgrToRgb32(const uint8_t* s, QRgb* d, int n)
{
    int i = 0;
    for (; i + 4 <= n; i += 4, s += 12, d += 4) {
        uint32_t w0, w1, w2;
        std::memcpy(&w0, s, 4);
        std::memcpy(&w1, s + 4, 4);
        std::memcpy(&w2, s + 8, 4);
        d[0] = 0xFF000000u | w0;
        d[1] = 0xFF000000u | (w0 >> 24) | (w1 << 8);
        d[2] = 0xFF000000u | (w1 >> 16) | (w2 << 16);
        d[3] = 0xFF000000u | (w2 >> 8);
    }
    for (; i < n; ++i, s += 3)
        *d++ = 0xFF000000u | (uint32_t(s[2]) << 16) | (uint32_t(s[1]) << 8) | s[0];
}

} // namespace ui::pixels
