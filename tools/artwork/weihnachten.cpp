// The picture of the slider "weih" (640 x 480, JPEG): a snowy village on
// Christmas night. Across the top, "Frohe Weihnachten" in gold; under it a
// starry sky with the moon and a sleigh; below, a decorated fir tree with
// presents, two houses with lit windows and a snowman on rolling snow. Every
// 80-pixel piece holds something of its own, so the pieces can be told
// apart. Drawn at 1x and at 2x (1280 x 960).
#include "artwork.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdint>

using namespace artwork;

namespace {

// These are the picture's size at 1x. makeWeihnachten scales the painter, so every coordinate
// below stays in 640 x 480 units at either scale.
constexpr int W = 640, H = 480;

// A fixed sequence of numbers, so the picture is the same on every run.
struct Dice {
    // Each scene part starts its own Dice with its own seed, so drawing more in one part does not
    // shift the numbers of another.
    uint32_t seed;
    int operator()(int n)
    {
        // The unsigned 32-bit multiply-add wraps modulo 2^32, which is defined behaviour.
        seed = seed * 1103515245u + 12345u;
        // Bits 16 to 30 give a value from 0 to 32767, and the modulo brings it to 0 to n - 1; n
        // must be positive.
        return int((seed >> 16) & 0x7FFF) % n;
    }
};

void sky(QPainter& p)
{
    // The gradient runs down the full height. Past its last stop at 0.75, the final colour carries
    // on to the bottom.
    QLinearGradient g(0, 0, 0, H);
    g.setColorAt(0, QColor(8, 14, 48));
    g.setColorAt(0.45, QColor(26, 40, 100));
    g.setColorAt(0.75, QColor(70, 70, 140));
    p.fillRect(QRect(0, 0, W, H), g);

    // Stars: many small dots and a few bright ones with rays.
    Dice dice{2014};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 170; ++i) {
        // Places 170 small stars anywhere across the width, in rows 70 to 289, below the title
        // band.
        const int x = dice(W), y = 70 + dice(220);
        // Red and green share the shade (170 to 255) while blue runs from 216 to 255; the radius
        // runs from 0.6 to 1.5.
        const int shade = 170 + dice(86);
        p.setBrush(QColor(shade, shade, 255 - dice(40)));
        const double r = 0.6 + dice(10) / 10.0;
        p.drawEllipse(QPointF(x, y), r, r);
    }
    p.setPen(QPen(QColor(255, 250, 220), 1.2));
    // Gives each of the 14 bright stars a horizontal and a vertical ray of half-length 3 to 6,
    // plus two diagonals shortened by a factor of 2.5.
    for (int i = 0; i < 14; ++i) {
        const QPointF c(20 + dice(600), 90 + dice(170));
        const double r = 3 + dice(4);
        p.drawLine(c - QPointF(r, 0), c + QPointF(r, 0));
        p.drawLine(c - QPointF(0, r), c + QPointF(0, r));
        p.drawLine(c - QPointF(r / 2.5, r / 2.5), c + QPointF(r / 2.5, r / 2.5));
        p.drawLine(c - QPointF(r / 2.5, -r / 2.5), c + QPointF(r / 2.5, -r / 2.5));
    }
}

