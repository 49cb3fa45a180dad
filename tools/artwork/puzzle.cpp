// The jigsaw's picture "puz72": a snowy winter night, 640 x 480. A deep blue
// sky with stars and a full moon over snowy hills and a dark forest, a small
// village with warm windows on the left, a snowman, and in the middle a tall
// Christmas tree lit with coloured lights and a golden star, presents under
// it, while snow falls. Every part of the picture has its own detail, so the
// 48 pieces can be told apart. Drawn at 1x and at 2x (1280 x 960).
#include "artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdint>
#include <vector>

using namespace artwork;

namespace {

// All drawing uses this 640 x 480 space. The 2x picture gets the same coordinates through the
// painter's scale.
constexpr int W = 640, H = 480;

// A small fixed generator, so the picture is the same on every run.
struct Dice {
    // The whole generator state is a single number. next takes the top 24 bits of a linear
    // congruential step and divides by 2^24, giving a value in [0, 1).
    uint32_t s;
    double next()
    {
        s = s * 1664525u + 1013904223u;
        return (s >> 8) / double(1 << 24);
    }
    // in maps the next value onto [a, b). Each call advances the shared state by one step.
    double in(double a, double b) { return a + (b - a) * next(); }
};

// The gradient fades from col at the given alpha in the centre to fully transparent at radius r.
// glow leaves NoPen and its gradient brush set on the painter, so a caller must set its own brush
// after it.
void glow(QPainter& p, QPointF c, double r, QColor col, int alpha)
{
    QRadialGradient g(c, r);
    QColor inner = col;
    inner.setAlpha(alpha);
    QColor outer = col;
    outer.setAlpha(0);
    g.setColorAt(0, inner);
    g.setColorAt(1, outer);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

void sky(QPainter& p, Dice& d)
{
    // The sky gradient covers y 0 to 320. The hills and the snow drawn later hide its lower part.
    QLinearGradient g(0, 0, 0, 320);
    g.setColorAt(0, QColor(8, 14, 44));
    g.setColorAt(0.55, QColor(22, 40, 92));
    g.setColorAt(1, QColor(70, 92, 150));
    p.fillRect(0, 0, W, 320, g);
    // A faint green veil of northern light across the upper sky.
    for (int i = 0; i < 5; ++i) {
        // Five bands, each 9 pixels lower than the last, are filled at alpha 10. Where they
        // overlap, the green builds up towards the middle.
        QPainterPath veil;
        const double y0 = 40 + i * 9;
        veil.moveTo(-20, y0 + 40);
        veil.cubicTo(160, y0 - 30, 330, y0 + 70, 660, y0 - 10);
        veil.lineTo(660, y0 + 20);
        veil.cubicTo(330, y0 + 100, 160, y0, -20, y0 + 70);
        veil.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(90, 220, 170, 10));
        p.drawPath(veil);
    }
    // Stars, a few of them bright with a cross of light.
    for (int i = 0; i < 170; ++i) {
        // Multiplying two draws puts more stars high in the sky. y never exceeds 250. Each star
        // takes four dice values, and the stars run in a fixed order.
        const QPointF c(d.in(0, W), d.in(0, 250) * d.in(0.3, 1.0));
        const double r = d.in(0.4, 1.4);
        const int a = int(d.in(110, 255));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 235, a));
        p.drawEllipse(c, r, r);
        // Every 19th star gets a halo and a cross. Over 170 stars that is 9 of them, i = 0, 19,
        // ..., 152.
        if (i % 19 == 0) {
            glow(p, c, 7, QColor(200, 220, 255), 90);
            p.setPen(QPen(QColor(255, 255, 255, 150), 1));
            p.drawLine(c + QPointF(-6, 0), c + QPointF(6, 0));
            p.drawLine(c + QPointF(0, -6), c + QPointF(0, 6));
        }
    }
    // The moon with its halo and a few grey seas.
    const QPointF moon(548, 78);
    // Two halos of falling size come before the disc. The disc's gradient centre is offset 8
    // pixels up-left, and the grey seas are half-transparent ellipses over it.
    glow(p, moon, 95, QColor(200, 215, 255), 70);
    glow(p, moon, 50, QColor(235, 240, 255), 110);
    QRadialGradient mg(moon + QPointF(-8, -8), 34);
    mg.setColorAt(0, QColor(255, 253, 235));
    mg.setColorAt(1, QColor(222, 220, 200));
    p.setPen(Qt::NoPen);
    p.setBrush(mg);
    p.drawEllipse(moon, 30, 30);
    p.setBrush(QColor(196, 194, 176, 150));
    p.drawEllipse(moon + QPointF(-10, -6), 7, 5);
    p.drawEllipse(moon + QPointF(8, 9), 9, 6);
    p.drawEllipse(moon + QPointF(11, -12), 4, 4);
}

