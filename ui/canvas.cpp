#include "ui/canvas.h"

#include "base/raster.h"
#include "ui/bitmap.h"
#include "ui/pixels.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstring>
#include <optional>
#include <unordered_map>

namespace ui {

using namespace pixels;

namespace {
inline TColor combine(TCopyMode mode, TColor dst, TColor src)
{
    switch (mode) {
    case cmSrcAnd:
        return dst & src;
    case cmSrcPaint:
        return dst | src;
    case cmSrcInvert:
        return dst ^ src;
    case cmSrcCopy:
        break;
    }
    return src;
}
} // namespace

int TCanvas::scale() const { return std::max(1, int(img_->devicePixelRatio() + 0.5)); }

int TCanvas::Width() const { return img_->width() / scale(); }
int TCanvas::Height() const { return img_->height() / scale(); }

namespace {
// A box of pixels (inclusive) at k device pixels per pixel.
base::Box deviceBox(const base::Box& b, int k) { return {b.l * k, b.t * k, (b.r + 1) * k - 1, (b.b + 1) * k - 1}; }
} // namespace

void TCanvas::MoveTo(int x, int y) { PenPos = {x, y}; }

void TCanvas::LineTo(int x, int y)
{
    line(PenPos.X, PenPos.Y, x, y, false);
    PenPos = {x, y};
    changed();
}

void TCanvas::line(int x0, int y0, int x1, int y1, bool withEnd)
{
    if (Pen.Style == psClear)
        return;
    if (img_->isNull())
        return;
    const TColor c = ColorToRGB(Pen.Color);
    const int w = std::max(1, Pen.Width);
    const base::Stamp* stamp = w > 1 ? &base::PenStamp(w) : nullptr;
    // A line sets many short spans: the rows are reached directly.
    uchar* const bits = img_->bits();
    const qsizetype bpl = img_->bytesPerLine();
    const int width = img_->width(), height = img_->height();
    const bool rgb24 = is24(*img_);
    const QRgb px = toRgb32(c);
    const uint8_t b = uint8_t(GetBValue(c)), g = uint8_t(GetGValue(c)), r = uint8_t(GetRValue(c));
    auto span = [&](int y, int xa, int xb) {
        if (y < 0 || y >= height)
            return;
        xa = std::max(xa, 0);
        xb = std::min(xb, width - 1);
        uchar* row = bits + y * bpl;
        if (!rgb24) {
            if (xa <= xb)
                std::fill(reinterpret_cast<QRgb*>(row) + xa, reinterpret_cast<QRgb*>(row) + xb + 1, px);
            return;
        }
        for (uchar* p = row + 3 * xa; xa <= xb; ++xa, p += 3) {
            p[0] = b;
            p[1] = g;
            p[2] = r;
        }
    };
    if (const int k = scale(); k > 1) {
        // At a finer scale the line is drawn at the device's resolution with a
        // pen k times as wide, from the device pixel whose stamp covers the
        // block of the first pixel (as the pen's stamp covers that pixel) to
        // that of the last. A line without its end pixel stops a step short.
        const int lo = -(w - 1) / 2, deviceLo = -(k * w - 1) / 2;
        const auto at = [&](int p) { return k * (p + lo) - deviceLo; };
        const int ax = at(x0), ay = at(y0);
        int bx = at(x1), by = at(y1);
        if (!withEnd && !stamp) {
            const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
            if (steps == 0)
                return;
            bx = ax + base::Round(double(bx - ax) * (steps - 1) / steps);
            by = ay + base::Round(double(by - ay) * (steps - 1) / steps);
        }
        base::WideLineRows(ax, ay, bx, by, k * w, span);
        return;
    }
    if (stamp) {
        // A wide pen draws with round ends, the end point included.
        base::WideLineRows(x0, y0, x1, y1, w, span);
        return;
    }
    // Neighbouring pixels of one row are set together.
    base::WalkLineRuns(x0, y0, x1, y1, withEnd, span);
}

void TCanvas::shape(const base::Spans& outer, int top, int penWidth, bool pen, bool brush)
{
    const TColor pc = ColorToRGB(Pen.Color), bc = ColorToRGB(Brush.Color);
    const Rows rows(*img_);
    base::Spans inner = outer;
    if (pen)
        for (int i = 0; i < penWidth; ++i)
            inner = base::Erode(inner);
    for (int i = 0; i < int(outer.size()); ++i) {
        const int y = top + i;
        const auto [l, r] = outer[i];
        if (l > r)
            continue;
        const auto [il, ir] = inner[i];
        if (!pen) {
            if (brush)
                fillSpan(rows, y, l, r, bc);
            continue;
        }
        if (il > ir) {
            fillSpan(rows, y, l, r, pc);
            continue;
        }
        fillSpan(rows, y, l, il - 1, pc);
        fillSpan(rows, y, ir + 1, r, pc);
        if (brush)
            fillSpan(rows, y, il, ir, bc);
    }
}

// The shapes are laid out in the canvas' own pixels and rasterised at the
// device's resolution: the same box, the pen k times as wide, the curves as
// smooth as the device allows.

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    const bool pen = Pen.Style != psClear, brush = Brush.Style != bsClear;
    const int w = std::max(1, Pen.Width), k = scale();
    const base::Box b = deviceBox(base::OutlineBox(x1, y1, x2, y2, pen, w), k);
    if (b.r >= b.l && b.b >= b.t) {
        base::Spans s(b.b - b.t + 1, {b.l, b.r});
        shape(s, b.t, w * k, pen, brush);
    }
    changed();
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    const bool pen = Pen.Style != psClear, brush = Brush.Style != bsClear;
    const int w = std::max(1, Pen.Width), k = scale();
    const base::Box b = deviceBox(base::OutlineBox(x1, y1, x2, y2, pen, w), k);
    if (b.r >= b.l && b.b >= b.t)
        shape(base::EllipseSpans(b.l, b.t, b.r, b.b), b.t, w * k, pen, brush);
    changed();
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int rw, int rh)
{
    const bool pen = Pen.Style != psClear, brush = Brush.Style != bsClear;
    const int w = std::max(1, Pen.Width), k = scale();
    const base::Box b = deviceBox(base::OutlineBox(x1, y1, x2, y2, pen, w), k);
    if (b.r >= b.l && b.b >= b.t)
        shape(base::RoundRectSpans(b.l, b.t, b.r, b.b, rw * k, rh * k), b.t, w * k, pen, brush);
    changed();
}