void moon(QPainter& p)
{
    const QPointF c(548, 128);
    // A glow of radius 70 fades to fully transparent at its rim.
    QRadialGradient glow(c, 70);
    glow.setColorAt(0, QColor(255, 250, 210, 150));
    glow.setColorAt(1, QColor(255, 250, 210, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, 70, 70);
    QPainterPath disc;
    disc.addEllipse(c, 34, 34);
    QPainterPath bite;
    bite.addEllipse(c + QPointF(16, -10), 30, 30);
    p.setBrush(QColor(255, 244, 190));
    // The crescent is the disc of radius 34 minus a disc of radius 30 shifted up and to the right,
    // which leaves the lower left rim lit.
    p.drawPath(disc.subtracted(bite));
}

// Santa's sleigh with two reindeer, a dark shape against the sky.
void sleigh(QPainter& p)
{
    // The sleigh is drawn around its own origin at (300, 150) and tilted 8 degrees
    // counter-clockwise, so its right end rises. restore undoes the transform, pen and brush.
    p.save();
    p.translate(300, 150);
    p.rotate(-8);
    const QColor shade(20, 20, 40);
    p.setPen(QPen(shade, 2));
    p.setBrush(shade);
    for (int k = 0; k < 2; ++k) {
        // Two reindeer stand 42 apart, at x = 40 and x = 82, to the right of the sleigh, with
        // their heads toward the right.
        const double x = 40 + 42 * k;
        p.drawEllipse(QPointF(x, 0), 13, 5);                        // body
        p.drawEllipse(QPointF(x + 14, -7), 4.5, 3.5);               // head
        p.drawLine(QPointF(x + 12, -3), QPointF(x + 14, -6));        // neck
        p.drawLine(QPointF(x - 9, 3), QPointF(x - 13, 12));          // legs
        p.drawLine(QPointF(x - 5, 4), QPointF(x - 2, 12));
        p.drawLine(QPointF(x + 6, 4), QPointF(x + 10, 11));
        p.drawLine(QPointF(x + 10, 3), QPointF(x + 15, 9));
        p.drawLine(QPointF(x + 15, -10), QPointF(x + 13, -17));      // antlers
        p.drawLine(QPointF(x + 13, -17), QPointF(x + 9, -19));
        p.drawLine(QPointF(x + 15, -10), QPointF(x + 19, -16));
    }
    p.drawLine(QPointF(-8, -2), QPointF(28, -2)); // reins
    QPainterPath s;
    s.moveTo(-50, -8);
    s.lineTo(-12, -8);
    s.quadTo(-4, -8, -6, 2);
    s.lineTo(-44, 2);
    s.quadTo(-54, 0, -50, -8);
    p.drawPath(s);
    p.drawLine(QPointF(-52, 8), QPointF(-2, 8)); // runner
    // drawArc takes angles in sixteenths of a degree, so 90 * 16 draws a quarter arc: the curled
    // front of the runner.
    p.drawArc(QRectF(-8, 0, 10, 10), 0, 90 * 16);
    p.setBrush(QColor(150, 30, 30));
    p.setPen(Qt::NoPen);
    // The sack is drawn last, without a pen, so it sits over the sleigh's body.
    p.drawEllipse(QPointF(-30, -13), 6, 6); // the sack
    p.restore();
}

void title(QPainter& p)
{
    // The font is bold and italic. setPixelSize below replaces the point size of 10.
    QFont f("DejaVu Serif", 10, QFont::Bold, true);
    f.setPixelSize(47);
    QPainterPath text;
    const QString greeting = QStringLiteral("Frohe Weihnachten");
    text.addText(0, 0, f, greeting);
    const QRectF box = text.boundingRect();
    // Shifting by (W - width) / 2 minus the box's left edge centres the text across the picture;
    // its baseline lies at y = 54.
    text.translate((W - box.width()) / 2 - box.left(), 54);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    // A translucent black copy offset by (3, 3) is drawn first, as a drop shadow.
    p.drawPath(text.translated(3, 3));
    QLinearGradient gold(0, 10, 0, 62);
    gold.setColorAt(0, QColor(255, 240, 150));
    gold.setColorAt(0.5, QColor(240, 190, 50));
    gold.setColorAt(1, QColor(190, 120, 20));
    p.setBrush(gold);
    p.setPen(QPen(QColor(120, 60, 10), 1.5));
    p.drawPath(text);
    // Holly leaves and berries at both ends.
    for (const double x : {24.0, 616.0}) {
        p.setPen(QPen(QColor(10, 80, 30), 1));
        p.setBrush(QColor(30, 140, 60));
        p.drawEllipse(QPointF(x - 8, 38), 10, 5);
        p.drawEllipse(QPointF(x + 8, 38), 10, 5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(210, 20, 30));
        for (const QPointF& b : {QPointF(x - 3, 33), QPointF(x + 3, 33), QPointF(x, 38)})
            p.drawEllipse(b, 3.5, 3.5);
    }
}

void hills(QPainter& p)
{
    QPainterPath back;
    back.moveTo(0, 330);
    back.cubicTo(120, 290, 240, 320, 330, 310);
    back.cubicTo(440, 298, 540, 280, 640, 300);
    back.lineTo(640, 480);
    back.lineTo(0, 480);
    back.closeSubpath();
    QLinearGradient g1(0, 280, 0, 480);
    g1.setColorAt(0, QColor(190, 205, 240));
    g1.setColorAt(1, QColor(150, 170, 220));
    p.setPen(Qt::NoPen);
    p.setBrush(g1);
    p.drawPath(back);

    // The front hill, lower and whiter, is drawn after the back one and covers its lower part.
    QPainterPath front;
    front.moveTo(0, 400);
    front.cubicTo(150, 370, 260, 420, 400, 395);
    front.cubicTo(500, 378, 580, 385, 640, 372);
    front.lineTo(640, 480);
    front.lineTo(0, 480);
    front.closeSubpath();
    QLinearGradient g2(0, 370, 0, 480);
    g2.setColorAt(0, QColor(250, 252, 255));
    g2.setColorAt(1, QColor(200, 215, 240));
    p.setBrush(g2);
    p.drawPath(front);
}

void fir(QPainter& p, double x, double base, double height, bool decorated)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 55, 25));
    // The trunk is 10% of the height wide and 12% tall, standing on base.
    p.drawRect(QRectF(x - height * 0.05, base - height * 0.12, height * 0.1, height * 0.12));
    const int tiers = 4;
    // Tier 0 is the lowest. For a height of 120 it runs from 42 to 12 pixels above base with a
    // half-width of 43.2; each higher tier is 0.075 of the height narrower and overlaps the one
    // below.
    for (int i = 0; i < tiers; ++i) {
        const double top = base - height * (0.35 + 0.22 * i);
        const double bottom = base - height * (0.1 + 0.2 * i);
        const double half = height * (0.36 - 0.075 * i);
        QPainterPath t;
        t.moveTo(x, top);
        t.lineTo(x + half, bottom);
        // The quadratic curve bows the tier's bottom edge upward, to 5% of the height above its
        // corners at the centre.
        t.quadTo(x, bottom - height * 0.05, x - half, bottom);
        t.closeSubpath();
        QLinearGradient g(x - half, 0, x + half, 0);
        g.setColorAt(0, QColor(30, 120, 55));
        g.setColorAt(1, QColor(10, 70, 35));
        p.setBrush(g);
        p.drawPath(t);
        // Snow along the branches.
        p.setPen(QPen(QColor(240, 248, 255), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x + half * 0.35, bottom - height * 0.03), QPointF(x + half * 0.9, bottom - 1));
        p.drawLine(QPointF(x - half * 0.9, bottom - 1), QPointF(x - half * 0.5, bottom - height * 0.025));
        p.setPen(Qt::NoPen);
    }
    // The two background firs stop here; only the tree at x = 300 is called with decorated set.
    if (!decorated)
        return;
    // A garland, baubles and the star.
    p.setPen(QPen(QColor(240, 200, 60), 2));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        const double y = base - height * (0.22 + 0.21 * i);
        const double half = height * (0.3 - 0.07 * i);
        QPainterPath g;
        g.moveTo(x - half, y - height * 0.04);
        g.quadTo(x, y + height * 0.05, x + half, y - height * 0.07);
        p.drawPath(g);
    }
    const QColor baubles[] = {QColor(220, 30, 40), QColor(40, 90, 230), QColor(250, 200, 40), QColor(200, 60, 200),
                              QColor(240, 240, 250)};
    // A fixed seed keeps the baubles in the same places on every run.
    Dice dice{24};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 16; ++i) {
        // The level runs from 0.15 to 0.77 of the height, and the spread narrows as it rises. For
        // a height of 250 and a level of 0.5, half is 38.25, and x falls between -38.25 and about
        // +37.9.
        const double level = 0.15 + 0.62 * dice(100) / 100.0;
        const double half = height * 0.34 * (1 - level) * 0.9;
        const QPointF b(x + (dice(200) - 100) / 100.0 * half, base - height * level);
        // The highlight sits 1.5 pixels up and to the left of the bauble's centre; the colours
        // cycle through the five in order.
        QRadialGradient shine(b - QPointF(1.5, 1.5), 6);
        const QColor c = baubles[i % 5];
        shine.setColorAt(0, c.lighter(170));
        shine.setColorAt(1, c);
        p.setBrush(shine);
        p.drawEllipse(b, 4.5, 4.5);
    }
    QPainterPath star;
    // The top star has ten vertices, alternating between radius 15 and radius 6; the first points
    // straight up, at -pi/2, 1.03 times the height above base.
    const QPointF top(x, base - height * 1.03);
    for (int k = 0; k < 10; ++k) {
        const double a = -M_PI / 2 + k * M_PI / 5;
        const double r = k % 2 ? 6 : 15;
        const QPointF q = top + QPointF(r * std::cos(a), r * std::sin(a));
        k ? star.lineTo(q) : star.moveTo(q);
    }
    star.closeSubpath();
    p.setBrush(QColor(255, 220, 60));
    p.setPen(QPen(QColor(200, 130, 20), 1));
    p.drawPath(star);
}