void hills(QPainter& p, Dice& d)
{
    // Far mountains, pale blue with snowy tops.
    QPainterPath far;
    far.moveTo(0, 300);
    const double peaks[][2] = {{60, 236}, {130, 268}, {205, 222}, {290, 262}, {360, 240},
                               {450, 272}, {520, 232}, {600, 258}, {660, 246}};
    double x = 0, y = 300;
    for (const auto& pk : peaks) {
        // Each ridge segment bends through a control point halfway across and 12 pixels below the
        // higher of its two ends, so the valleys are rounded. The last peak at x 660 takes the
        // ridge past the right edge.
        far.quadTo((x + pk[0]) / 2, std::min(y, pk[1]) + 12, pk[0], pk[1]);
        x = pk[0];
        y = pk[1];
    }
    far.lineTo(W, 330);
    far.lineTo(0, 330);
    far.closeSubpath();
    QLinearGradient fg(0, 220, 0, 330);
    fg.setColorAt(0, QColor(178, 196, 230));
    fg.setColorAt(1, QColor(96, 118, 170));
    p.setPen(Qt::NoPen);
    p.setBrush(fg);
    p.drawPath(far);

    // The forest along the foot of the hills: rows of dark firs.
    for (int row = 0; row < 2; ++row) {
        // Row 0 stands at y 306 with smaller, paler firs. Row 1 at y 316 is larger and darker and
        // is drawn over it. The fir spacing is random, 7 to 13 pixels, so the number of firs
        // depends on the dice.
        const double base = 306 + row * 10;
        for (double fx = -10; fx < W + 10; fx += d.in(7, 13)) {
            // The height is 18 to 38 pixels, scaled by 0.8 in the back row and 1.1 in the front.
            // Each side spreads 0.36 of the height.
            const double h = d.in(18, 38) * (row ? 1.1 : 0.8);
            const double w = h * 0.36;
            QPainterPath fir;
            fir.moveTo(fx, base - h);
            fir.lineTo(fx + w, base);
            fir.lineTo(fx - w, base);
            fir.closeSubpath();
            p.setBrush(row ? QColor(18, 44, 52) : QColor(36, 62, 84));
            p.drawPath(fir);
            // Snow on the windward side.
            QPainterPath snow;
            // The snow is a thin triangle along the left flank, from the tip down to about half
            // the height.
            snow.moveTo(fx, base - h);
            snow.lineTo(fx - w * 0.55, base - h * 0.45);
            snow.lineTo(fx - w * 0.15, base - h * 0.55);
            snow.closeSubpath();
            p.setBrush(QColor(220, 230, 250, 160));
            p.drawPath(snow);
        }
    }
}

void ground(QPainter& p, Dice& d)
{
    QPainterPath snow;
    // The snow field starts with a wavy top edge between y 310 and 345. It covers the rest of the
    // sky gradient and the foot of the mountains down to the bottom edge.
    snow.moveTo(0, 330);
    snow.cubicTo(140, 310, 260, 345, 400, 326);
    snow.cubicTo(500, 312, 580, 334, W, 322);
    snow.lineTo(W, H);
    snow.lineTo(0, H);
    snow.closeSubpath();
    QLinearGradient g(0, 310, 0, H);
    g.setColorAt(0, QColor(226, 234, 250));
    g.setColorAt(0.5, QColor(200, 214, 242));
    g.setColorAt(1, QColor(166, 184, 226));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(snow);
    // Drifts with blue shadows.
    for (int i = 0; i < 9; ++i) {
        const double cx = d.in(-40, W), cy = d.in(360, 470);
        // The gradient radius of 60 to 120 is smaller than the 130 x 26 ellipse, so each shadow
        // fades out inside its ellipse.
        QRadialGradient s(QPointF(cx, cy), d.in(60, 120));
        s.setColorAt(0, QColor(120, 140, 200, 60));
        s.setColorAt(1, QColor(120, 140, 200, 0));
        p.setBrush(s);
        p.drawEllipse(QPointF(cx, cy), 130, 26);
    }
    // A path of footprints towards the tree.
    for (int i = 0; i < 14; ++i) {
        // t runs from 0 to 1 over 14 prints. x goes from 40 to 370 and y from 470 to 410, with
        // alternate prints shifted 7 pixels left or right. The prints shrink from 5 x 2.6 to 3 x
        // 1.6, so they look further away near the tree.
        const double t = i / 13.0;
        const double fx = 40 + t * 330 + (i % 2 ? 7 : -7);
        const double fy = 470 - t * 60;
        p.setBrush(QColor(140, 160, 210, 150));
        p.drawEllipse(QPointF(fx, fy), 5 - t * 2, 2.6 - t);
    }
}