void TCanvas::FillRect(const TRect& r)
{
    if (Brush.Style != bsClear) {
        const TColor c = ColorToRGB(Brush.Color);
        const Rows rows(*img_);
        const int k = scale();
        for (int y = r.Top * k; y < r.Bottom * k; ++y)
            fillSpan(rows, y, r.Left * k, r.Right * k - 1, c);
    }
    changed();
}

void TCanvas::FrameRect(const TRect& r)
{
    if (r.Right <= r.Left || r.Bottom <= r.Top)
        return;
    const TColor c = ColorToRGB(Brush.Color);
    const Rows rows(*img_);
    const int k = scale();
    const int l = r.Left * k, t = r.Top * k, rr = r.Right * k - 1, b = r.Bottom * k - 1;
    for (int i = 0; i < k; ++i) {
        fillSpan(rows, t + i, l, rr, c);
        fillSpan(rows, b - i, l, rr, c);
    }
    for (int y = t; y <= b; ++y) {
        fillSpan(rows, y, l, l + k - 1, c);
        fillSpan(rows, y, rr - k + 1, rr, c);
    }
    changed();
}

void TCanvas::Polygon(const std::vector<TPoint>& pts)
{
    if (pts.empty())
        return;
    if (Brush.Style != bsClear && pts.size() >= 3) {
        // Even-odd fill, a pixel belonging to the polygon when its centre does.
        const TColor c = ColorToRGB(Brush.Color);
        const int k = scale();
        std::vector<TPoint> corners = pts;
        for (TPoint& p : corners)
            p = {p.X * k, p.Y * k};
        int ymin = corners[0].Y, ymax = corners[0].Y;
        for (const TPoint& p : corners) {
            ymin = std::min(ymin, p.Y);
            ymax = std::max(ymax, p.Y);
        }
        ymin = std::max(ymin, 0);
        ymax = std::min(ymax, img_->height());
        const Rows rows(*img_);
        base::PolygonSpans(corners, ymin, ymax, [&](int y, int x1, int x2) { fillSpan(rows, y, x1, x2, c); });
    }
    for (size_t i = 0; i < pts.size(); ++i) {
        const TPoint& a = pts[i];
        const TPoint& b = pts[(i + 1) % pts.size()];
        line(a.X, a.Y, b.X, b.Y, false);
    }
    changed();
}

