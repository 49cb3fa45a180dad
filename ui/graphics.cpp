/*
 * Draws in software onto QImage pictures held in one of two formats: 24-bit rows of blue, green,
 * red bytes (Format_BGR888) or opaque 32-bit RGB32. TColor values pack red in the low byte, green
 * next and blue above. TCanvas draws through a pointer to an image. Shapes become per-row
 * inclusive spans filled by fillSpan, lines are stepped by Bresenham and widened by cached round
 * stamps, text goes through a QPainter with a cached font, and pictures are copied by copyBlock
 * with fast paths for unscaled copies. TBitmap owns the image its Canvas points at and changes its
 * format, size and colours in place; drawing calls report with changed() once they have drawn.
 */
#include "ui/graphics.h"

#include "ui/application.h"
#include "ui/pictures.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace ui {

// ---------------------------------------------------------------------------
// Fonts and colours

QString FontFamilyFor(const std::string& name)
{
    // Names are compared in lower case, so "Arial" and "ARIAL" map alike; a name with no
    // substitute is returned unchanged, in its own case.
    QString n = QString::fromStdString(name).toLower();
    if (n == "verdana" || n == "tahoma")
        return QStringLiteral("DejaVu Sans");
    if (n == "arial" || n == "ms sans serif" || n == "helvetica")
        return QStringLiteral("Liberation Sans");
    if (n == "times new roman" || n == "times")
        return QStringLiteral("Liberation Serif");
    if (n == "courier new" || n == "courier")
        return QStringLiteral("Liberation Mono");
    return QString::fromStdString(name);
}

