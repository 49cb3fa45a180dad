// The lamp of the light-up door: a 38 x 37 yellow light bulb with a green
// screw base and short yellow rays, on a white background that the door
// leaves out (the colour of the bottom-left pixel is transparent). The door
// draws the lamp only on lit cells, so its soft edges are blended towards the
// light yellow of a lit cell; only the untouched background is pure white.
// Drawn at 1x and at 2x (76 x 74).
#include "artwork.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <stdexcept>

using namespace artwork;

namespace {

constexpr int Width = 38, Height = 37;
const QColor LitCell(255, 255, 176); // what the lamp stands on in the door

void makeLamp(const QString& dir, int scale)
{
    const int width = Width * scale, height = Height * scale;
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(LitCell);
    const QPointF centre(19.0, 14.0);
    const double glass = 9.0;
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        p.translate(0, 1); // the rays' tips stay inside the top row

        // Short rays above and beside the bulb.
        p.setPen(QPen(QColor(240, 170, 0), 2.0, Qt::SolidLine, Qt::RoundCap));
        for (int k = 0; k <= 8; ++k) {
            const double a = (-200.0 + k * 27.5) * M_PI / 180.0;
            const QPointF dir(std::cos(a), std::sin(a));
            p.drawLine(centre + dir * (glass + 3.0), centre + dir * (glass + 6.0));
        }

        // The glass: a round bulb narrowing into its neck.
        QPainterPath bulb;
        bulb.moveTo(14.5, 25.0);
        bulb.cubicTo(14.2, 21.5, 10.0, 19.5, 10.0, 14.0);
        bulb.arcTo(QRectF(centre.x() - glass, centre.y() - glass, 2 * glass, 2 * glass), 180.0, -180.0);
        bulb.cubicTo(28.0, 19.5, 23.8, 21.5, 23.5, 25.0);
        bulb.closeSubpath();
        QRadialGradient shine(QPointF(16.0, 10.5), 13.0);
        shine.setColorAt(0.0, QColor(255, 252, 214));
        shine.setColorAt(0.35, QColor(255, 236, 80));
        shine.setColorAt(1.0, QColor(250, 196, 0));
        p.setBrush(shine);
        p.setPen(QPen(QColor(196, 130, 0), 1.1));
        p.drawPath(bulb);

        // The glowing filament.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(232, 112, 0), 1.0));
        QPainterPath wire;
        wire.moveTo(16.5, 24.0);
        wire.lineTo(16.5, 17.5);
        wire.cubicTo(17.2, 15.0, 18.2, 18.5, 19.0, 16.0);
        wire.cubicTo(19.8, 18.5, 20.8, 15.0, 21.5, 17.5);
        wire.lineTo(21.5, 24.0);
        p.drawPath(wire);

        // A highlight on the glass.
        p.setPen(QPen(QColor(255, 255, 238), 1.4, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(12.5, 7.5, 9.0, 9.0), 100 * 16, 70 * 16);

        // The green screw base: threads between a dark rim and the contact.
        QLinearGradient metal(14.0, 0, 24.0, 0);
        metal.setColorAt(0.0, QColor(24, 96, 24));
        metal.setColorAt(0.4, QColor(96, 190, 80));
        metal.setColorAt(1.0, QColor(20, 84, 20));
        p.setPen(QPen(QColor(10, 60, 10), 0.9));
        p.setBrush(metal);
        p.drawRoundedRect(QRectF(14.0, 24.5, 10.0, 8.0), 1.5, 1.5);
        p.setPen(QPen(QColor(14, 70, 14), 1.0));
        for (double y : {27.0, 29.5})
            p.drawLine(QPointF(14.6, y), QPointF(23.4, y + 0.6));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(56, 56, 56));
        QPainterPath tip;
        tip.moveTo(16.5, 32.3);
        tip.lineTo(21.5, 32.3);
        tip.lineTo(20.2, 34.6);
        tip.lineTo(17.8, 34.6);
        tip.closeSubpath();
        p.drawPath(tip);
    }

    // At most 256 colours: five bits a channel. The untouched background
    // becomes white, and no part of the lamp may turn white with it.
    auto q = [](int v) { return v >= 252 ? 255 : (v & ~7) + 4; };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c == LitCell)
                img.setPixel(x, y, qRgb(255, 255, 255));
            else if (int r = q(c.red()), g = q(c.green()), b = q(c.blue()); r == 255 && g == 255 && b == 255)
                img.setPixel(x, y, qRgb(255, 255, 244));
            else
                img.setPixel(x, y, qRgb(r, g, b));
        }
    if (img.pixel(0, height - 1) != qRgb(255, 255, 255))
        throw std::runtime_error("the lamp's bottom-left pixel must be background");
    writeColourGif(img, scaledPath(dir + "/pictures/LAMPE.gif", scale));
}

void makeLamps(const QString& dir)
{
    for (int scale : Scales)
        makeLamp(dir, scale);
}

} // namespace

ARTWORK("lamp", makeLamps);