void present(QPainter& p, const QRectF& box, const QColor& paper, const QColor& ribbon)
{
    p.setPen(QPen(paper.darker(160), 1));
    p.setBrush(paper);
    p.drawRect(box);
    p.setPen(Qt::NoPen);
    p.setBrush(ribbon);
    // Two ribbons 6 pixels wide cross at the box's centre, and two ellipses above the top edge
    // make the bow.
    p.drawRect(QRectF(box.center().x() - 3, box.top(), 6, box.height()));
    p.drawRect(QRectF(box.left(), box.center().y() - 3, box.width(), 6));
    p.drawEllipse(QPointF(box.center().x() - 6, box.top() - 3), 6, 4);
    p.drawEllipse(QPointF(box.center().x() + 6, box.top() - 3), 6, 4);
}

void house(QPainter& p, double x, double base, double w, double h, const QColor& wall)
{
    p.setPen(Qt::NoPen);
    p.setBrush(wall);
    p.drawRect(QRectF(x, base - h, w, h));
    // Chimney with smoke.
    p.setBrush(QColor(120, 50, 40));
    // The chimney is drawn before the roof, so the roof hides its foot.
    p.drawRect(QRectF(x + w * 0.7, base - h - h * 0.55, w * 0.12, h * 0.4));
    p.setBrush(QColor(220, 225, 240, 150));
    // Four smoke puffs grow and rise 12 pixels per step while drifting 6 to the right.
    for (int i = 0; i < 4; ++i)
        p.drawEllipse(QPointF(x + w * 0.76 + 6 * i, base - h - h * 0.6 - 12 * i), 5 + 2 * i, 4 + 1.5 * i);
    // Roof under snow.
    QPainterPath roof;
    roof.moveTo(x - 10, base - h);
    roof.lineTo(x + w / 2, base - h - h * 0.65);
    roof.lineTo(x + w + 10, base - h);
    roof.closeSubpath();
    p.setBrush(QColor(130, 40, 40));
    p.drawPath(roof);
    QPainterPath snow;
    snow.moveTo(x - 12, base - h + 1);
    snow.lineTo(x + w / 2, base - h - h * 0.65 - 4);
    snow.lineTo(x + w + 12, base - h + 1);
    // The snow cap is slightly larger than the roof. Its bottom edge curves up to 0.35h above the
    // wall, so red roof stays visible below the curve.
    snow.quadTo(x + w / 2, base - h - h * 0.35, x - 12, base - h + 1);
    p.setBrush(QColor(245, 248, 255));
    p.drawPath(snow);
    // Lit windows and a door.
    QRadialGradient light(QPointF(x + w * 0.3, base - h * 0.55), w * 0.3);
    light.setColorAt(0, QColor(255, 240, 160));
    light.setColorAt(1, QColor(240, 170, 60));
    p.setBrush(light);
    const double win = w * 0.2;
    for (const double wx : {x + w * 0.15, x + w * 0.65}) {
        p.drawRect(QRectF(wx, base - h * 0.75, win, win));
        p.setPen(QPen(QColor(90, 50, 30), 1.5));
        p.drawLine(QPointF(wx + win / 2, base - h * 0.75), QPointF(wx + win / 2, base - h * 0.75 + win));
        p.drawLine(QPointF(wx, base - h * 0.75 + win / 2), QPointF(wx + win, base - h * 0.75 + win / 2));
        // The pen is cleared after the window bars, so the next window's pane and the door get no
        // outline.
        p.setPen(Qt::NoPen);
    }
    p.setBrush(QColor(90, 50, 30));
    p.drawRect(QRectF(x + w * 0.42, base - h * 0.45, w * 0.18, h * 0.45));
}

