// The wall tile of the gift door: 64 x 64 of light-blue ice, with frosty
// streaks running across it, darker cracks and a few bright glints. A wall
// tile repeated across the board, it is drawn at 1x only.
#include "artwork.h"

#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <cmath>

using namespace artwork;

namespace {

void makeIceTile(const QString& dir)
{
    constexpr int Size = 64;
    QImage img(Size, Size, QImage::Format_RGB32);
    QRandomGenerator rng(61); // the same tile every time
    auto between = [&](double lo, double hi) { return lo + rng.generateDouble() * (hi - lo); };
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient base(0, 0, Size, Size);
        base.setColorAt(0, QColor(214, 238, 252));
        base.setColorAt(0.55, QColor(168, 212, 242));
        base.setColorAt(1, QColor(132, 186, 230));
        p.fillRect(img.rect(), base);

        // Streaks of frost along one slant, some bright, some bluish.
        for (int i = 0; i < 26; ++i) {
            const double y = between(-20.0, 84.0), len = between(18.0, 60.0), x = between(-10.0, 60.0);
            const bool bright = rng.bounded(3) != 0;
            QColor c = bright ? QColor(255, 255, 255, 60 + rng.bounded(80)) : QColor(90, 150, 210, 40 + rng.bounded(50));
            p.setPen(QPen(c, between(0.6, 2.2), Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(x, y), QPointF(x + len, y + len * 0.38));
        }
        // Thin cracks, each a few broken segments.
        for (int i = 0; i < 4; ++i) {
            QPainterPath crack;
            QPointF at(between(4.0, 60.0), between(4.0, 60.0));
            crack.moveTo(at);
            for (int k = 0; k < 4; ++k) {
                at += QPointF(between(-9.0, 9.0), between(-9.0, 9.0));
                crack.lineTo(at);
            }
            p.setPen(QPen(QColor(70, 120, 180, 120), 0.8));
            p.drawPath(crack);
        }
        // Glints.
        for (int i = 0; i < 7; ++i) {
            const QPointF c(between(3.0, 61.0), between(3.0, 61.0));
            QRadialGradient g(c, 3.5);
            g.setColorAt(0, QColor(255, 255, 255, 230));
            g.setColorAt(1, QColor(255, 255, 255, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawEllipse(c, 3.5, 3.5);
        }
        // A soft lit edge at the top left, a shade at the bottom right.
        p.setPen(QPen(QColor(255, 255, 255, 150), 2));
        p.drawLine(1, 1, Size - 2, 1);
        p.drawLine(1, 1, 1, Size - 2);
        p.setPen(QPen(QColor(80, 130, 190, 120), 2));
        p.drawLine(Size - 1, 2, Size - 1, Size - 1);
        p.drawLine(2, Size - 1, Size - 1, Size - 1);
    }
    writeColourGif(img, dir + "/pictures/EIS.gif");
}

} // namespace

ARTWORK("ice", makeIceTile);
