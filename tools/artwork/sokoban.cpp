// The warehouse's four cell pictures, 32 x 32 pixels each: 3777 a wooden
// crate, 3778 the elf on white, 3779 a wall of red bricks, 3780 the elf on a
// marked place. The door lays the elf over a white cell with a bitwise and, so
// everything around him is pure white. Cell tiles combined pixel by pixel,
// they are drawn at 1x only.
#include "artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <functional>

using namespace artwork;

namespace {

constexpr int Size = 32;

QImage tile(const std::function<void(QPainter&)>& paint)
{
    QImage img(Size, Size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p);
    return img;
}

// 3779: red bricks in four courses, dark joints, each brick lit from above.
void bricks(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(0, 0, Size, Size), QColor(70, 25, 20));
    const QColor faces[] = {QColor(200, 55, 40), QColor(180, 45, 35), QColor(215, 70, 50), QColor(190, 60, 45)};
    for (int row = 0; row < 4; ++row) {
        const int y = row * 8;
        const int shift = row % 2 ? -8 : 0;
        for (int x = shift, k = row; x < Size; x += 16, ++k) {
            const QRect brick(x + 1, y + 1, 14, 6);
            p.fillRect(brick, faces[k % 4]);
            p.fillRect(QRect(brick.left(), brick.top(), brick.width(), 1), faces[k % 4].lighter(130));
            p.fillRect(QRect(brick.left(), brick.bottom(), brick.width(), 1), faces[k % 4].darker(135));
            // A few dark pits in the clay.
            p.fillRect(QRect(x + 4 + (k * 5) % 7, y + 3, 1, 1), QColor(110, 30, 25));
            p.fillRect(QRect(x + 10 - (k * 3) % 5, y + 5, 1, 1), QColor(120, 35, 25));
        }
    }
}

// 3777: a crate of light planks in a dark frame, braced across.
void crate(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    const QColor dark(95, 55, 20), frame(150, 95, 40), plank(205, 150, 80), grain(175, 120, 60);
    p.fillRect(QRect(0, 0, Size, Size), dark);
    p.fillRect(QRect(1, 1, 30, 30), frame);
    p.fillRect(QRect(5, 5, 22, 22), plank);
    for (int y = 10; y < 27; y += 6) // the gaps between the planks
        p.fillRect(QRect(5, y, 22, 1), grain);
    // The brace from corner to corner.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(frame, 4));
    p.drawLine(QPointF(6, 26), QPointF(26, 6));
    p.setPen(QPen(dark, 1));
    p.drawLine(QPointF(5, 24), QPointF(24, 5));
    p.drawLine(QPointF(8, 27), QPointF(27, 8));
    p.setRenderHint(QPainter::Antialiasing, false);
    // Light edges on the frame and the nails in its corners.
    p.fillRect(QRect(1, 1, 30, 1), frame.lighter(125));
    p.fillRect(QRect(1, 1, 1, 30), frame.lighter(115));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 65));
    for (const QPoint& n : {QPoint(3, 3), QPoint(28, 3), QPoint(3, 28), QPoint(28, 28)})
        p.drawRect(QRect(n, QSize(1, 1)));
}

// The elf: a green head under a pointed green cap, an olive tunic and red
// legs, standing in the middle of the cell.
void elf(QPainter& p)
{
    p.setPen(Qt::NoPen);
    // Legs and black boots.
    p.setBrush(QColor(210, 30, 30));
    p.drawRect(QRectF(12, 22, 3, 6));
    p.drawRect(QRectF(17, 22, 3, 6));
    p.setBrush(QColor(30, 25, 20));
    p.drawRoundedRect(QRectF(10.5, 27, 5, 3), 1.2, 1.2);
    p.drawRoundedRect(QRectF(16.5, 27, 5, 3), 1.2, 1.2);
    // Olive tunic with arms and a belt.
    QLinearGradient tunic(QPointF(10, 12), QPointF(22, 24));
    tunic.setColorAt(0, QColor(150, 150, 40));
    tunic.setColorAt(1, QColor(100, 100, 20));
    p.setBrush(tunic);
    QPainterPath body;
    body.moveTo(12, 12.5);
    body.lineTo(20, 12.5);
    body.lineTo(22.5, 23);
    body.lineTo(9.5, 23);
    body.closeSubpath();
    p.drawPath(body);
    p.drawRoundedRect(QRectF(7, 13, 5, 8), 2, 2);
    p.drawRoundedRect(QRectF(20, 13, 5, 8), 2, 2);
    p.setBrush(QColor(240, 200, 160));
    p.drawEllipse(QPointF(9.5, 21.5), 1.6, 1.6);
    p.drawEllipse(QPointF(22.5, 21.5), 1.6, 1.6);
    p.setBrush(QColor(60, 40, 15));
    p.drawRect(QRectF(10.5, 18.5, 11, 1.8));
    // The green head with a face.
    p.setBrush(QColor(70, 175, 70));
    p.drawEllipse(QPointF(16, 8.5), 4.8, 4.8);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(14.3, 8), 0.9, 0.9);
    p.drawEllipse(QPointF(17.7, 8), 0.9, 0.9);
    p.setPen(QPen(QColor(20, 80, 20), 0.8));
    p.drawArc(QRectF(14, 8.5, 4, 2.5), 200 * 16, 140 * 16);
    // The pointed cap, bent to one side, with a bell.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 120, 40));
    QPainterPath cap;
    cap.moveTo(10.8, 6);
    cap.cubicTo(12, 2, 18, 0.5, 24, 2.5);
    cap.lineTo(21.2, 6);
    cap.closeSubpath();
    p.drawPath(cap);
    p.setBrush(QColor(240, 200, 40));
    p.drawEllipse(QPointF(24.3, 2.8), 1.5, 1.5);
}

// The marked place as the door draws it: a grey square, white inside, with
// a grey cross.
void place(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(2, 2, 30, 30), QColor(128, 128, 128));
    p.fillRect(QRect(7, 7, 21, 21), Qt::white);
    p.setPen(QPen(QColor(128, 128, 128), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPoint(5, 5), QPoint(29, 28));
    p.drawLine(QPoint(29, 5), QPoint(5, 28));
    p.setRenderHint(QPainter::Antialiasing);
}

void makeSokoban(const QString& dir)
{
    auto save = [&dir](int number, const QImage& img) {
        writeSteppedGif(img, dir + "/bitmaps/" + QString::number(number) + ".gif");
    };
    save(3777, tile(crate));
    save(3778, tile(elf));
    save(3779, tile(bricks));
    save(3780, tile([](QPainter& p) {
        place(p);
        elf(p);
    }));
}

} // namespace

ARTWORK("sokoban", makeSokoban);