static QFont makeFont(const std::string& name, int heightPx, int style)
{
    QFont f(FontFamilyFor(name));
    // A pixel size below 1 is raised to 1, so a zero or negative height still makes a usable font.
    f.setPixelSize(std::max(1, heightPx));
    f.setBold(style & fsBold);
    f.setItalic(style & fsItalic);
    f.setUnderline(style & fsUnderline);
    f.setStrikeOut(style & fsStrikeOut);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

static int pointsToPixels(int pt)
{
    // MulDiv(pt, 96, 72), rounding halves away from zero.
    const int num = pt * 96;
    // Adding 36, half of 72, before the integer division rounds to nearest: 8 pt gives (768 + 36)
    // / 72 = 11 px, and 10 pt gives 996 / 72 = 13 px. Negative sizes are rounded on their
    // magnitude and then negated.
    return num >= 0 ? (num + 36) / 72 : -((-num + 36) / 72);
}

int TFont::Size() const
{
    // Inverts pointsToPixels, rounding halves up for non-negative heights: 13 px gives (936 + 48)
    // / 96 = 10 pt, so a 10 pt size survives the round trip.
    const int num = height_ * 72;
    return (num + 48) / 96;
}

// Only the magnitude is stored, so SetSize(-10) and SetSize(10) both give a 13 px height.
void TFont::SetSize(int pt) { height_ = std::abs(pointsToPixels(pt)); }

QFont TFont::ToQFont() const { return makeFont(Name, height_, Style); }

QFont FontPx(const std::string& name, int heightPx, int style) { return makeFont(name, heightPx, style); }

QFont FontPt(const std::string& name, int sizePt, int style)
{
    return makeFont(name, pointsToPixels(sizePt), style);
}

TColor ColorToRGB(TColor c)
{
    // Any colour carrying the system flag resolves to the program palette's button colour,
    // whatever its other bits say.
    if (c & clSystemFlag) {
        const QColor q = ProgramPalette().color(QPalette::Button);
        return RGB(q.red(), q.green(), q.blue());
    }
    // Plain colours lose their top byte, leaving only red, green and blue.
    return c & 0xFFFFFF;
}

// ---------------------------------------------------------------------------
// Pixels of the two formats

namespace {

inline TColor fromRgb32(QRgb p)
{
    // QRgb holds red in bits 16..23 and blue in bits 0..7, while TColor holds them the other way
    // round, so the channels are swapped and alpha is dropped.
    return TColor(qRed(p)) | (TColor(qGreen(p)) << 8) | (TColor(qBlue(p)) << 16);
}
inline QRgb toRgb32(TColor c)
{
    // Alpha is always set to 0xFF, so every stored 32-bit pixel is opaque.
    return 0xFF000000u | (uint32_t(GetRValue(c)) << 16) | (uint32_t(GetGValue(c)) << 8) | uint32_t(GetBValue(c));
}

inline bool is24(const QImage& img) { return img.format() == QImage::Format_BGR888; }

inline TColor getPx(const QImage& img, int x, int y)
{
    if (is24(img)) {
        const uint8_t* p = img.constScanLine(y) + 3 * x;
        // A 24-bit pixel's bytes lie as blue, green, red, so byte 2 is red.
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

// Fills x1..x2 (inclusive) of row y, clipped to the image.
void fillSpan(QImage& img, int y, int x1, int x2, TColor c)
{
    if (y < 0 || y >= img.height())
        return;
    x1 = std::max(x1, 0);
    x2 = std::min(x2, img.width() - 1);
    if (x1 > x2)
        return;
    if (is24(img)) {
        // Copied from a row of the colour, made as long as needed.
        static thread_local std::vector<uint8_t> pattern;
        // The pattern is kept per thread and per colour. A new colour restarts it from length zero
        // but keeps the buffer, and a longer span writes only the bytes past the old length. For
        // example, a 10-pixel span builds 30 bytes, and a later 4-pixel span of the same colour
        // copies 12 of them without rewriting anything.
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
        // total never exceeds patternLength at this point, so the copy reads only bytes already
        // written for colour c.
        std::memcpy(img.scanLine(y) + 3 * x1, pattern.data(), total);
    } else {
        QRgb* p = reinterpret_cast<QRgb*>(img.scanLine(y));
        std::fill(p + x1, p + x2 + 1, toRgb32(c));
    }
}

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
    // cmSrcCopy, and any mode value outside the switch, fall through to the plain source colour.
    return src;
}

// A row of 24-bit pixels (blue, green, red) as 32-bit ones, four at a time
// from three 32-bit words.
void bgrToRgb32(const uint8_t* s, QRgb* d, int n)
{
    int i = 0;
    // On a host that stores words low byte first, w0 holds B0, G0, R0, B1 from low to high. ORing
    // in 0xFF000000 overwrites B1 with alpha, leaving d[0] as B0 | G0<<8 | R0<<16, the layout QRgb
    // expects. The shifts gather pixel 1 from the top byte of w0 and the low bytes of w1, and
    // pixels 2 and 3 likewise.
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
    // The last zero to three pixels, too few to fill three words, are repacked one at a time.
    for (; i < n; ++i, s += 3)
        *d++ = 0xFF000000u | (uint32_t(s[2]) << 16) | (uint32_t(s[1]) << 8) | s[0];
}

using Spans = std::vector<std::pair<int, int>>; // inclusive x ranges, one per row

// Peels one 4-connected layer off a convex shape given as row spans.
Spans erode(const Spans& s)
{
    // The first and last rows always come out empty ({1, 0}, left past right). An empty neighbour
    // also empties a row, because its 1 and 0 win the max and the min.
    const int n = int(s.size());
    Spans out(n, {1, 0});
    for (int i = 0; i < n; ++i) {
        if (i == 0 || i == n - 1)
            continue;
        // Each interior row shrinks by one pixel at both ends and may not reach past either
        // neighbour, which removes pixels exposed above or below. Three rows of 0..9 leave the
        // middle row as 1..8 and empty the other two.
        int l = s[i].first + 1, r = s[i].second - 1;
        l = std::max({l, s[i - 1].first, s[i + 1].first});
        r = std::min({r, s[i - 1].second, s[i + 1].second});
        out[i] = {l, r};
    }
    return out;
}

// The pixel spans of an ellipse inscribed in the box left..right, top..bottom
// (all inclusive), sampled at pixel centres.
Spans ellipseSpans(int left, int top, int right, int bottom)
{
    Spans s;
    // Centre and radii are in pixel-edge coordinates, so a box 0..9 has its centre at 5.0 and a
    // radius of 5.0; each pixel is tested at its centre, x + 0.5.
    const double cx = (left + right + 1) / 2.0, cy = (top + bottom + 1) / 2.0;
    const double rx = (right - left + 1) / 2.0, ry = (bottom - top + 1) / 2.0;
    for (int y = top; y <= bottom; ++y) {
        const double dy = (y + 0.5 - cy) / ry;
        const double q = 1.0 - dy * dy;
        // Rows beyond the ellipse, or a box with no width, get an empty span so the vector keeps
        // one entry per row of top..bottom.
        if (q < 0 || rx <= 0) {
            s.push_back({1, 0});
            continue;
        }
        const double half = rx * std::sqrt(q);
        // A pixel x belongs to the row when x + 0.5 lies within cx ± half. For the box 0..9, row 0
        // has dy = -0.9 and half ≈ 2.18, giving the span 3..6; row 4 gives 0..9.
        s.push_back({int(std::ceil(cx - half - 0.5)), int(std::floor(cx + half - 0.5))});
    }
    return s;
}

// Works like ellipseSpans for a box whose corners are quarter ellipses w wide and h high, each
// capped at the box's own size; rows between the corners span the whole box.
Spans roundRectSpans(int left, int top, int right, int bottom, int w, int h)
{
    Spans s;
    const double rw = std::min(w, right - left + 1) / 2.0, rh = std::min(h, bottom - top + 1) / 2.0;
    for (int y = top; y <= bottom; ++y) {
        const double yc = y + 0.5;
        double inset = 0;
        double dy = 0;
        if (rh > 0 && yc < top + rh)
            dy = (top + rh - yc) / rh;
        else if (rh > 0 && yc > bottom + 1 - rh)
            dy = (yc - (bottom + 1 - rh)) / rh;
        // dy is how far the row centre lies into a corner band, as a fraction of the corner
        // radius. The inset is how far the corner ellipse lies inside the box edge on that row:
        // zero where the band ends, and rw at the very top or bottom.
        if (dy > 0)
            inset = rw - rw * std::sqrt(std::max(0.0, 1.0 - dy * dy));
        s.push_back({int(std::ceil(left + inset - 0.5)), int(std::floor(right + 1 - inset - 0.5))});
    }
    return s;
}

// The pixels a pen of width w covers around one point: rows of inclusive spans
// relative to the point; round for wide pens.
struct Stamp {
    // lo is the offset of the first row and column from the point; rows[i] is the span for row lo
    // + i.
    int lo = 0;
    std::vector<std::pair<int, int>> rows;
};

const Stamp& stampFor(int w)
{
    // A stamp is built once per width on first use and kept for the rest of the program; the
    // vector grows to reach index w.
    static std::vector<Stamp> cache;
    if (int(cache.size()) <= w)
        cache.resize(w + 1);
    Stamp& s = cache[w];
    if (s.rows.empty()) {
        // The w x w square runs from lo to lo + w - 1, so even widths lean one pixel right and
        // down: w = 4 covers -1..2.
        s.lo = -(w - 1) / 2;
        const int hi = s.lo + w - 1;
        // A pixel is kept when it lies within w/2 of the square's middle m; the small epsilon
        // keeps pixels lying exactly on the circle. For w = 4 (m = 0.5) the rows are 0..1, -1..2,
        // -1..2 and 0..1.
        const double m = (s.lo + hi) / 2.0, r2 = (w / 2.0) * (w / 2.0) + 1e-9;
        for (int dy = s.lo; dy <= hi; ++dy) {
            int l = hi + 1, r = s.lo - 1;
            for (int dx = s.lo; dx <= hi; ++dx)
                if ((dx - m) * (dx - m) + (dy - m) * (dy - m) <= r2) {
                    l = std::min(l, dx);
                    r = std::max(r, dx);
                }
            s.rows.push_back({l, r});
        }
    }
    return s;
}

} // namespace

// ---------------------------------------------------------------------------
// Canvas

void TCanvas::MoveTo(int x, int y) { PenPos = {x, y}; }

void TCanvas::LineTo(int x, int y)
{
    // The end point is left out, so in a chain of LineTo calls each joint is drawn once, as the
    // first pixel of the next segment.
    line(PenPos.X, PenPos.Y, x, y, false);
    PenPos = {x, y};
    changed();
}

void TCanvas::line(int x0, int y0, int x1, int y1, bool withEnd)
{
    // Only psClear is checked; every other pen style draws a solid line.
    if (Pen.Style == psClear)
        return;
    if (img_->isNull())
        return;
    const TColor c = ColorToRGB(Pen.Color);
    const int w = std::max(1, Pen.Width);
    const Stamp* stamp = w > 1 ? &stampFor(w) : nullptr;
    // A line sets many short spans: the rows are reached directly.
    uchar* const bits = img_->bits();
    const qsizetype bpl = img_->bytesPerLine();
    const int width = img_->width(), height = img_->height();
    const bool rgb24 = is24(*img_);
    const QRgb px = toRgb32(c);
    const uint8_t b = uint8_t(GetBValue(c)), g = uint8_t(GetGValue(c)), r = uint8_t(GetRValue(c));
    // Clips one row span to the image. A span left empty by clipping writes nothing in either
    // format, since the 24-bit loop condition also tests xa <= xb.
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
    auto plot = [&](int x, int y) {
        // A one-pixel pen sets the single pixel; a wider pen stamps its round footprint centred on
        // it.
        if (!stamp) {
            span(y, x, x);
            return;
        }
        for (int i = 0; i < int(stamp->rows.size()); ++i)
            span(y + stamp->lo + i, x + stamp->rows[i].first, x + stamp->rows[i].second);
    };
    // A wide pen draws with round ends, the end point included.
    if (stamp)
        withEnd = true;
    // Bresenham stepping with dy held negative: err tracks the error on both axes, and each step
    // moves x, y or both. From (0,0) to (3,1) it plots (0,0), (1,0) and (2,1), and plots (3,1)
    // only when withEnd is set.
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    int x = x0, y = y0;
    while (true) {
        if (x == x1 && y == y1) {
            if (withEnd)
                plot(x, y);
            break;
        }
        plot(x, y);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

// Fills one shape row by row from its outer spans, starting at image row top.
void TCanvas::shape(const Spans& outer, int top, int penWidth, bool pen, bool brush)
{
    const TColor pc = ColorToRGB(Pen.Color), bc = ColorToRGB(Brush.Color);
    // With a pen, the outline is outer minus inner, where inner is outer eroded penWidth times.
    // The brush fills only inner, so outline and fill never overlap.
    Spans inner = outer;
    if (pen)
        for (int i = 0; i < penWidth; ++i)
            inner = erode(inner);
    for (int i = 0; i < int(outer.size()); ++i) {
        const int y = top + i;
        const auto [l, r] = outer[i];
        if (l > r)
            continue;
        const auto [il, ir] = inner[i];
        if (!pen) {
            if (brush)
                fillSpan(*img_, y, l, r, bc);
            continue;
        }
        // A row with no interior left, such as one of the first penWidth rows, is drawn entirely
        // as outline.
        if (il > ir) {
            fillSpan(*img_, y, l, r, pc);
            continue;
        }
        // fillSpan returns at once on an empty range, so a side with no outline pixels draws
        // nothing.
        fillSpan(*img_, y, l, il - 1, pc);
        fillSpan(*img_, y, ir + 1, r, pc);
        if (brush)
            fillSpan(*img_, y, il, ir, bc);
    }
}

namespace {
// The box a shape's pixels cover: with a pen, its outline runs through
// x1..x2-1 and a wide pen is centred on it; without a pen the filled shape
// ends one pixel short on the right and bottom.
struct Box {
    int l, t, r, b;
};
Box outlineBox(int x1, int y1, int x2, int y2, bool pen, int w)
{
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    // Without a pen, x1 = 0 and x2 = 10 fill pixels 0..8.
    if (!pen)
        return {x1, y1, x2 - 2, y2 - 2};
    // With x1 = 10, x2 = 20 and w = 3, the outline covers 9..20, one pixel beyond the thin outline
    // 10..19 on each side.
    return {x1 - (w - 1) / 2, y1 - (w - 1) / 2, x2 - 1 + w / 2, y2 - 1 + w / 2};
}
} // namespace

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    const bool pen = Pen.Style != psClear, brush = Brush.Style != bsClear;
    const int w = std::max(1, Pen.Width);
    const Box b = outlineBox(x1, y1, x2, y2, pen, w);
    // A box that comes out inverted after the adjustment draws nothing but still reports a change.
    if (b.r >= b.l && b.b >= b.t) {
        Spans s(b.b - b.t + 1, {b.l, b.r});
        shape(s, b.t, w, pen, brush);
    }
    changed();
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    const bool pen = Pen.Style != psClear, brush = Brush.Style != bsClear;
    const int w = std::max(1, Pen.Width);
    const Box b = outlineBox(x1, y1, x2, y2, pen, w);
    if (b.r >= b.l && b.b >= b.t)
        shape(ellipseSpans(b.l, b.t, b.r, b.b), b.t, w, pen, brush);
    changed();
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int rw, int rh)
{
    const bool pen = Pen.Style != psClear, brush = Brush.Style != bsClear;
    const int w = std::max(1, Pen.Width);
    const Box b = outlineBox(x1, y1, x2, y2, pen, w);
    if (b.r >= b.l && b.b >= b.t)
        shape(roundRectSpans(b.l, b.t, b.r, b.b, rw, rh), b.t, w, pen, brush);
    changed();
}

void TCanvas::FillRect(const TRect& r)
{
    if (Brush.Style != bsClear) {
        const TColor c = ColorToRGB(Brush.Color);
        // Right and Bottom are exclusive, and fillSpan clips each row to the image.
        for (int y = r.Top; y < r.Bottom; ++y)
            fillSpan(*img_, y, r.Left, r.Right - 1, c);
    }
    changed();
}

void TCanvas::FrameRect(const TRect& r)
{
    // The frame is one pixel wide in the brush colour and is drawn whatever the brush style; an
    // empty rectangle returns without reporting a change.
    if (r.Right <= r.Left || r.Bottom <= r.Top)
        return;
    const TColor c = ColorToRGB(Brush.Color);
    fillSpan(*img_, r.Top, r.Left, r.Right - 1, c);
    fillSpan(*img_, r.Bottom - 1, r.Left, r.Right - 1, c);
    for (int y = r.Top; y < r.Bottom; ++y) {
        fillSpan(*img_, y, r.Left, r.Left, c);
        fillSpan(*img_, y, r.Right - 1, r.Right - 1, c);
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
        int ymin = pts[0].Y, ymax = pts[0].Y;
        for (const TPoint& p : pts) {
            ymin = std::min(ymin, p.Y);
            ymax = std::max(ymax, p.Y);
        }
        // Rows are clipped to the image before scanning. ymax is exclusive in the loop, so row
        // ymax itself is never filled.
        ymin = std::max(ymin, 0);
        ymax = std::min(ymax, img_->height());
        std::vector<double> xs;
        for (int y = ymin; y < ymax; ++y) {
            const double yc = y + 0.5;
            xs.clear();
            for (size_t i = 0; i < pts.size(); ++i) {
                const TPoint& a = pts[i];
                const TPoint& b = pts[(i + 1) % pts.size()];
                // The half-open test counts a vertex shared by two edges only once and skips
                // horizontal edges, which keeps the crossings in pairs.
                if ((a.Y <= yc && b.Y > yc) || (b.Y <= yc && a.Y > yc))
                    xs.push_back(a.X + (yc - a.Y) * (b.X - a.X) / double(b.Y - a.Y));
            }
            std::sort(xs.begin(), xs.end());
            // Each pair of sorted crossings bounds an inside run, and a pixel is filled when its
            // centre x + 0.5 lies in [xs[i], xs[i+1]). Crossings at 2.0 and 5.0 fill pixels 2..4.
            for (size_t i = 0; i + 1 < xs.size(); i += 2)
                fillSpan(*img_, y, int(std::ceil(xs[i] - 0.5)), int(std::ceil(xs[i + 1] - 0.5)) - 1, c);
        }
    }
    // The outline is drawn with the pen after the fill, closing from the last point back to the
    // first.
    for (size_t i = 0; i < pts.size(); ++i) {
        const TPoint& a = pts[i];
        const TPoint& b = pts[(i + 1) % pts.size()];
        line(a.X, a.Y, b.X, b.Y, false);
    }
    changed();
}

void TCanvas::Polyline(const std::vector<TPoint>& pts)
{
    // Fewer than two points draw nothing, but a change is still reported.
    for (size_t i = 0; i + 1 < pts.size(); ++i)
        line(pts[i].X, pts[i].Y, pts[i + 1].X, pts[i + 1].Y, false);
    changed();
}

void TCanvas::PolyBezier(const std::vector<TPoint>& pts)
{
    // Fewer than four points return without drawing, and points after the last complete group of
    // three are ignored.
    if (pts.size() < 4)
        return;
    std::vector<TPoint> flat{pts[0]};
    // Each segment uses its start point, two control points and an end point, which also starts
    // the next segment.
    for (size_t i = 0; i + 3 < pts.size(); i += 3) {
        const TPoint p0 = pts[i], p1 = pts[i + 1], p2 = pts[i + 2], p3 = pts[i + 3];
        const double len = std::hypot(p1.X - p0.X, p1.Y - p0.Y) + std::hypot(p2.X - p1.X, p2.Y - p1.Y) +
                           std::hypot(p3.X - p2.X, p3.Y - p2.Y);
        // The step count follows the control polygon's length, at about one step per three pixels
        // and never fewer than one. A polygon 30 pixels long gives 10 steps, with t = 0.1 .. 1.0.
        const int steps = std::max(1, int(len / 3));
        for (int k = 1; k <= steps; ++k) {
            const double t = double(k) / steps, u = 1 - t;
            const double x = u * u * u * p0.X + 3 * u * u * t * p1.X + 3 * u * t * t * p2.X + t * t * t * p3.X;
            const double y = u * u * u * p0.Y + 3 * u * u * t * p1.Y + 3 * u * t * t * p2.Y + t * t * t * p3.Y;
            const TPoint p{Round(x), Round(y)};
            // Rounding can put consecutive steps on the same pixel; repeats are dropped so line
            // never gets a zero-length segment.
            if (!(p == flat.back()))
                flat.push_back(p);
        }
    }
    for (size_t i = 0; i + 1 < flat.size(); ++i)
        line(flat[i].X, flat[i].Y, flat[i + 1].X, flat[i + 1].Y, false);
    // The curve ends on its last point.
    line(flat.back().X, flat.back().Y, flat.back().X, flat.back().Y, true);
    changed();
}

void TCanvas::FloodFill(int x, int y, TColor colour, TFillStyle style)
{
    const int w = img_->width(), h = img_->height();
    // A clear brush, or a seed outside the image, returns without reporting a change.
    if (Brush.Style == bsClear || x < 0 || y < 0 || x >= w || y >= h)
        return;
    colour = ColorToRGB(colour);
    auto fillable = [&](int px, int py) {
        const TColor c = getPx(*img_, px, py);
        // fsSurface spreads over pixels equal to colour. Any other style spreads over pixels that
        // differ from colour, so a border of that colour stops it.
        return style == fsSurface ? c == colour : c != colour;
    };
    if (!fillable(x, y))
        return;
    const TColor fill = ColorToRGB(Brush.Color);
    // seen marks each pixel as it is pushed, so no pixel is queued twice. Without it, filling with
    // the very colour being replaced under fsSurface would never end. It costs one byte per image
    // pixel.
    std::vector<uint8_t> seen(size_t(w) * h, 0);
    // An explicit stack stands in for recursion. Only the four orthogonal neighbours are followed,
    // so a diagonal gap stops the fill.
    std::vector<std::pair<int, int>> stack{{x, y}};
    seen[size_t(y) * w + x] = 1;
    while (!stack.empty()) {
        const auto [px, py] = stack.back();
        stack.pop_back();
        setPx(*img_, px, py, fill);
        const int nx[4] = {px - 1, px + 1, px, px};
        const int ny[4] = {py, py, py - 1, py + 1};
        for (int k = 0; k < 4; ++k) {
            if (nx[k] < 0 || ny[k] < 0 || nx[k] >= w || ny[k] >= h)
                continue;
            uint8_t& s = seen[size_t(ny[k]) * w + nx[k]];
            if (!s && fillable(nx[k], ny[k])) {
                s = 1;
                stack.push_back({nx[k], ny[k]});
            }
        }
    }
    changed();
}

struct TCanvas::FontCache {
    std::string name;
    int height;
    int style;
    QFont font;
    QFontMetrics metrics;
};

const TCanvas::FontCache& TCanvas::font() const
{
    const FontCache* c = fontCache_.get();
    // The cache is keyed only by name, pixel height and style; colour and orientation are applied
    // when the text is drawn.
    if (!c || c->name != Font.Name || c->height != Font.Height() || c->style != Font.Style) {
        const QFont f = Font.ToQFont();
        // A fresh shared object replaces the old one rather than being updated in place.
        fontCache_ = std::make_shared<FontCache>(FontCache{Font.Name, Font.Height(), Font.Style, f, QFontMetrics(f)});
    }
    return *fontCache_;
}

void TCanvas::TextOut(int x, int y, const QString& text)
{
    const FontCache& fc = font();
    const QFont& f = fc.font;
    const QFontMetrics& fm = fc.metrics;
    {
        // The painter lives only in this block, so its drawing has ended before PenPos moves and
        // changed() is called.
        QPainter p(img_);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.translate(x, y);
        // Orientation is in tenths of a degree. Negating it turns the text counterclockwise on
        // screen, since y grows downward.
        if (Font.Orientation != 0)
            p.rotate(-Font.Orientation / 10.0);
        if (Brush.Style != bsClear) {
            const TColor b = ColorToRGB(Brush.Color);
            // The background box is measured in the rotated frame, so it turns with the text.
            p.fillRect(QRect(0, 0, fm.horizontalAdvance(text), fm.height()),
                       QColor(GetRValue(b), GetGValue(b), GetBValue(b)));
        }
        const TColor c = ColorToRGB(Font.Color);
        p.setPen(QColor(GetRValue(c), GetGValue(c), GetBValue(c)));
        p.setFont(f);
        // Drawing at the ascent puts the baseline there, which makes y the top of the text.
        p.drawText(0, fm.ascent(), text);
    }
    // The pen moves right by the text's advance, even when the text is rotated.
    PenPos = {x + fm.horizontalAdvance(text), y};
    changed();
}

void TCanvas::TextOutCentered(const TRect& box, const std::string& text)
{
    // The two halves are taken separately: for a box starting at 0 and 100 wide with text 30 wide,
    // x = 0 + 50 - 15 = 35.
    TextOut(box.Left + box.Width() / 2 - TextWidth(text) / 2, box.Top + box.Height() / 2 - TextHeight(text) / 2,
            text);
}

int TCanvas::TextWidth(const QString& text) const { return font().metrics.horizontalAdvance(text); }

// Returns the font's line height; the text itself is not measured.
int TCanvas::TextHeight(const QString&) const { return font().metrics.height(); }

void TCanvas::copyBlock(const TRect& dest, const QImage& src, const TRect& sr, bool useTransparent,
                        TColor transparent)
{
    // Negative widths and heights mean a mirrored copy. Any zero size, or a null source, draws
    // nothing.
    const int dw = dest.Right - dest.Left, dh = dest.Bottom - dest.Top;
    const int sw = sr.Right - sr.Left, sh = sr.Bottom - sr.Top;
    if (dw == 0 || dh == 0 || sw == 0 || sh == 0 || src.isNull())
        return;
    // Normalise a mirrored destination into a mirrored source.
    int dl = dest.Left, dt = dest.Top, w = dw, h = dh;
    int sl = sr.Left, st = sr.Top, swr = sw, shr = sh;
    // A negative destination width moves the destination to its smaller edge and flips the source
    // instead: destination 10..0 over source 0..10 becomes destination 0..10 with sl = 10 and swr
    // = -10.
    if (w < 0) {
        dl += w;
        w = -w;
        sl += swr;
        swr = -swr;
    }
    if (h < 0) {
        dt += h;
        h = -h;
        st += shr;
        shr = -shr;
    }
    // x0..x1 and y0..y1 are the destination pixels that lie inside the image, with the upper
    // bounds exclusive.
    const int x0 = std::max(dl, 0), x1 = std::min(dl + w, img_->width());
    const int y0 = std::max(dt, 0), y1 = std::min(dt + h, img_->height());
    if (x0 >= x1 || y0 >= y1)
        return;

    // After normalising, w and h are positive, so a mirrored copy never counts as unscaled and
    // always takes the sampling path below.
    const bool unscaled = swr == w && shr == h;
    if (unscaled && CopyMode == cmSrcCopy && !useTransparent) {
        const bool same = src.format() == img_->format();
        const int bpp = is24(*img_) ? 3 : 4, sbpp = is24(src) ? 3 : 4;
        for (int y = y0; y < y1; ++y) {
            const int sy = st + (y - dt);
            // Source rows and columns outside the picture are skipped. When the source start is
            // below zero, the destination start shifts right by the same number of pixels.
            int sxa = sl + (x0 - dl), sxb = sl + (x1 - dl);
            int dxa = x0;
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
            // Equal formats copy bytes as they lie; a copy between the two formats repacks the
            // channels.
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
        return;
    }
    if (unscaled && !useTransparent && src.format() == img_->format()) {
        // And, or and exclusive or of two pictures of one format work on
        // their bytes as they lie; a 32-bit picture stays opaque.
        const int bpp = is24(*img_) ? 3 : 4;
        // The horizontal clip is the same for every row, so it is computed once.
        const int sxa = std::max(sl + (x0 - dl), 0), sxb = std::min(sl + (x1 - dl), src.width());
        const int dxa = x0 + (sxa - (sl + (x0 - dl)));
        if (sxa >= sxb)
            return;
        const size_t bytes = size_t(bpp) * (sxb - sxa);
        for (int y = y0; y < y1; ++y) {
            const int sy = st + (y - dt);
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
            // cmSrcCopy never reaches this switch, because unscaled plain copies take the path
            // above.
            case cmSrcCopy:
                break;
            }
        }
        return;
    }
    // Row pointers are fetched once per row; pixels are read and written in
    // place, in either format.
    const int srcW = src.width(), srcH = src.height();
    const bool s24 = is24(src), d24 = is24(*img_);
    auto read = [](const uint8_t* row, int x, bool b24) -> TColor {
        if (b24) {
            const uint8_t* p = row + 3 * x;
            return TColor(p[2]) | (TColor(p[1]) << 8) | (TColor(p[0]) << 16);
        }
        return fromRgb32(reinterpret_cast<const QRgb*>(row)[x]);
    };
    for (int y = y0; y < y1; ++y) {
        // Samples the nearest source pixel at the destination pixel's centre: with h = 4 and shr =
        // 2, rows 0..3 read source rows 0, 0, 1, 1. FloorDiv rounds toward negative infinity,
        // which a mirrored copy needs: with shr = -2 and st = 2, row 0 gives -1 and so reads row
        // 1.
        const int sy = st + FloorDiv((2 * (y - dt) + 1) * shr, 2 * h);
        if (sy < 0 || sy >= srcH)
            continue;
        const uint8_t* srow = src.constScanLine(sy);
        uint8_t* drow = img_->scanLine(y);
        for (int x = x0; x < x1; ++x) {
            const int sx = sl + FloorDiv((2 * (x - dl) + 1) * swr, 2 * w);
            if (sx < 0 || sx >= srcW)
                continue;
            TColor c = read(srow, sx, s24);
            // Source pixels of the transparent colour leave the destination untouched; this test
            // runs before the copy mode is applied.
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

// Assigning the QImage shares its data, so the fast case copies no pixels until either side is
// next written. Every other case goes through copyBlock with the picture's transparency, so a
// transparent picture skips its key colour.
void TCanvas::Draw(int x, int y, const TBitmap& pic)
{
    // Drawing a whole same-sized picture at the origin shares its pixels.
    if (x == 0 && y == 0 && CopyMode == cmSrcCopy && !pic.Transparent && pic.Width() == img_->width() &&
        pic.Height() == img_->height() && pic.Image().format() == img_->format()) {
        *img_ = pic.Image();
    } else {
        copyBlock(Bounds(x, y, pic.Width(), pic.Height()), pic.Image(), Rect(0, 0, pic.Width(), pic.Height()),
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
    // A copy within one canvas reads from a snapshot, so overlapping areas see the pixels as they
    // were before the copy began.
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
    // The key colour is resolved first, so a system colour can serve as the key; the canvas's
    // CopyMode still applies to the remaining pixels.
    copyBlock(dest, source.Image(), sourceRect, true, ColorToRGB(transparent));
    changed();
}

TColor TCanvas::Pixel(int x, int y) const
{
    // A read outside the image returns clNone rather than a colour.
    if (x < 0 || y < 0 || x >= img_->width() || y >= img_->height())
        return clNone;
    return getPx(*img_, x, y);
}

void TCanvas::SetPixel(int x, int y, TColor c)
{
    // Writes outside the image are ignored and report no change.
    if (x < 0 || y < 0 || x >= img_->width() || y >= img_->height())
        return;
    setPx(*img_, x, y, ColorToRGB(c));
    changed();
}

TRect TCanvas::ClipRect() const { return Rect(0, 0, img_->width(), img_->height()); }

QImage ToDisplayImage(const QImage& img)
{
    // Formats other than BGR888 are converted by Qt; 24-bit rows go through bgrToRgb32.
    if (!is24(img))
        return img.convertToFormat(QImage::Format_RGB32);
    const int w = img.width(), h = img.height();
    QImage out(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        bgrToRgb32(img.constScanLine(y), reinterpret_cast<QRgb*>(out.scanLine(y)), w);
    return out;
}

// ---------------------------------------------------------------------------
// Bitmap

static QImage::Format qtFormat(TPixelFormat f)
{
    // pf24bit maps to BGR888, and every other format maps to RGB32.
    return f == pf24bit ? QImage::Format_BGR888 : QImage::Format_RGB32;
}

// The canvas keeps the address of img_, so it follows the image through reassignment by SetSize,
// Assign or SetPixelFormat.
TBitmap::TBitmap() : Canvas(&img_) {}

TBitmap::TBitmap(int width, int height, TPixelFormat format) : Canvas(&img_), format_(format)
{
    img_ = QImage(std::max(width, 0), std::max(height, 0), qtFormat(format));
    // New bitmaps start out white.
    img_.fill(Qt::white);
}

void TBitmap::SetSize(int width, int height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    // An unchanged size leaves the picture as it is.
    if (width == img_.width() && height == img_.height() && !img_.isNull())
        return;
    // The existing format is kept; a null image takes format_ instead.
    const QImage::Format f = img_.isNull() ? qtFormat(format_) : img_.format();
    QImage next(width, height, f);
    next.fill(Qt::white);
    // The old picture stays in the top left corner.
    const int rows = std::min(height, img_.height());
    // Both images share one format here, so the bytes per pixel taken from next also fit img_. A
    // null old image has no rows, so nothing is copied.
    const size_t bytes = size_t(std::min(width, img_.width())) * (is24(next) ? 3 : 4);
    for (int y = 0; y < rows; ++y)
        std::memcpy(next.scanLine(y), img_.constScanLine(y), bytes);
    img_ = std::move(next);
}

TPixelFormat TBitmap::PixelFormat() const
{
    // A null image reports the format requested last; otherwise the format is read from the
    // pixels.
    return img_.isNull() ? format_ : is24(img_) ? pf24bit : pfDevice;
}

void TBitmap::SetPixelFormat(TPixelFormat format)
{
    // The request is recorded even for a null image, so the next image SetSize makes uses it.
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
    // Repacks each 32-bit pixel into blue, green, red bytes and drops alpha.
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
    // Raw rows are handed out only for 24-bit pictures, so callers can rely on three bytes per
    // pixel, blue first.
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
    // An explicit colour wins. Otherwise the bottom-left pixel is the key, and an empty picture
    // has none.
    if (TransparentColor != clNone)
        return ColorToRGB(TransparentColor);
    if (img_.isNull() || img_.height() == 0 || img_.width() == 0)
        return clNone;
    return getPx(img_, 0, img_.height() - 1);
}

void TBitmap::SetMonochrome(bool mono)
{
    // Only switching on changes pixels: every pixel that is not exactly white turns black.
    // Switching off leaves the two colours as they are.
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
    // Pixels of the key colour become white and all others black, and the result counts as
    // monochrome.
    transparent = ColorToRGB(transparent);
    const int w = img_.width(), h = img_.height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            setPx(img_, x, y, getPx(img_, x, y) == transparent ? clWhite : clBlack);
    monochrome_ = true;
}

void TBitmap::Assign(const TBitmap& other)
{
    // The image is shared as QImage data rather than copied pixel by pixel.
    img_ = other.img_;
    format_ = other.format_;
    monochrome_ = other.monochrome_;
    Transparent = other.Transparent;
    TransparentColor = other.TransparentColor;
}

void TBitmap::Assign(const QImage& image)
{
    // Only the two formats this file handles are kept as they are; any other is converted to
    // RGB32. The transparency fields are left unchanged.
    if (image.format() == QImage::Format_BGR888 || image.format() == QImage::Format_RGB32)
        img_ = image;
    else
        img_ = image.convertToFormat(QImage::Format_RGB32);
    format_ = is24(img_) ? pf24bit : pfDevice;
    monochrome_ = false;
}

// The numeric id is looked up by its decimal name.
void TBitmap::LoadFromResourceID(int id) { Assign(LoadResourcePicture(std::to_string(id))); }

void TBitmap::LoadFromResourceName(const std::string& name) { Assign(LoadResourcePicture(name)); }

} // namespace ui
