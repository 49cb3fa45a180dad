#include "doors/cylinder/walze_draw.h"

#include <utility>
#include <vector>

using namespace ui;

namespace doors {

namespace {

// The exchange sort of the drawing: for each place, every later entry whose
// key is greater is swapped in, so the keys end up falling (farthest first).
template <typename Entry> void sortFarthestFirst(Entry* entries, double* keys, int n)
{
    for (int a = 0; a < n - 1; ++a)
        for (int b = a + 1; b < n; ++b)
            if (keys[a] < keys[b]) {
                std::swap(keys[a], keys[b]);
                std::swap(entries[a], entries[b]);
            }
}

} // namespace

std::array<SlotIndex, 27> DrawingOrder(const Slots& display, int sortMode)
{
    std::array<SlotIndex, 27> order;
    std::array<double, 27> keys;
    int n = 0;
    for (int a = 1; a <= 3; ++a)
        for (int b = 1; b <= 3; ++b)
            for (int k = 1; k <= 3; ++k) {
                // Layers along y outermost, or along x in sort mode 2.
                const SlotIndex s = sortMode == SortLeftRightLayers ? SlotIndex{b, a, k} : SlotIndex{a, b, k};
                order[n] = s;
                keys[n] = display[s.i][s.j][s.k].centre.z;
                ++n;
            }
    if (sortMode == SortAll) {
        sortFarthestFirst(order.data(), keys.data(), 27);
    } else {
        for (int layer = 0; layer < 3; ++layer)
            sortFarthestFirst(order.data() + 9 * layer, keys.data() + 9 * layer, 9);
    }
    return order;
}

int WalzeScale(int height) { return Round(height * 60.0 / 696.0); }

void DrawWalze(TCanvas& cv, const Slots& display, int sortMode)
{
    const int s = WalzeScale(cv.Height());
    const int cx = cv.Width() / 2, cy = cv.Height() / 2;
    cv.Pen.Width = 3;
    cv.Pen.Color = clMaroon;
    cv.Pen.Style = psSolid;
    cv.Brush.Style = bsSolid;

    const std::array<SlotIndex, 27> order = DrawingOrder(display, sortMode);
    std::vector<TPoint> polygon;
    polygon.reserve(4);
    // The farthest piece is hidden behind the others.
    for (int e = 1; e < 27; ++e) {
        const Piece& p = display[order[e].i][order[e].j][order[e].k];
        const int faces = FaceCount(p);
        std::array<PieceFace, 6> face;
        std::array<double, 6> keys;
        for (int f = 0; f < faces; ++f) {
            face[f] = FaceOf(p, f + 1);
            if (p.shape == FullCube) {
                keys[f] = p.faceCentres[f + 1].z;
            } else {
                double z = 0;
                for (int c = 0; c < face[f].count(); ++c)
                    z += p.corners[face[f].corners[c]].z;
                keys[f] = z / face[f].count();
            }
        }
        sortFarthestFirst(face.data(), keys.data(), faces);
        // Every face is drawn, the far ones first; nearer ones paint over them.
        for (int f = 0; f < faces; ++f) {
            cv.Brush.Color = face[f].colour;
            polygon.clear();
            for (int c = 0; c < face[f].count(); ++c) {
                const Point3& q = p.corners[face[f].corners[c]];
                polygon.push_back({Round(cx + s * q.x), Round(cy - s * q.y)});
            }
            cv.Polygon(polygon);
        }
    }
}

} // namespace doors