void TCanvas::Polyline(const std::vector<TPoint>& pts)
{
    for (size_t i = 0; i + 1 < pts.size(); ++i)
        line(pts[i].X, pts[i].Y, pts[i + 1].X, pts[i + 1].Y, false);
    changed();
}

void TCanvas::PolyBezier(const std::vector<TPoint>& pts)
{
    if (pts.size() < 4)
        return;
    const std::vector<TPoint> flat = base::FlattenBezier(pts);
    for (size_t i = 0; i + 1 < flat.size(); ++i)
        line(flat[i].X, flat[i].Y, flat[i + 1].X, flat[i + 1].Y, false);
    // The curve ends on its last point.
    line(flat.back().X, flat.back().Y, flat.back().X, flat.back().Y, true);
    changed();
}

void TCanvas::FloodFill(int x, int y, TColor colour, TFillStyle style)
{
    if (Brush.Style == bsClear || x < 0 || y < 0 || x >= Width() || y >= Height())
        return;
    // At the device's resolution, from the middle of the pixel.
    const int k = scale(), w = img_->width(), h = img_->height();
    x = x * k + k / 2;
    y = y * k + k / 2;
    colour = ColorToRGB(colour);
    auto fillable = [&](int px, int py) {
        const TColor c = getPx(*img_, px, py);
        return style == fsSurface ? c == colour : c != colour;
    };
    if (!fillable(x, y))
        return;
    const TColor fill = ColorToRGB(Brush.Color);
    base::FloodFill4(w, h, x, y, fillable, [&](int px, int py) { setPx(*img_, px, py, fill); });
    changed();
}

struct TCanvas::FontCache {
    std::string name;
    int height;
    int style;
    QFont font;
    QFontMetrics metrics;
    // The font at k times the size, for drawing at a finer scale, and its
    // metrics (made when first needed).
    struct Device {
        int k;
        QFont font;
        QFontMetrics metrics;
    };
    mutable std::optional<Device> device;
    const Device& deviceFont(int k) const
    {
        if (!device || device->k != k) {
            QFont big = font;
            big.setPixelSize(std::max(1, height * k));
            device.emplace(Device{k, big, QFontMetrics(big)});
        }
        return *device;
    }
};

const TCanvas::FontCache& TCanvas::font() const
{
    const FontCache* c = fontCache_.get();
    if (!c || c->name != Font.Name || c->height != Font.Height() || c->style != Font.Style) {
        const QFont f = Font.ToQFont();
        fontCache_ =
            std::make_shared<FontCache>(FontCache{Font.Name, Font.Height(), Font.Style, f, QFontMetrics(f), {}});
    }
    return *fontCache_;
}

