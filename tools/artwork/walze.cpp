// The picture of the solved cylinder cube beside the door "Walze" (picture
// WALZE): drawn by the door's own drawing code at the door's size, cut to the
// puzzle and scaled down smoothly into the 164 x 201 image, on white (the
// image shows white as transparent). The 2x picture (328 x 402) is scaled
// down from the same drawing, half as far.
#include "artwork.h"

#include "doors/cylinder/walze.h"
#include "doors/cylinder/walze_draw.h"
#include "ui/graphics.h"

#include <QPainter>
#include <algorithm>
#include <climits>
#include <vector>

using namespace artwork;

namespace {

constexpr int Width = 164, Height = 201;
constexpr int Margin = 3;

const QRgb White = qRgb(255, 255, 255);

// The puzzle of the door's picture (within box) centred on white in an image
// of the picture's size at the scale, each pixel to the nearest colour of the
// palette.
QImage fitted(const QImage& full, const QRect& box, const std::vector<QRgb>& palette, int scale)
{
    const int width = Width * scale, height = Height * scale, margin = Margin * scale;
    const double shrink =
        std::min(double(width - 2 * margin) / box.width(), double(height - 2 * margin) / box.height());
    const QImage small = full.copy(box).scaled(int(box.width() * shrink + 0.5), int(box.height() * shrink + 0.5),
                                               Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage out(width, height, QImage::Format_RGB32);
    out.fill(White);
    {
        QPainter p(&out);
        p.drawImage((width - small.width()) / 2, (height - small.height()) / 2, small);
    }
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const QRgb c = out.pixel(x, y);
            QRgb best = palette[0];
            int bestDistance = INT_MAX;
            for (QRgb p : palette) {
                const int dr = qRed(p) - qRed(c), dg = qGreen(p) - qGreen(c), db = qBlue(p) - qBlue(c);
                const int d = dr * dr + dg * dg + db * db;
                if (d < bestDistance) {
                    bestDistance = d;
                    best = p;
                }
            }
            out.setPixel(x, y, best);
        }
    return out;
}

void makeWalze(const QString& dir)
{
    doors::Walze solved; // built and shown in the fixed view
    ui::TBitmap door(576, 606);
    doors::DrawWalze(door.Canvas, solved.display, doors::SortAll);

    // The puzzle's extent in the door's picture.
    const QImage full = door.Image().convertToFormat(QImage::Format_RGB32);
    QRect box;
    for (int y = 0; y < full.height(); ++y)
        for (int x = 0; x < full.width(); ++x)
            if ((full.pixel(x, y) | 0xFF000000u) != White)
                box |= QRect(x, y, 1, 1);

    // Each pixel to the nearest of the drawing's colours or their blends in
    // quarters, without dithering: the white around stays pure white (the
    // image's transparent colour) and the faces keep their exact colours.
    std::vector<QRgb> base;
    for (int y = 0; y < full.height(); ++y)
        for (int x = 0; x < full.width(); ++x)
            if (std::find(base.begin(), base.end(), full.pixel(x, y)) == base.end())
                base.push_back(full.pixel(x, y));
    std::vector<QRgb> palette = base;
    for (size_t a = 0; a < base.size(); ++a)
        for (size_t b = a + 1; b < base.size(); ++b)
            for (int q = 1; q <= 3; ++q) {
                auto mix = [&](int ca, int cb) { return (ca * (4 - q) + cb * q + 2) / 4; };
                palette.push_back(qRgb(mix(qRed(base[a]), qRed(base[b])), mix(qGreen(base[a]), qGreen(base[b])),
                                       mix(qBlue(base[a]), qBlue(base[b]))));
            }
    for (int scale : Scales)
        writeColourGif(fitted(full, box, palette, scale), scaledPath(dir + "/pictures/WALZE.gif", scale));
}

} // namespace

ARTWORK("walze", makeWalze);
