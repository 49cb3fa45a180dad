// The integer rasteriser: the shortcuts it takes give exactly the pixels of
// the rule they stand for.
#include "base/raster.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <random>
#include <set>
#include <utility>

using namespace base;

namespace {

using Pixels = std::set<std::pair<int, int>>;

// A wide line as the rule says it: the pen's stamp at every pixel of the
// line, both ends included.
Pixels stampedLine(int x0, int y0, int x1, int y1, int w)
{
    Pixels p;
    const Stamp& s = PenStamp(w);
    WalkLine(x0, y0, x1, y1, true, [&](int x, int y) {
        for (int i = 0; i < int(s.rows.size()); ++i)
            for (int dx = s.rows[i].first; dx <= s.rows[i].second; ++dx)
                p.insert({x + dx, y + s.lo + i});
    });
    return p;
}

Pixels spanPixels(const Spans& rows, int top)
{
    Pixels p;
    for (int i = 0; i < int(rows.size()); ++i)
        for (int x = rows[i].first; x <= rows[i].second; ++x)
            p.insert({x, top + i});
    return p;
}

} // namespace

TEST(Raster, AWideLineRowByRowIsItsStampedPixels)
{
    std::mt19937 rng(2014);
    std::uniform_int_distribution<int> coordinate(-40, 40);
    for (int w = 2; w <= 9; ++w)
        for (int n = 0; n < 300; ++n) {
            const int x0 = coordinate(rng), y0 = coordinate(rng), x1 = coordinate(rng), y1 = coordinate(rng);
            int top = 0;
            const Spans rows = WideLineSpans(x0, y0, x1, y1, w, top);
            ASSERT_EQ(spanPixels(rows, top), stampedLine(x0, y0, x1, y1, w))
                << "width " << w << " from " << x0 << "," << y0 << " to " << x1 << "," << y1;
        }
}

TEST(Raster, AWideLineOfOnePointIsTheRoundStamp)
{
    int top = 0;
    const Spans rows = WideLineSpans(5, 5, 5, 5, 5, top);
    EXPECT_EQ(top, 3);
    EXPECT_EQ(rows, (Spans{{4, 6}, {3, 7}, {3, 7}, {3, 7}, {4, 6}}));
}

TEST(Raster, PolygonRowsAreTheEvenOddRuleAtPixelCentres)
{
    // Each pixel whose centre the polygon holds by the even-odd rule, and no
    // other, for random polygons of 3 to 7 corners, self-crossing ones too.
    std::mt19937 rng(24);
    std::uniform_int_distribution<int> coordinate(-20, 20), corners(3, 7);
    for (int n = 0; n < 400; ++n) {
        std::vector<TPoint> pts(size_t(corners(rng)));
        for (TPoint& p : pts)
            p = {coordinate(rng), coordinate(rng)};
        Pixels spans, rule;
        PolygonSpans(pts, -21, 21, [&](int y, int x1, int x2) {
            for (int x = x1; x <= x2; ++x)
                spans.insert({x, y});
        });
        for (int y = -21; y < 21; ++y)
            for (int x = -21; x < 21; ++x) {
                const double cx = x + 0.5, cy = y + 0.5;
                bool inside = false;
                for (size_t i = 0; i < pts.size(); ++i) {
                    const TPoint& a = pts[i];
                    const TPoint& b = pts[(i + 1) % pts.size()];
                    if ((a.Y <= cy) != (b.Y <= cy) && cx < a.X + (cy - a.Y) * (b.X - a.X) / double(b.Y - a.Y))
                        inside = !inside;
                }
                if (inside)
                    rule.insert({x, y});
            }
        ASSERT_EQ(spans, rule) << "polygon " << n;
    }
}

TEST(Raster, AWideLineAnywhereIsItsShapeMoved)
{
    // The rows handed out for a line are those of the same steps from the
    // origin, moved; lines of every direction and length, kept or not.
    std::mt19937 rng(99);
    std::uniform_int_distribution<int> coordinate(-60, 60);
    for (int n = 0; n < 2000; ++n) {
        const int x0 = coordinate(rng), y0 = coordinate(rng), x1 = coordinate(rng), y1 = coordinate(rng);
        const int w = 2 + n % 6;
        int top = 0;
        const Spans rows = WideLineSpans(x0, y0, x1, y1, w, top);
        Pixels handed;
        WideLineRows(x0, y0, x1, y1, w, [&](int y, int a, int b) {
            for (int x = a; x <= b; ++x)
                handed.insert({x, y});
        });
        ASSERT_EQ(handed, spanPixels(rows, top)) << x0 << "," << y0 << " to " << x1 << "," << y1 << " width " << w;
    }
}