namespace {
// Qt keeps the glyphs it draws up to this size in device pixels; larger
// ones it renders from their outlines, with hinting, every time.
constexpr int LargestKeptGlyph = 64;

// Texts drawn large, kept as pictures of their glyphs' coverage in their
// colour, so that a number drawn at every paint is rendered once.
struct TextRun {
    QImage glyphs; // premultiplied; the pen's start at `origin`
    QPoint origin;
};

const TextRun& LargeTextRun(const QFont& font, const QFontMetrics& fm, const QString& text, QColor colour)
{
    static std::unordered_map<QString, TextRun> runs;
    constexpr size_t MostRuns = 128;
    QString key = font.key() + QChar(0) + colour.name() + QChar(0) + text;
    if (auto it = runs.find(key); it != runs.end())
        return it->second;
    if (runs.size() >= MostRuns)
        runs.clear();
    // A margin round the ink's box for antialiased edges.
    const QRect ink = fm.boundingRect(text).adjusted(-2, -2, 2, 2);
    TextRun run{QImage(std::max(1, ink.width()), std::max(1, ink.height()), QImage::Format_ARGB32_Premultiplied),
                QPoint(-ink.left(), -ink.top())};
    run.glyphs.fill(Qt::transparent);
    QPainter p(&run.glyphs);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setPen(colour);
    p.setFont(font);
    p.drawText(run.origin, text);
    p.end();
    return runs.emplace(std::move(key), std::move(run)).first->second;
}
} // namespace

void TCanvas::TextOut(int x, int y, const QString& text)
{
    const FontCache& fc = font();
    const QFontMetrics& fm = fc.metrics;
    {
        // At a finer scale the text is drawn in device pixels with a font k
        // times the size (so its glyphs are rendered, and kept, at that
        // size); its place and box are the same in the canvas' pixels.
        const int k = scale();
        const qreal ratio = img_->devicePixelRatio();
        img_->setDevicePixelRatio(1);
        QPainter p(img_);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.translate(x * k, y * k);
        if (Font.Orientation != 0)
            p.rotate(-Font.Orientation / 10.0);
        if (Brush.Style != bsClear) {
            const TColor b = ColorToRGB(Brush.Color);
            p.fillRect(QRect(0, 0, fm.horizontalAdvance(text) * k, fm.height() * k),
                       QColor(GetRValue(b), GetGValue(b), GetBValue(b)));
        }
        const TColor c = ColorToRGB(Font.Color);
        const QColor colour(GetRValue(c), GetGValue(c), GetBValue(c));
        const QFont& f = k == 1 ? fc.font : fc.deviceFont(k).font;
        const QFontMetrics& dm = k == 1 ? fm : fc.deviceFont(k).metrics;
        const int ascent = dm.ascent();
        if (k > 1 && Font.Orientation == 0 && f.pixelSize() >= LargestKeptGlyph) {
            const TextRun& run = LargeTextRun(f, dm, text, colour);
            p.drawImage(QPoint(0, ascent) - run.origin, run.glyphs);
        } else {
            p.setPen(colour);
            p.setFont(f);
            p.drawText(0, ascent, text);
        }
        p.end();
        img_->setDevicePixelRatio(ratio);
    }
    PenPos = {x + fm.horizontalAdvance(text), y};
    changed();
}

void TCanvas::TextOutCentered(const TRect& box, const std::string& text)
{
    TextOut(box.Left + box.Width() / 2 - TextWidth(text) / 2, box.Top + box.Height() / 2 - TextHeight(text) / 2,
            text);
}

int TCanvas::TextWidth(const QString& text) const { return font().metrics.horizontalAdvance(text); }

int TCanvas::TextHeight(const QString&) const { return font().metrics.height(); }

// A block copy once its rectangles are settled: the destination dl, dt of
// w x h pixels (clipped to x0..x1-1, y0..y1-1 of the picture) takes the
// source block sl, st of sw x sh, whose sizes are negative where it is read
// mirrored.
struct TCanvas::Block {
    int dl, dt, w, h;
    int sl, st, sw, sh;
    int x0, x1, y0, y1;
    bool unscaled() const { return sw == w && sh == h; }
};

