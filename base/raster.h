// Integer rasterising with the pixel rules the doors are written against: the
// pixels that lines, filled shapes and wide pens cover, as spans of whole
// pixels, without antialiasing. The canvas lays them onto its picture; this
// part knows nothing of pictures or colours.
#pragma once

#include "base/types.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace base {

using base::TPoint;

// An inclusive x range of one row; empty when first > second.
using Span = std::pair<int, int>;
// A shape as one span per row, from its top row down.
using Spans = std::vector<Span>;

// Peels one 4-connected layer off a convex shape: the inside of a one-pixel
// outline.
Spans Erode(const Spans& s);
// The pixels of an ellipse inscribed in the box left..right, top..bottom (all
// inclusive), sampled at pixel centres.
Spans EllipseSpans(int left, int top, int right, int bottom);
// A rectangle with corners rounded by ellipses of w x h.
Spans RoundRectSpans(int left, int top, int right, int bottom, int w, int h);

// The box a shape's pixels cover (inclusive): with a pen, its outline runs
// through x1..x2-1 and a wide pen is centred on it; without a pen the filled
// shape ends one pixel short on the right and bottom.
struct Box {
    int l, t, r, b;
};
Box OutlineBox(int x1, int y1, int x2, int y2, bool pen, int penWidth);

// The pixels a pen of width w covers around one point: rows of spans
// relative to the point, from row `lo` down; round for wide pens.
struct Stamp {
    int lo = 0;
    std::vector<Span> rows;
};
const Stamp& PenStamp(int w);