// x is the left side and base is the ground line, with the wall w wide and h high.
void house(QPainter& p, double x, double base, double w, double h, QColor wall, Dice& d)
{
    // Wall, roof under snow, a chimney with smoke and lit windows.
    p.setPen(Qt::NoPen);
    p.setBrush(wall);
    p.drawRect(QRectF(x, base - h, w, h));
    p.setBrush(wall.darker(140));
    // The right 28% of the wall is drawn darker as the shaded side.
    p.drawRect(QRectF(x + w * 0.72, base - h, w * 0.28, h));
    p.setBrush(QColor(70, 50, 56));
    // The chimney is 9 x 24 pixels. Its smoke is five glows, each 6 pixels to the right, 11 pixels
    // higher and 2 pixels wider than the one before.
    p.drawRect(QRectF(x + w * 0.65, base - h - w * 0.55, 9, 24));
    for (int i = 0; i < 5; ++i)
        glow(p, QPointF(x + w * 0.65 + 5 + i * 6, base - h - w * 0.6 - i * 11), 7 + i * 2,
             QColor(200, 205, 225), 60);
    // The roof overhangs 8 pixels on each side with its apex 0.48 w above the wall. It is drawn
    // after the chimney, so it hides the chimney's lower part.
    QPainterPath roof;
    roof.moveTo(x - 8, base - h + 2);
    roof.lineTo(x + w / 2, base - h - w * 0.48);
    roof.lineTo(x + w + 8, base - h + 2);
    roof.closeSubpath();
    p.setBrush(QColor(236, 242, 255));
    p.drawPath(roof);
    p.setBrush(QColor(170, 188, 228));
    QPainterPath shade;
    shade.moveTo(x + w / 2, base - h - w * 0.48);
    shade.lineTo(x + w + 8, base - h + 2);
    shade.lineTo(x + w / 2 + 6, base - h + 2);
    shade.closeSubpath();
    p.drawPath(shade);
    // Wide houses get three windows. With w = 86 each slot is about 23.3 pixels and each window
    // 15.3 wide. With w = 64, two windows of 16 pixels sit in 24-pixel slots.
    const int cols = w > 70 ? 3 : 2;
    for (int i = 0; i < cols; ++i) {
        const QRectF win(x + 8 + i * (w - 16) / cols, base - h + 12, (w - 16) / cols - 8, 16);
        glow(p, win.center(), 22, QColor(255, 190, 90), 90);
        QLinearGradient wg(win.topLeft(), win.bottomLeft());
        wg.setColorAt(0, QColor(255, 236, 150));
        wg.setColorAt(1, QColor(255, 170, 60));
        p.setBrush(wg);
        p.drawRect(win);
        p.setBrush(QColor(80, 50, 40));
        // Two dark 2-pixel bars across the centre divide each window into four panes.
        p.drawRect(QRectF(win.center().x() - 1, win.top(), 2, win.height()));
        p.drawRect(QRectF(win.left(), win.center().y() - 1, win.width(), 2));
    }
    // A door and a lantern.
    p.setBrush(QColor(90, 54, 40));
    p.drawRect(QRectF(x + w * 0.38, base - 22, 14, 22));
    // The lantern glow sits 6 pixels left of the door, just above its top.
    glow(p, QPointF(x + w * 0.38 - 6, base - 24), 10, QColor(255, 210, 120), 150);
    (void)d;
}