void TCanvas::copyBlock(const TRect& dest, const QImage& src, const TRect& sr, bool useTransparent,
                        TColor transparent)
{
    if (dest.Width() == 0 || dest.Height() == 0 || sr.Width() == 0 || sr.Height() == 0 || src.isNull())
        return;
    // Both rectangles in device pixels, each at its picture's scale.
    const int kd = scale(), ks = std::max(1, int(src.devicePixelRatio() + 0.5));
    Block b{dest.Left * kd,  dest.Top * kd,  dest.Width() * kd, dest.Height() * kd,
            sr.Left * ks,    sr.Top * ks,    sr.Width() * ks,   sr.Height() * ks,
            0,               0,              0,                 0};
    // A mirrored destination becomes a mirrored source.
    if (b.w < 0) {
        b.dl += b.w;
        b.w = -b.w;
        b.sl += b.sw;
        b.sw = -b.sw;
    }
    if (b.h < 0) {
        b.dt += b.h;
        b.h = -b.h;
        b.st += b.sh;
        b.sh = -b.sh;
    }
    b.x0 = std::max(b.dl, 0);
    b.x1 = std::min(b.dl + b.w, img_->width());
    b.y0 = std::max(b.dt, 0);
    b.y1 = std::min(b.dt + b.h, img_->height());
    if (b.x0 >= b.x1 || b.y0 >= b.y1)
        return;

    if (b.unscaled() && !useTransparent && CopyMode == cmSrcCopy)
        copyRows(b, src);
    else if (b.unscaled() && !useTransparent && src.format() == img_->format())
        combineRows(b, src);
    else
        copyScaled(b, src, useTransparent, transparent);
}

// Unscaled copies: whole rows, converted between the formats where they
// differ.
void TCanvas::copyRows(const Block& b, const QImage& src)
{
    const bool same = src.format() == img_->format();
    const int bpp = is24(*img_) ? 3 : 4, sbpp = is24(src) ? 3 : 4;
    for (int y = b.y0; y < b.y1; ++y) {
        const int sy = b.st + (y - b.dt);
        int sxa = b.sl + (b.x0 - b.dl), sxb = b.sl + (b.x1 - b.dl);
        int dxa = b.x0;
        if (sy < 0 || sy >= src.height())
            continue;
        if (sxa < 0) {
            dxa -= sxa;
            sxa = 0;
        }
        sxb = std::min(sxb, src.width());
        if (sxa >= sxb)
            continue;
        uint8_t* d = img_->scanLine(y) + bpp * dxa;
        const uint8_t* s = src.constScanLine(sy) + sbpp * sxa;
        const int n = sxb - sxa;
        if (same) {
            std::memcpy(d, s, size_t(bpp) * n);
        } else if (bpp == 4) { // 24-bit onto 32-bit
            bgrToRgb32(s, reinterpret_cast<QRgb*>(d), n);
        } else { // 32-bit onto 24-bit
            const QRgb* ss = reinterpret_cast<const QRgb*>(s);
            for (int i = 0; i < n; ++i, d += 3) {
                d[0] = uint8_t(qBlue(ss[i]));
                d[1] = uint8_t(qGreen(ss[i]));
                d[2] = uint8_t(qRed(ss[i]));
            }
        }
    }
}

// And, or and exclusive or of two pictures of one format, unscaled: on their
// bytes as they lie; a 32-bit picture stays opaque.
void TCanvas::combineRows(const Block& b, const QImage& src)
{
    const int bpp = is24(*img_) ? 3 : 4;
    const int sxa = std::max(b.sl + (b.x0 - b.dl), 0), sxb = std::min(b.sl + (b.x1 - b.dl), src.width());
    const int dxa = b.x0 + (sxa - (b.sl + (b.x0 - b.dl)));
    if (sxa >= sxb)
        return;
    const size_t bytes = size_t(bpp) * (sxb - sxa);
    for (int y = b.y0; y < b.y1; ++y) {
        const int sy = b.st + (y - b.dt);
        if (sy < 0 || sy >= src.height())
            continue;
        uint8_t* d = img_->scanLine(y) + bpp * dxa;
        const uint8_t* s = src.constScanLine(sy) + bpp * sxa;
        switch (CopyMode) {
        case cmSrcAnd:
            for (size_t i = 0; i < bytes; ++i)
                d[i] &= s[i];
            break;
        case cmSrcPaint:
            for (size_t i = 0; i < bytes; ++i)
                d[i] |= s[i];
            break;
        case cmSrcInvert:
            for (size_t i = 0; i < bytes; ++i)
                d[i] ^= s[i];
            if (bpp == 4)
                for (size_t i = 3; i < bytes; i += 4)
                    d[i] = 0xFF;
            break;
        case cmSrcCopy:
            break;
        }
    }
}