void snowman(QPainter& p, double x, double base)
{
    p.setPen(QPen(QColor(170, 185, 215), 1));
    p.setBrush(QColor(252, 252, 255));
    // Three balls, each smaller and higher than the last, share one pale blue outline; everything
    // drawn after them has no pen until the arms.
    p.drawEllipse(QPointF(x, base - 20), 22, 20);
    p.drawEllipse(QPointF(x, base - 52), 16, 15);
    p.drawEllipse(QPointF(x, base - 76), 11, 11);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 20));
    p.drawRect(QRectF(x - 11, base - 92, 22, 4)); // hat brim
    p.drawRect(QRectF(x - 7, base - 106, 14, 15));
    p.drawEllipse(QPointF(x - 4, base - 79), 1.6, 1.6);
    p.drawEllipse(QPointF(x + 4, base - 79), 1.6, 1.6);
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(x, base - 60 + 8 * i), 1.8, 1.8);
    p.setBrush(QColor(240, 120, 20));
    QPainterPath nose;
    nose.moveTo(x, base - 77);
    nose.lineTo(x + 12, base - 74);
    nose.lineTo(x, base - 73);
    p.drawPath(nose);
    p.setBrush(QColor(200, 30, 40)); // scarf
    p.drawRect(QRectF(x - 12, base - 67, 24, 5));
    p.drawRect(QRectF(x + 4, base - 64, 5, 14));
    p.setPen(QPen(QColor(100, 60, 30), 2.5, Qt::SolidLine, Qt::RoundCap)); // arms
    p.drawLine(QPointF(x - 15, base - 55), QPointF(x - 36, base - 68));
    p.drawLine(QPointF(x + 15, base - 55), QPointF(x + 36, base - 66));
}

