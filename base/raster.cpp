/*
 * Turns shapes into per-row pixel spans from geometry alone, so the same coordinates always give
 * the same pixels. Ellipses, rounded rectangles and erosion work on whole span lists.
 * WideLineGather builds wide lines by stamping a round pen from PenStamp along WalkLineRuns'
 * Bresenham runs. WideLineShapeOf keeps that result per step and width. Polygon edges become exact
 * integer crossings for PolygonSpans, and Bezier curves are flattened into polylines before
 * drawing.
 */
#include "base/raster.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <unordered_map>

namespace base {

Spans Erode(const Spans& s)
{
    const int n = int(s.size());
    Spans out(n, {1, 0});
    for (int i = 0; i < n; ++i) {
        // The first and last rows stay empty, since a one-pixel outline has no inside there. Three
        // rows of {0,4} give {1,3} in the middle.
        if (i == 0 || i == n - 1)
            continue;
        int l = s[i].first + 1, r = s[i].second - 1;
        l = std::max({l, s[i - 1].first, s[i + 1].first});
        r = std::min({r, s[i - 1].second, s[i + 1].second});
        out[i] = {l, r};
    }
    return out;
}

Spans EllipseSpans(int left, int top, int right, int bottom)
{
    Spans s;
    // Centre and radii are in pixel-edge coordinates. For box 0..3, cx = 2 and rx = 2; row 0 is
    // sampled at 0.5 and gives {1,2}, and row 1 gives {0,3}.
    const double cx = (left + right + 1) / 2.0, cy = (top + bottom + 1) / 2.0;
    const double rx = (right - left + 1) / 2.0, ry = (bottom - top + 1) / 2.0;
    for (int y = top; y <= bottom; ++y) {
        const double dy = (y + 0.5 - cy) / ry;
        const double q = 1.0 - dy * dy;
        if (q < 0 || rx <= 0) {
            s.push_back({1, 0});
            continue;
        }
        const double half = rx * std::sqrt(q);
        s.push_back({int(std::ceil(cx - half - 0.5)), int(std::floor(cx + half - 0.5))});
    }
    return s;
}

Spans RoundRectSpans(int left, int top, int right, int bottom, int w, int h)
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
        if (dy > 0)
            inset = rw - rw * std::sqrt(std::max(0.0, 1.0 - dy * dy));
        s.push_back({int(std::ceil(left + inset - 0.5)), int(std::floor(right + 1 - inset - 0.5))});
    }
    return s;
}

Box OutlineBox(int x1, int y1, int x2, int y2, bool pen, int w)
{
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    if (!pen)
        return {x1, y1, x2 - 2, y2 - 2};
    // Width 3 from 10 to 20 covers 9..20, and width 1 covers 10..19.
    return {x1 - (w - 1) / 2, y1 - (w - 1) / 2, x2 - 1 + w / 2, y2 - 1 + w / 2};
}

