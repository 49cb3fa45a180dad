// The cube lattice of the door "Kubus" (picture SUKU, 643 x 602): 27 white
// balls at the centres where the door lays its edit fields, joined by the
// lattice's edges along the three axes, drawn from the back to the front.
// Lines and outlines grow thicker toward the viewer, so the near edges stand
// out and the far ones recede; black on white, with grey only at the smooth
// edges of the lines. Drawn at 1x and at 2x.
#include "artwork.h"

#include "doors/logic/sudokubus.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

using namespace artwork;
using doors::SudokubusGeometry;

namespace {

constexpr double Radius = 25;

struct Item {
    double nearness;
    bool ball;
    int a, b; // cells: the ball (a), or the edge from a to b
};

int cellOf(int layer, int row, int column) { return 9 * layer + 3 * row + column + 1; }

// How near a cell is to the viewer. The picture shows a step to the right as
// (164, 33), a step toward the front as (-123, 41) and a layer down as
// (0, 196.5); the direction these three cancel in is the line of sight, and
// it points to the right, the front and upward.
double nearness(int cell)
{
    const int layer = (cell - 1) / 9, row = (cell - 1) % 9 / 3, column = (cell - 1) % 3;
    return 0.75 * column + row - 0.335 * layer;
}

QPointF centre(int cell)
{
    const base::TPoint c = SudokubusGeometry::ballCentre(cell);
    return {double(c.X), double(c.Y)};
}

// 0 at the farthest ball, 1 at the nearest.
double depthShare(double n) { return std::clamp((n + 0.67) / (3.5 + 0.67), 0.0, 1.0); }

void drawSuku(const QString& dir, int scale, const std::vector<Item>& items)
{
    QImage img(SudokubusGeometry::PictureWidth * scale, SudokubusGeometry::PictureHeight * scale,
               QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    for (const Item& it : items) {
        const double t = depthShare(it.nearness);
        if (it.ball) {
            const double w = 1.4 + 1.8 * t;
            p.setPen(QPen(Qt::black, w));
            p.setBrush(Qt::white);
            p.drawEllipse(centre(it.a), Radius, Radius);
            continue;
        }
        // An edge runs from outline to outline; the balls are not crossed.
        const QPointF a = centre(it.a), b = centre(it.b);
        const QPointF d = b - a;
        const double len = std::hypot(d.x(), d.y());
        const QPointF u = d / len;
        p.setPen(QPen(Qt::black, 0.9 + 3.2 * t, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(a + u * Radius, b - u * Radius);
    }
    p.end();
    writeGreyGif(img, scaledPath(dir + "/pictures/SUKU.gif", scale));
}

void makeSuku(const QString& dir)
{
    std::vector<Item> items;
    for (int layer = 0; layer < 3; ++layer)
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column) {
                const int k = cellOf(layer, row, column);
                items.push_back({nearness(k), true, k, 0});
                if (column < 2)
                    items.push_back({(nearness(k) + nearness(k + 1)) / 2, false, k, k + 1});
                if (row < 2)
                    items.push_back({(nearness(k) + nearness(k + 3)) / 2, false, k, k + 3});
                if (layer < 2)
                    items.push_back({(nearness(k) + nearness(k + 9)) / 2, false, k, k + 9});
            }
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& x, const Item& y) { return x.nearness < y.nearness; });
    for (int scale : Scales)
        drawSuku(dir, scale, items);
}

} // namespace

ARTWORK("suku", makeSuku);