// A wooden sled in the snow, with a lantern beside it.
void sled(QPainter& p, double x, double base)
{
    p.setPen(QPen(QColor(90, 50, 25), 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath runner;
    runner.moveTo(x, base);
    runner.lineTo(x + 80, base);
    runner.quadTo(x + 96, base, x + 92, base - 12);
    // The runner ends in a curl that rises 12 pixels at the front; two struts join it to the seat
    // above.
    p.drawPath(runner);
    for (const double px : {x + 12.0, x + 62.0})
        p.drawLine(QPointF(px, base), QPointF(px, base - 12));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 40, 35));
    p.drawRoundedRect(QRectF(x + 2, base - 20, 74, 9), 3, 3);
    p.setBrush(QColor(120, 25, 25));
    for (int i = 0; i < 4; ++i)
        p.drawRect(QRectF(x + 12 + 16 * i, base - 20, 3, 9));
    // The lantern on its post.
    p.setBrush(QColor(60, 60, 70));
    // A 62-pixel post stands 26 pixels left of the sled, and its glow, of radius 26, is centred on
    // the lantern's light.
    p.drawRect(QRectF(x - 26, base - 62, 4, 62));
    QRadialGradient glow(QPointF(x - 24, base - 70), 26);
    glow.setColorAt(0, QColor(255, 230, 140, 200));
    glow.setColorAt(1, QColor(255, 230, 140, 0));
    p.setBrush(glow);
    p.drawEllipse(QPointF(x - 24, base - 70), 26, 26);
    p.setBrush(QColor(50, 50, 60));
    p.drawRect(QRectF(x - 33, base - 80, 18, 3));
    p.setBrush(QColor(255, 220, 120));
    p.drawRect(QRectF(x - 31, base - 77, 14, 13));
}

void snowfall(QPainter& p)
{
    Dice dice{1224};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 260; ++i) {
        // Places 260 flakes across rows 70 to 479, with alpha from 150 to 249 and radius from 0.8
        // to 2.7.
        const double x = dice(W), y = 70 + dice(H - 70);
        const double r = 0.8 + dice(20) / 10.0;
        p.setBrush(QColor(255, 255, 255, 150 + dice(100)));
        p.drawEllipse(QPointF(x, y), r, r);
    }
}

void makeWeihnachten(const QString& dir, int scale)
{
    // The image is not filled first, because sky covers the whole picture.
    QImage img(W * scale, H * scale, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // At scale 2 the image is 1280 x 960 and every shape is drawn at twice the size.
    p.scale(scale, scale);
    // The order sets the overlap: later parts cover earlier ones. The snow falls over the whole
    // scene, and the title comes last so that no flake lies on it.
    sky(p);
    moon(p);
    sleigh(p);
    hills(p);
    fir(p, 40, 332, 120, false);
    fir(p, 600, 318, 110, false);
    house(p, 70, 360, 110, 70, QColor(200, 150, 90));
    house(p, 420, 352, 120, 78, QColor(170, 110, 80));
    fir(p, 300, 440, 250, true);
    present(p, QRectF(228, 410, 34, 28), QColor(200, 30, 40), QColor(250, 210, 60));
    present(p, QRectF(336, 414, 40, 26), QColor(40, 100, 200), QColor(240, 240, 250));
    present(p, QRectF(378, 424, 26, 20), QColor(40, 150, 70), QColor(220, 40, 50));
    snowman(p, 540, 455);
    sled(p, 70, 452);
    snowfall(p);
    title(p);
    p.end();
    writeJpeg(img, scaledPath(dir + "/pictures/WEIH.jpg", scale), 92);
}

void makeWeihnachtenPictures(const QString& dir)
{
    // Draws and writes one picture for each entry in Scales.
    for (int scale : Scales)
        makeWeihnachten(dir, scale);
}

} // namespace

ARTWORK("weihnachten", makeWeihnachtenPictures);
