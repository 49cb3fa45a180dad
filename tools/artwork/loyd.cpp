// The tile of the fifteen puzzle (bitmap 7002): an 80 x 80 square shaded
// from green at the top left to yellow at the bottom right, with a bevelled
// edge, lit from the top left, that makes it stand out like a wooden tile.
// A tile of exact shades in whole pixels, it is drawn at 1x only.
#include "artwork.h"

#include <QImage>
#include <algorithm>
#include <cmath>

using namespace artwork;

namespace {

constexpr int Size = 80;
constexpr int Bevel = 7;
constexpr int Steps = 40; // shades along the diagonal; keeps the GIF exact

QRgb mix(int r, int g, int b, double towards, double amount)
{
    auto m = [&](int c) { return int(std::lround(c + (towards - c) * amount)); };
    return qRgb(m(r), m(g), m(b));
}

void makeLoydTile(const QString& dir)
{
    QImage img(Size, Size, QImage::Format_RGB32);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            // The face colour along the diagonal, in a fixed number of shades.
            const double t = std::floor((x + y) / double(2 * Size - 2) * (Steps - 1) + 0.5) / (Steps - 1);
            const int r = int(std::lround(88 + (246 - 88) * t));
            const int g = int(std::lround(178 + (226 - 178) * t));
            const int b = int(std::lround(64 + (84 - 64) * t));

            // Distance to each edge; the nearest one decides the bevel face,
            // so the corners are cut along their diagonals.
            const int top = y, left = x, bottom = Size - 1 - y, right = Size - 1 - x;
            const int nearest = std::min({top, left, bottom, right});
            QRgb c;
            if (nearest == 0 || (nearest == 1 && (bottom == 1 || right == 1))) {
                c = mix(r, g, b, 0, 0.55); // the dark rim between tiles
            } else if (nearest < Bevel) {
                // Brighter towards the outer edge on the lit sides, darker on
                // the shaded ones.
                const double depth = 1.0 - double(nearest) / Bevel;
                const bool lit = (top == nearest || left == nearest) && !(bottom == nearest || right == nearest);
                if (lit)
                    c = mix(r, g, b, 255, 0.30 + 0.25 * std::round(depth * 3) / 3);
                else
                    c = mix(r, g, b, 0, 0.18 + 0.14 * std::round(depth * 3) / 3);
            } else if (nearest == Bevel && (top == nearest || left == nearest)) {
                c = mix(r, g, b, 0, 0.12); // the fold below the lit bevel
            } else {
                c = qRgb(r, g, b);
            }
            img.setPixel(x, y, c);
        }
    writeColourGif(img, dir + "/bitmaps/7002.gif");
}

} // namespace

ARTWORK("loyd", makeLoydTile);