// Everything else, pixel by pixel: nearest-neighbour scaling, any copy mode,
// the transparent colour left out. Row pointers are fetched once a row.
void TCanvas::copyScaled(const Block& b, const QImage& src, bool useTransparent, TColor transparent)
{
    const int srcW = src.width(), srcH = src.height();
    const bool s24 = is24(src), d24 = is24(*img_);
    auto read = [](const uint8_t* row, int x, bool b24) -> TColor {
        if (b24) {
            const uint8_t* p = row + 3 * x;
            return TColor(p[2]) | (TColor(p[1]) << 8) | (TColor(p[0]) << 16);
        }
        return fromRgb32(reinterpret_cast<const QRgb*>(row)[x]);
    };
    // The source column of every destination column, worked out once.
    std::vector<int> columns(size_t(b.x1 - b.x0));
    for (int x = b.x0; x < b.x1; ++x) {
        const int sx = b.sl + FloorDiv((2 * (x - b.dl) + 1) * b.sw, 2 * b.w);
        columns[size_t(x - b.x0)] = sx >= 0 && sx < srcW ? sx : -1;
    }
    // Onto the screen's format (the usual case), pixel values are combined as
    // they lie; a row of a plain copy taken from the same source row as the
    // one before is that row again.
    if (!d24) {
        const QRgb key = toRgb32(transparent);
        const bool plain = !useTransparent && CopyMode == cmSrcCopy;
        int lastSy = -1;
        const QRgb* lastRow = nullptr;
        for (int y = b.y0; y < b.y1; ++y) {
            const int sy = b.st + FloorDiv((2 * (y - b.dt) + 1) * b.sh, 2 * b.h);
            if (sy < 0 || sy >= srcH)
                continue;
            QRgb* d = reinterpret_cast<QRgb*>(img_->scanLine(y));
            if (plain && sy == lastSy) {
                std::memcpy(d + b.x0, lastRow + b.x0, sizeof(QRgb) * size_t(b.x1 - b.x0));
                continue;
            }
            const uint8_t* srow = src.constScanLine(sy);
            for (int x = b.x0; x < b.x1; ++x) {
                const int sx = columns[size_t(x - b.x0)];
                if (sx < 0)
                    continue;
                QRgb c;
                if (s24) {
                    const uint8_t* q = srow + 3 * sx;
                    c = 0xFF000000u | (uint32_t(q[2]) << 16) | (uint32_t(q[1]) << 8) | q[0];
                } else {
                    c = reinterpret_cast<const QRgb*>(srow)[sx] | 0xFF000000u;
                }
                if (useTransparent && c == key)
                    continue;
                switch (CopyMode) {
                case cmSrcAnd:
                    c &= d[x];
                    break;
                case cmSrcPaint:
                    c |= d[x];
                    break;
                case cmSrcInvert:
                    c = (c ^ d[x]) | 0xFF000000u;
                    break;
                case cmSrcCopy:
                    break;
                }
                d[x] = c;
            }
            lastSy = sy;
            lastRow = d;
        }
        return;
    }
    for (int y = b.y0; y < b.y1; ++y) {
        const int sy = b.st + FloorDiv((2 * (y - b.dt) + 1) * b.sh, 2 * b.h);
        if (sy < 0 || sy >= srcH)
            continue;
        uint8_t* drow = img_->scanLine(y);
        const uint8_t* srow = src.constScanLine(sy);
        for (int x = b.x0; x < b.x1; ++x) {
            const int sx = columns[size_t(x - b.x0)];
            if (sx < 0)
                continue;
            TColor c = read(srow, sx, s24);
            if (useTransparent && c == transparent)
                continue;
            if (CopyMode != cmSrcCopy)
                c = combine(CopyMode, read(drow, x, d24), c);
            if (d24) {
                uint8_t* p = drow + 3 * x;
                p[0] = uint8_t(GetBValue(c));
                p[1] = uint8_t(GetGValue(c));
                p[2] = uint8_t(GetRValue(c));
            } else {
                reinterpret_cast<QRgb*>(drow)[x] = toRgb32(c);
            }
        }
    }
}