const Stamp& PenStamp(int w)
{
    static std::vector<Stamp> cache;
    if (int(cache.size()) <= w)
        cache.resize(w + 1);
    Stamp& s = cache[w];
    if (s.rows.empty()) {
        s.lo = -(w - 1) / 2;
        const int hi = s.lo + w - 1;
        // A pixel is in the stamp when it lies within half the width of the centre m, with a
        // little slack for exact ties. Width 4 gives lo = -1 and m = 0.5, so the rows are {0,1},
        // {-1,2}, {-1,2}, {0,1}.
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

void WideLineGather(int x0, int y0, int x1, int y1, int w, int& top, int& n, const int*& leftOut,
                    const int*& rightOut)
{
    const Stamp& stamp = PenStamp(w);
    const int rows = int(stamp.rows.size());
    top = std::min(y0, y1) + stamp.lo;
    // The rows run from the top run's stamp to the bottom run's stamp: the line's |dy| + 1 rows
    // plus rows - 1 more.
    n = std::abs(y1 - y0) + rows;
    // Scratch rows, kept between lines: a picture draws many.
    static thread_local std::vector<int> left, right;
    // INT_MAX and INT_MIN leave any row that no run touches with left > right, which reads as
    // empty.
    left.assign(size_t(n), INT_MAX);
    right.assign(size_t(n), INT_MIN);
    // The stamp at a run of the line's pixels in one row, xa..xb.
    const auto stampRun = [&](int y, int xa, int xb) {
        int* l = left.data() + (y + stamp.lo - top);
        int* r = right.data() + (y + stamp.lo - top);
        for (int i = 0; i < rows; ++i) {
            l[i] = std::min(l[i], xa + stamp.rows[size_t(i)].first);
            r[i] = std::max(r[i], xb + stamp.rows[size_t(i)].second);
        }
    };
    WalkLineRuns(x0, y0, x1, y1, true, stampRun);
    // These pointers refer to this thread's scratch arrays and hold only until the next gather on
    // the same thread.
    leftOut = left.data();
    rightOut = right.data();
}

const WideLineShape& WideLineShapeOf(int dx, int dy, int w)
{
    static thread_local std::unordered_map<uint64_t, WideLineShape> shapes;
    static thread_local WideLineShape unkept;
    // The key: dx and dy in 21 bits each, w in 16; longer lines or wider
    // pens are worked out each time.
    if (std::abs(dx) >= (1 << 20) || std::abs(dy) >= (1 << 20) || w >= (1 << 16)) {
        unkept.rows = WideLineSpans(0, 0, dx, dy, w, unkept.top);
        return unkept;
    }
    // dx goes in bits 37..57, dy in bits 16..36 and w in bits 0..15. The masking keeps negative
    // steps in their two's-complement 21 bits.
    const uint64_t key = (uint64_t(dx & 0x1FFFFF) << 37) | (uint64_t(dy & 0x1FFFFF) << 16) | uint64_t(w);
    if (const auto it = shapes.find(key); it != shapes.end())
        return it->second;
    // Clearing drops every kept shape, so a reference returned earlier is good only until a later
    // call here.
    if (shapes.size() > 4096)
        shapes.clear();
    WideLineShape& shape = shapes[key];
    shape.rows = WideLineSpans(0, 0, dx, dy, w, shape.top);
    return shape;
}

Spans WideLineSpans(int x0, int y0, int x1, int y1, int w, int& top)
{
    int n = 0;
    const int *left = nullptr, *right = nullptr;
    WideLineGather(x0, y0, x1, y1, w, top, n, left, right);
    Spans out(size_t(n), {1, 0});
    for (int i = 0; i < n; ++i)
        if (left[i] <= right[i])
            out[size_t(i)] = {left[i], right[i]};
    return out;
}

std::vector<PolygonEdge> PolygonEdges(const std::vector<TPoint>& pts)
{
    // The edge from a to b crosses the centre line of row y (y + 1/2) at
    //   x = a.X + (y + 1/2 - a.Y) (b.X - a.X) / (b.Y - a.Y),
    // and its first pixel is the ceiling of x - 1/2, that is of
    //   (2 a.X dy - dy + (2 y + 1 - 2 a.Y) dx) / (2 dy).
    std::vector<PolygonEdge> edges;
    for (size_t i = 0; i < pts.size(); ++i) {
        const TPoint& a = pts[i];
        const TPoint& b = pts[i + 1 == pts.size() ? 0 : i + 1];
        if (a.Y == b.Y)
            continue;
        const long long dx = b.X - a.X, dy = b.Y - a.Y;
        // These are the numerator of the formula above at y = 0 and what each row adds to it. Both
        // are negated, with d, when the edge runs upward, so d stays positive for firstPixel's
        // rounding.
        long long n = 2 * a.X * dy - dy + (1 - 2 * a.Y) * dx, step = 2 * dx, d = 2 * dy;
        if (d < 0) {
            n = -n;
            step = -step;
            d = -d;
        }
        edges.push_back({std::min(a.Y, b.Y), std::max(a.Y, b.Y), n, step, d});
    }
    return edges;
}

std::vector<TPoint> FlattenBezier(const std::vector<TPoint>& pts)
{
    std::vector<TPoint> flat{pts[0]};
    // pts needs at least the start point, and any points after the last full group of three are
    // not used.
    for (size_t i = 0; i + 3 < pts.size(); i += 3) {
        const TPoint p0 = pts[i], p1 = pts[i + 1], p2 = pts[i + 2], p3 = pts[i + 3];
        const double len = std::hypot(p1.X - p0.X, p1.Y - p0.Y) + std::hypot(p2.X - p1.X, p2.Y - p1.Y) +
                           std::hypot(p3.X - p2.X, p3.Y - p2.Y);
        // There is about one step for every 3 pixels of control polygon: a length of 30 gives t =
        // 0.1, 0.2, ..., 1.
        const int steps = std::max(1, int(len / 3));
        for (int k = 1; k <= steps; ++k) {
            const double t = double(k) / steps, u = 1 - t;
            const double x = u * u * u * p0.X + 3 * u * u * t * p1.X + 3 * u * t * t * p2.X + t * t * t * p3.X;
            const double y = u * u * u * p0.Y + 3 * u * u * t * p1.Y + 3 * u * t * t * p2.Y + t * t * t * p3.Y;
            const TPoint p{base::Round(x), base::Round(y)};
            if (!(p == flat.back()))
                flat.push_back(p);
        }
    }
    return flat;
}

} // namespace base