void snowman(QPainter& p, QPointF base)
{
    // Each ball is lit from its upper left. The gradient radius is 1.3 r, so the edge never quite
    // reaches the darkest blue.
    auto ball = [&](QPointF c, double r) {
        QRadialGradient g(c + QPointF(-r * 0.35, -r * 0.4), r * 1.3);
        g.setColorAt(0, QColor(255, 255, 255));
        g.setColorAt(1, QColor(176, 192, 232));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, r, r);
    };
    glow(p, base + QPointF(8, 2), 44, QColor(100, 120, 190), 80);
    // base is the point on the snow under the snowman. The balls of radius 30, 22 and 15 sit at
    // 26, 70 and 104 pixels above it, overlapping one another.
    ball(base + QPointF(0, -26), 30);
    ball(base + QPointF(0, -70), 22);
    ball(base + QPointF(0, -104), 15);
    // Hat, scarf, eyes, buttons, carrot and stick arms.
    p.setBrush(QColor(30, 30, 40));
    // The brim is at 122 above base, with the crown above it up to 140. The red hat band at 126 is
    // drawn with the scarf colour.
    p.drawRect(QRectF(base.x() - 14, base.y() - 122, 28, 4));
    p.drawRect(QRectF(base.x() - 9, base.y() - 140, 18, 18));
    p.setBrush(QColor(200, 30, 40));
    p.drawRect(QRectF(base.x() - 9, base.y() - 126, 18, 4));
    // The scarf wraps the neck between the two upper balls, and its end hangs down on the right.
    p.drawRoundedRect(QRectF(base.x() - 18, base.y() - 92, 36, 8), 3, 3);
    p.drawRoundedRect(QRectF(base.x() + 6, base.y() - 90, 8, 22), 3, 3);
    p.setBrush(QColor(30, 30, 40));
    p.drawEllipse(base + QPointF(-5, -108), 2, 2);
    p.drawEllipse(base + QPointF(5, -108), 2, 2);
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(base + QPointF(0, -76 + i * 13), 2.4, 2.4);
    QPainterPath carrot;
    // The carrot starts at the centre of the head and points 16 pixels to the right.
    carrot.moveTo(base + QPointF(0, -104));
    carrot.lineTo(base + QPointF(16, -101));
    carrot.lineTo(base + QPointF(0, -100));
    carrot.closeSubpath();
    p.setBrush(QColor(240, 120, 30));
    p.drawPath(carrot);
    p.setPen(QPen(QColor(92, 60, 40), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(base + QPointF(-20, -74), base + QPointF(-46, -96));
    p.drawLine(base + QPointF(-38, -89), base + QPointF(-44, -102));
    p.drawLine(base + QPointF(20, -74), base + QPointF(44, -92));
    // The pen is reset so later painters that only set a brush draw no outlines.
    p.setPen(Qt::NoPen);
}

void tree(QPainter& p, Dice& d)
{
    // Everything on the tree is placed relative to the centre line x 392, from the apex at y 96 to
    // the ground at y 408.
    const double cx = 392, top = 96, base = 408;
    // Warm light on the snow round the tree.
    glow(p, QPointF(cx, base - 20), 210, QColor(255, 200, 120), 70);
    // Trunk.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(86, 52, 32));
    p.drawRect(QRectF(cx - 11, base - 34, 22, 36));
    // Five tiers, each a wide skirt with a scalloped hem and snow on it.
    const int tiers = 5;
    std::vector<QPointF> lights;
    for (int i = 0; i < tiers; ++i) {
        // Tier i runs from t0 = 96 + 52 i down to t1 = 166 + 56 i, so each tier's top lies inside
        // the one above. Tier 0 spans 96 to 166 with a half-width of 34. Tier 4 spans 304 to 390
        // with a half-width of 142.
        const double t0 = top + i * 52, t1 = top + 70 + i * 56;
        const double halfW = 34 + i * 27;
        QPainterPath tier;
        tier.moveTo(cx, t0);
        tier.quadTo(cx + halfW * 0.45, t0 + (t1 - t0) * 0.55, cx + halfW, t1);
        const int scallops = 4 + i;
        // The hem goes from right to left in 4 + i scallops. Each one bulges upwards through a
        // control point 10 pixels above the hem line.
        for (int s = 0; s < scallops; ++s) {
            const double xa = cx + halfW - 2 * halfW * s / scallops;
            const double xb = cx + halfW - 2 * halfW * (s + 1) / scallops;
            tier.quadTo((xa + xb) / 2, t1 - 10, xb, t1);
        }
        // The left side mirrors the right side's curve back up to the apex, which closes the tier.
        tier.quadTo(cx - halfW * 0.45, t0 + (t1 - t0) * 0.55, cx, t0);
        QLinearGradient g(cx - halfW, 0, cx + halfW, 0);
        g.setColorAt(0, QColor(14, 70, 40));
        g.setColorAt(0.45, QColor(30, 112, 56));
        g.setColorAt(1, QColor(10, 52, 32));
        p.setBrush(g);
        p.drawPath(tier);
        // Needles: short strokes in lighter green.
        p.setPen(QPen(QColor(70, 150, 80, 150), 1.2));
        // There are 40 + 18 i needles per tier. Each one's horizontal range narrows towards the
        // apex in proportion to its height within the tier. Each needle uses three dice values.
        for (int n = 0; n < 40 + i * 18; ++n) {
            const double ty = d.in(t0 + 14, t1 - 6);
            const double span = halfW * (ty - t0) / (t1 - t0) * 0.85;
            const double tx = cx + d.in(-span, span);
            p.drawLine(QPointF(tx, ty), QPointF(tx + d.in(-4, 4), ty + 5));
        }
        p.setPen(Qt::NoPen);
        // Snow lying along the hem.
        for (int s = 0; s < scallops; ++s) {
            const double xm = cx + halfW - 2 * halfW * (s + 0.5) / scallops;
            p.setBrush(QColor(240, 246, 255, 230));
            p.drawEllipse(QPointF(xm, t1 - 9), halfW / scallops * 0.7, 3.2);
        }
        // A garland of lights across the tier.
        for (int l = 0; l < 5 + i * 2; ++l) {
            // Tier i carries 5 + 2 i lights. u runs from left to right while the light drops from
            // 45% to 80% of the tier's height, so the garland hangs diagonally. Only their
            // positions are kept here, so the lights are drawn after the baubles and lie on top.
            const double u = (l + 0.5) / (5 + i * 2);
            const double ly = t0 + (t1 - t0) * (0.45 + 0.35 * u);
            const double span = halfW * (ly - t0) / (t1 - t0) * 0.9;
            lights.push_back({cx - span + 2 * span * u, ly});
        }
    }
    // Baubles.
    const QColor baubles[] = {QColor(210, 30, 40), QColor(240, 190, 40), QColor(60, 110, 230), QColor(200, 60, 190)};
    // The 14 baubles cycle through the tiers by b % 5 and through the colours by b % 4. Their
    // radius grows from 5 on the top tier to 7.4 on the bottom one.
    for (int b = 0; b < 14; ++b) {
        const int i = b % tiers;
        const double t0 = top + i * 52, t1 = top + 70 + i * 56;
        const double by = d.in(t0 + (t1 - t0) * 0.5, t1 - 8);
        const double span = (34 + i * 27) * (by - t0) / (t1 - t0) * 0.75;
        const QPointF c(cx + d.in(-span, span), by);
        const double r = 5 + i * 0.6;
        QRadialGradient g(c + QPointF(-r / 3, -r / 3), r * 1.4);
        g.setColorAt(0, baubles[b % 4].lighter(170));
        g.setColorAt(1, baubles[b % 4].darker(130));
        p.setBrush(g);
        p.drawEllipse(c, r, r);
    }
    // The lights glow in four colours.
    const QColor colours[] = {QColor(255, 220, 90), QColor(255, 80, 70), QColor(110, 180, 255), QColor(255, 150, 40)};
    for (size_t i = 0; i < lights.size(); ++i) {
        const QColor c = colours[i % 4];
        glow(p, lights[i], 11, c, 120);
        p.setBrush(c.lighter(140));
        p.drawEllipse(lights[i], 2.6, 2.6);
    }
    // The golden star on top.
    const QPointF sc(cx, top - 8);
    glow(p, sc, 60, QColor(255, 230, 140), 120);
    QPainterPath star;
    // The ten points alternate between radius 22 and 9, 36 degrees apart, starting straight up at
    // -90 degrees. The result is a five-pointed star centred 8 pixels above the apex.
    for (int i = 0; i < 10; ++i) {
        const double a = (i * 36 - 90) * M_PI / 180;
        const double r = i % 2 ? 9 : 22;
        const QPointF q(sc.x() + r * std::cos(a), sc.y() + r * std::sin(a));
        if (i == 0)
            star.moveTo(q);
        else
            star.lineTo(q);
    }
    star.closeSubpath();
    QRadialGradient sg(sc, 22);
    sg.setColorAt(0, QColor(255, 252, 210));
    sg.setColorAt(1, QColor(236, 170, 30));
    p.setBrush(sg);
    p.drawPath(star);
}

void presents(QPainter& p)
{
    struct Box {
        double x, y, w, h;
        QColor paper, ribbon;
    };
    // The boxes take no dice values, so they are always in these fixed places.
    const Box boxes[] = {
        {318, 388, 44, 34, QColor(190, 30, 44), QColor(250, 214, 80)},
        {356, 400, 34, 26, QColor(40, 96, 190), QColor(240, 240, 250)},
        {408, 392, 50, 32, QColor(30, 130, 70), QColor(220, 40, 50)},
        {450, 404, 30, 22, QColor(230, 180, 40), QColor(160, 30, 120)},
    };
    for (const Box& b : boxes) {
        QLinearGradient g(b.x, 0, b.x + b.w, 0);
        g.setColorAt(0, b.paper.lighter(125));
        g.setColorAt(1, b.paper.darker(135));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRect(QRectF(b.x, b.y, b.w, b.h));
        p.setBrush(b.ribbon);
        p.drawRect(QRectF(b.x + b.w / 2 - 3, b.y, 6, b.h));
        p.drawRect(QRectF(b.x, b.y + b.h / 2 - 3, b.w, 6));
        p.drawEllipse(QPointF(b.x + b.w / 2 - 7, b.y - 3), 7, 4);
        p.drawEllipse(QPointF(b.x + b.w / 2 + 7, b.y - 3), 7, 4);
        p.setBrush(QColor(240, 246, 255, 200));
        // A pale strip 3 pixels high lies on each lid as snow.
        p.drawRect(QRectF(b.x - 1, b.y - 1, b.w + 2, 3));
    }
}

void snowfall(QPainter& p, Dice& d)
{
    p.setPen(Qt::NoPen);
    // The 520 flakes are drawn last, over everything else. The radius factor grows from 0.6 at the
    // top to 1.2 at the bottom, so the nearer flakes are larger.
    for (int i = 0; i < 520; ++i) {
        const QPointF c(d.in(0, W), d.in(0, H));
        const double r = d.in(0.6, 2.6) * (c.y() / H * 0.6 + 0.6);
        p.setBrush(QColor(255, 255, 255, int(d.in(120, 240))));
        p.drawEllipse(c, r, r);
    }
}

void makePuzzlePicture(const QString& dir, int scale)
{
    QImage img(W * scale, H * scale, QImage::Format_RGB32);
    // The black fill is fully covered by the sky and the snow.
    img.fill(Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Scaling the painter lets the same 640 x 480 coordinates fill the 1280 x 960 image at 2x.
    p.scale(scale, scale);
    // All parts share this one generator, in the order of the calls below. Both scales start from
    // the same seed, so 1x and 2x show the same picture. A new call or an extra dice draw earlier
    // changes everything drawn after it.
    Dice d{1224};
    sky(p, d);
    hills(p, d);
    ground(p, d);
    house(p, 34, 346, 86, 52, QColor(150, 84, 64), d);
    house(p, 132, 338, 64, 42, QColor(178, 140, 96), d);
    house(p, 560, 344, 70, 46, QColor(120, 96, 130), d);
    snowman(p, QPointF(196, 440));
    tree(p, d);
    presents(p);
    snowfall(p, d);
    // The painter is ended so all drawing is finished before the image is written.
    p.end();
    writeJpeg(img, scaledPath(dir + "/pictures/PUZ72.jpg", scale), 92);
}

void makePuzzlePictures(const QString& dir)
{
    for (int scale : Scales)
        makePuzzlePicture(dir, scale);
}

} // namespace

// This registers both resolutions under the name "puz72".
ARTWORK("puz72", makePuzzlePictures);