namespace {
// The part of a picture from device pixel x, y on, w x h pixels, sharing the
// picture's pixels: written to, it becomes a copy of its own.
QImage SharedPart(const QImage& pic, int x, int y, int w, int h)
{
    if (x == 0 && y == 0 && pic.width() == w && pic.height() == h)
        return pic;
    auto* kept = new QImage(pic);
    const uchar* first = kept->constBits() + qsizetype(y) * kept->bytesPerLine() + qsizetype(x) * (kept->depth() / 8);
    QImage part(
        first, w, h, kept->bytesPerLine(), kept->format(), [](void* p) { delete static_cast<QImage*>(p); }, kept);
    part.setDevicePixelRatio(pic.devicePixelRatio());
    return part;
}
} // namespace

void TCanvas::Draw(int x, int y, const TBitmap& pic)
{
    // A picture that covers the whole canvas lends it its pixels, as far as
    // they lie on it, instead of having them copied.
    const int k = scale();
    if (x <= 0 && y <= 0 && CopyMode == cmSrcCopy && !pic.Transparent && pic.Scale() == k &&
        pic.Image().format() == img_->format() && pic.Image().width() >= img_->width() - x * k &&
        pic.Image().height() >= img_->height() - y * k && !img_->isNull()) {
        *img_ = SharedPart(pic.Image(), -x * k, -y * k, img_->width(), img_->height());
    } else {
        copyBlock(Bounds(x, y, pic.Width(), pic.Height()), pic.ImageAt(k), Rect(0, 0, pic.Width(), pic.Height()),
                  pic.Transparent, pic.EffectiveTransparentColor());
    }
    changed();
}

void TCanvas::StretchDraw(const TRect& dest, const TBitmap& pic)
{
    copyBlock(dest, pic.Image(), Rect(0, 0, pic.Width(), pic.Height()), pic.Transparent,
              pic.EffectiveTransparentColor());
    changed();
}

void TCanvas::CopyRect(const TRect& dest, const TCanvas& source, const TRect& sourceRect)
{
    if (&source == this) {
        const QImage copy = img_->copy();
        copyBlock(dest, copy, sourceRect, false, 0);
    } else {
        copyBlock(dest, *source.img_, sourceRect, false, 0);
    }
    changed();
}

void TCanvas::BrushCopy(const TRect& dest, const TBitmap& source, const TRect& sourceRect, TColor transparent)
{
    copyBlock(dest, source.Image(), sourceRect, true, ColorToRGB(transparent));
    changed();
}

TColor TCanvas::Pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= Width() || y >= Height())
        return clNone;
    // At a finer scale: the device pixel at the middle of the pixel's block.
    const int k = scale();
    return getPx(*img_, x * k + k / 2, y * k + k / 2);
}

void TCanvas::SetPixel(int x, int y, TColor c)
{
    if (x < 0 || y < 0 || x >= Width() || y >= Height())
        return;
    const int k = scale();
    const Rows rows(*img_);
    for (int i = 0; i < k; ++i)
        fillSpan(rows, y * k + i, x * k, x * k + k - 1, ColorToRGB(c));
    changed();
}

TRect TCanvas::ClipRect() const { return Rect(0, 0, Width(), Height()); }

QImage ToDisplayImage(const QImage& img)
{
    if (!is24(img))
        return img.convertToFormat(QImage::Format_RGB32);
    const int w = img.width(), h = img.height();
    QImage out(w, h, QImage::Format_RGB32);
    out.setDevicePixelRatio(img.devicePixelRatio());
    for (int y = 0; y < h; ++y)
        bgrToRgb32(img.constScanLine(y), reinterpret_cast<QRgb*>(out.scanLine(y)), w);
    return out;
}

} // namespace ui
