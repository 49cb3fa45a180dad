// The tile sheet of the door "Quadrate" ("MAC", 317 x 486, GIF): 24 tiles of
// 76 x 76 pixels in 4 columns and 6 rows, tile k at (79 column, 80 row). Each
// tile is split by its diagonals into four triangles in the colours of the
// sheet's design, with thin dark outlines and a narrow bevel that makes it
// stand out like a stone. The colours are flat inside, so the pixels the door
// samples give exactly the design's colours. The door reads those pixels,
// so the sheet is drawn at 1x only.
#include "artwork.h"

#include "doors/logic/quadrate.h"
#include "doors/logic/quadrate_sheet.h"

#include <QImage>
#include <algorithm>
#include <cstdlib>

using namespace artwork;
using doors::Quadrate;

namespace {

QRgb shade(base::TColor c, int towards, int percent)
{
    auto mix = [&](int v) { return v + (towards - v) * percent / 100; };
    return qRgb(mix(base::GetRValue(c)), mix(base::GetGValue(c)), mix(base::GetBValue(c)));
}

void drawTile(QImage& sheet, int x0, int y0, const char* design)
{
    constexpr int last = Quadrate::TileSize - 1;
    const QRgb outline = qRgb(40, 40, 48);
    for (int y = 0; y <= last; ++y)
        for (int x = 0; x <= last; ++x) {
            // Which triangle: the edge the pixel is nearest to.
            const int toLeft = x, toRight = last - x, toTop = y, toBottom = last - y;
            const int nearest = std::min({toLeft, toRight, toTop, toBottom});
            QRgb c;
            const bool onDiagonal = std::abs(x - y) <= 0 || std::abs(x + y - last) <= 0;
            if (nearest == 0 || onDiagonal) {
                c = outline;
            } else {
                const int side = toLeft == nearest ? 0 : toTop == nearest ? 1 : toRight == nearest ? 2 : 3;
                const base::TColor face = doors::QuadrateColour(design[side]);
                if (nearest <= 2) // the bevel: lit from the top left
                    c = side <= 1 ? shade(face, 255, 45 - 15 * nearest) : shade(face, 0, 40 - 12 * nearest);
                else
                    c = shade(face, 0, 0);
            }
            sheet.setPixel(x0 + x, y0 + y, c);
        }
}

void makeSheet(const QString& dir)
{
    QImage sheet(Quadrate::SheetWidth, Quadrate::SheetHeight, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    for (int k = 1; k <= Quadrate::Tiles; ++k) {
        const base::TPoint p = Quadrate::SheetCorner(k);
        drawTile(sheet, p.X, p.Y, doors::QuadrateSheet[k - 1]);
    }
    writeColourGif(sheet, dir + "/pictures/MAC.gif");
}

} // namespace

ARTWORK("quadrate", makeSheet);