// The pixels of a line from (x0, y0) to (x1, y1) (Bresenham), the end pixel
// only when asked for: plot(x, y) for each.
template <class Plot>
void WalkLine(int x0, int y0, int x1, int y1, bool withEnd, Plot&& plot)
{
    const int dx = x1 > x0 ? x1 - x0 : x0 - x1, dy = -(y1 > y0 ? y1 - y0 : y0 - y1);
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

// The pixels a pen of width w > 1 covers along a line from (x0, y0) to
// (x1, y1): its stamp at every pixel of the line, both ends included (the
// ends are round). Each row of that is one run, so the result is one span a
// row from row `top` down. (A finer scale draws every line so.)
Spans WideLineSpans(int x0, int y0, int x1, int y1, int w, int& top);
// The same, handed out row by row as fill(y, x1, x2) without a list.
template <class Fill>
void WideLineRows(int x0, int y0, int x1, int y1, int w, Fill&& fill);

// The pixels of the same line gathered into runs, the neighbouring pixels
// of one row each: run(y, xa, xb) for each (a line has one run a row).
template <class Run>
void WalkLineRuns(int x0, int y0, int x1, int y1, bool withEnd, Run&& run)
{
    bool open = false;
    int runY = 0, runA = 0, runB = 0;
    WalkLine(x0, y0, x1, y1, withEnd, [&](int x, int y) {
        if (open && y == runY) {
            runA = std::min(runA, x);
            runB = std::max(runB, x);
            return;
        }
        if (open)
            run(runY, runA, runB);
        open = true;
        runY = y;
        runA = runB = x;
    });
    if (open)
        run(runY, runA, runB);
}

// The inside of a polygon by the even-odd rule, a pixel belonging to it when
// its centre does: fill(y, x1, x2) for each inclusive span of the rows
// ymin..ymax-1.
template <class Fill>
void PolygonSpans(const std::vector<TPoint>& pts, int ymin, int ymax, Fill&& fill);

// Cubic Bezier segments (the start point, then three points a segment) as
// the points of a polyline, each a whole pixel, none twice in a row.
std::vector<TPoint> FlattenBezier(const std::vector<TPoint>& pts);

// A 4-connected flood fill over a w x h grid from (x, y): every cell that
// `fillable` accepts and that is joined to the start by such cells gets
// `set`. Nothing when the start is outside or not fillable.
template <class Fillable, class Set>
void FloodFill4(int w, int h, int x, int y, Fillable&& fillable, Set&& set);

// ---------------------------------------------------------------------------

// The first whole pixel whose centre lies at or right of x.
inline int CeilHalf(double x) { return int(std::ceil(x - 0.5)); }
// A polygon's edges as the rows they cross: edge i crosses rows lo..hi-1,
// and in row y its crossing's first pixel (the first whose centre lies at or
// right of it) is the ceiling of (n + y * step) / d, d > 0. Exact integer
// arithmetic, the same as the even-odd rule's crossings at the rows'
// centre lines.
struct PolygonEdge {
    int lo, hi;
    long long n, step, d;
    int firstPixel(int y) const
    {
        const long long num = n + y * step;
        return int(num >= 0 ? (num + d - 1) / d : -((-num) / d));
    }
};
std::vector<PolygonEdge> PolygonEdges(const std::vector<TPoint>& pts);

template <class Fill>
void PolygonSpans(const std::vector<TPoint>& pts, int ymin, int ymax, Fill&& fill)
{
    const std::vector<PolygonEdge> edges = PolygonEdges(pts);
    static thread_local std::vector<int> xs;
    xs.resize(edges.size());
    for (int y = ymin; y < ymax; ++y) {
        // The crossings of the row, left to right (a few: sorted as they come).
        size_t m = 0;
        for (const PolygonEdge& e : edges) {
            if (y < e.lo || y >= e.hi)
                continue;
            const int x = e.firstPixel(y);
            size_t j = m++;
            for (; j > 0 && xs[j - 1] > x; --j)
                xs[j] = xs[j - 1];
            xs[j] = x;
        }
        for (size_t i = 0; i + 1 < m; i += 2)
            fill(y, xs[i], xs[i + 1] - 1);
    }
}

// The rows of a wide line: the stamp's rows at each run of the line's
// pixels in one row, gathered in two scratch arrays.
void WideLineGather(int x0, int y0, int x1, int y1, int w, int& top, int& n, const int*& left, const int*& right);

// The rows of a wide line from (0, 0) to (dx, dy), from row `top` down; a
// line elsewhere is the same moved (the walk depends only on the steps).
// Kept for the lines a picture draws again and again: the edges of a grid or
// of shapes of one size are parallel and of equal length.
struct WideLineShape {
    int top = 0;
    Spans rows;
};
const WideLineShape& WideLineShapeOf(int dx, int dy, int w);

template <class Fill>
void WideLineRows(int x0, int y0, int x1, int y1, int w, Fill&& fill)
{
    const WideLineShape& shape = WideLineShapeOf(x1 - x0, y1 - y0, w);
    const int n = int(shape.rows.size());
    for (int i = 0; i < n; ++i)
        if (shape.rows[size_t(i)].first <= shape.rows[size_t(i)].second)
            fill(y0 + shape.top + i, x0 + shape.rows[size_t(i)].first, x0 + shape.rows[size_t(i)].second);
}

template <class Fillable, class Set>
void FloodFill4(int w, int h, int x, int y, Fillable&& fillable, Set&& set)
{
    if (x < 0 || y < 0 || x >= w || y >= h || !fillable(x, y))
        return;
    std::vector<unsigned char> seen(size_t(w) * h, 0);
    std::vector<std::pair<int, int>> stack{{x, y}};
    seen[size_t(y) * w + x] = 1;
    while (!stack.empty()) {
        const auto [px, py] = stack.back();
        stack.pop_back();
        set(px, py);
        const int nx[4] = {px - 1, px + 1, px, px};
        const int ny[4] = {py, py, py - 1, py + 1};
        for (int k = 0; k < 4; ++k) {
            if (nx[k] < 0 || ny[k] < 0 || nx[k] >= w || ny[k] >= h)
                continue;
            unsigned char& s = seen[size_t(ny[k]) * w + nx[k]];
            if (!s && fillable(nx[k], ny[k])) {
                s = 1;
                stack.push_back({nx[k], ny[k]});
            }
        }
    }
}

} // namespace base
