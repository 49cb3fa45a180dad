// The star strip of the calendar: 24 ornamental stars, dark grey on white,
// each with its door's numeral in white with a dark outline. The calendar
// tints the dark parts with rings of colour, so greys become shades: the
// darker a part, the stronger its colour. The strip is drawn at 1x only: the
// calendar blends its tiles with the rings pixel by pixel into its own
// picture. So is the window icon, whose larger sizes are the desktop icons.
#include "artwork.h"

#include <QFont>
#include <QDir>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <cmath>
#include <stdexcept>
#include <string>

using namespace artwork;

namespace {

// Each tile is 140 x 140 pixels, and the strip holds the 24 tiles side by side, so it is 3360 x
// 140.
constexpr int Frame = 140;
// With the outer radius of 56 that paintDesign uses, a design reaches down to row 60 + 56 = 116,
// which is the first of the tile's lowest 24 rows.
constexpr double Cx = 70, Cy = 60; // the button covers the tile's lowest 24 rows
constexpr double Pi = 3.14159265358979323846;

// Style picks the branch taken in paintDesign's switch. Deco values are bit flags that can be
// or-ed together, so Disc | Halo is 24 and paintDesign tests each bit on its own.
enum Style { Plain, Bevel, Double, Petal, Snow, Sun, Compass, Layered };
enum Deco { None = 0, Ring = 1, Dots = 2, TipDots = 4, Disc = 8, Halo = 16, Lace = 32 };

struct Design {
    Style style;
    // The number of star points. For Sun it is the number of rays, for Snow the arms and for Petal
    // the leaves; Compass draws this many small points under half as many large ones.
    int points;
    // Snow and Petal ignore it, and the Snow designs set it to 0.
    double inner;    // inner radius as a fraction of the outer one
    // Sun ignores it, because sunburst takes no rotation and always starts its first ray straight
    // up.
    double rotation; // degrees; 0 puts a point straight up
    // Or-ed Deco flags. Halo, Ring and Dots are drawn before the star, so the star covers them;
    // TipDots, Lace and Disc are drawn after it, on top.
    int deco;
};

// One design per door, so no two tiles look alike.
const Design kDesigns[24] = {
    {Bevel, 5, 0.45, 0, Halo},          {Snow, 6, 0, 0, Disc},           {Plain, 8, 0.55, 0, Dots},
    {Petal, 8, 0.5, 22.5, Disc | Halo}, {Compass, 8, 0.3, 0, Ring},      {Double, 6, 0.5, 0, None},
    {Sun, 16, 0.6, 0, Disc},            {Bevel, 7, 0.5, 0, TipDots},     {Layered, 12, 0.6, 0, None},
    {Plain, 5, 0.42, 0, Ring | Dots},   {Snow, 8, 0, 22.5, Disc | Halo}, {Bevel, 10, 0.55, 0, Halo},
    {Petal, 6, 0.45, 0, Dots},          {Double, 8, 0.55, 0, Halo},      {Bevel, 12, 0.62, 0, TipDots},
    {Bevel, 9, 0.5, 0, Ring | Dots},{Plain, 9, 0.6, 0, Lace},        {Sun, 24, 0.7, 0, Disc | Dots},
    {Bevel, 6, 0.5, 0, Ring},           {Layered, 10, 0.55, 18, Halo},   {Petal, 12, 0.55, 0, Ring},
    {Snow, 6, 0, 30, Disc | Dots},      {Double, 5, 0.45, 0, TipDots},   {Bevel, 8, 0.48, 22.5, Lace | Halo},
};

// The greys run from Deep, the darkest, through Dark, Mid and Light to Pale. So Deep marks the
// parts the calendar tints most strongly, and Pale the faintest.
const QColor Dark(52, 52, 52);
const QColor Deep(30, 30, 30);
const QColor Mid(118, 118, 118);
const QColor Light(176, 176, 176);
const QColor Pale(214, 214, 214);

QPointF polar(double r, double deg)
{
    // Angles are measured clockwise from straight up, because y grows downward: 0 degrees gives
    // (70, 60 - r) and 90 degrees gives (70 + r, 60).
    const double a = (deg - 90) * Pi / 180;
    return {Cx + r * std::cos(a), Cy + r * std::sin(a)};
}

// Builds 2n vertices half a point apart, the even ones on the outer radius and the odd ones on the
// inner. With n = 5, a vertex falls every 36 degrees and the tips sit at 0, 72, 144 and so on.
QPainterPath starPath(int n, double ro, double ri, double rot)
{
    QPainterPath p;
    for (int i = 0; i < 2 * n; ++i) {
        const QPointF q = polar(i % 2 ? ri : ro, rot + i * 180.0 / n);
        if (i == 0)
            p.moveTo(q);
        else
            p.lineTo(q);
    }
    p.closeSubpath();
    return p;
}

void disc(QPainter& p, QPointF c, double r, const QColor& col)
{
    // Clears the pen so the circle has no outline. The brush stays set to col afterwards, so later
    // callers set their own brush.
    p.setPen(Qt::NoPen);
    p.setBrush(col);
    p.drawEllipse(c, r, r);
}

// Every point split along its ridge into a dark and a lighter half, like a
// folded paper star.
void bevelStar(QPainter& p, int n, double ro, double ri, double rot, const QColor& a, const QColor& b)
{
    p.setPen(Qt::NoPen);
    for (int i = 0; i < n; ++i) {
        // Each point spans half a point's spacing to either side of its tip, at the inner radius;
        // for n = 5, half is 36. The centre-left-tip triangle gets colour a and the
        // centre-tip-right triangle gets colour b.
        const double tip = rot + i * 360.0 / n, half = 180.0 / n;
        const QPointF t = polar(ro, tip), l = polar(ri, tip - half), r = polar(ri, tip + half);
        const QPointF c(Cx, Cy);
        p.setBrush(a);
        p.drawPolygon(QPolygonF({c, l, t}));
        p.setBrush(b);
        p.drawPolygon(QPolygonF({c, t, r}));
    }
}

void petals(QPainter& p, int n, double ro, double width, double rot, const QColor& fill, const QColor& vein)
{
    for (int i = 0; i < n; ++i) {
        const double a = rot + i * 360.0 / n;
        QPainterPath leaf;
        const QPointF base(Cx, Cy), tip = polar(ro, a);
        leaf.moveTo(base);
        leaf.cubicTo(polar(ro * 0.45, a - width), polar(ro * 0.95, a - width * 0.45), tip);
        leaf.cubicTo(polar(ro * 0.95, a + width * 0.45), polar(ro * 0.45, a + width), base);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawPath(leaf);
        p.setPen(QPen(vein, 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(polar(ro * 0.35, a), polar(ro * 0.82, a));
    }
}

void snowflake(QPainter& p, int n, double ro, double rot)
{
    QPen pen(Dark, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    for (int i = 0; i < n; ++i) {
        const double a = rot + i * 360.0 / n;
        p.drawLine(QPointF(Cx, Cy), polar(ro, a));
        // Two pairs of branches and a small crown at the tip.
        for (double f : {0.5, 0.75}) {
            const QPointF s = polar(ro * f, a);
            // The inner pair of branches, at half the radius, is 0.3 times the radius long; the
            // outer pair, at three quarters, is 0.2 times it.
            const double len = ro * (f < 0.6 ? 0.30 : 0.2);
            for (int side : {-1, 1}) {
                // The branch leaves the arm at 45 degrees to either side. The angle is converted
                // as in polar, but the branch starts at s and not at the centre, so polar itself
                // cannot be used.
                const double ang = (a + side * 45 - 90) * Pi / 180;
                p.drawLine(s, QPointF(s.x() + len * std::cos(ang), s.y() + len * std::sin(ang)));
            }
        }
    }
    // Thin Mid strokes sit halfway between neighbouring arms, from 42% to 62% of the radius.
    p.setPen(QPen(Mid, 2.2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < n; ++i) {
        const double a = rot + (i + 0.5) * 360.0 / n;
        p.drawLine(polar(ro * 0.42, a), polar(ro * 0.62, a));
    }
    // The crown is a Deep disc on each arm's tip, drawn last so it lies over the pen strokes.
    for (int i = 0; i < n; ++i)
        disc(p, polar(ro, rot + i * 360.0 / n), 5.5, Deep);
}

void sunburst(QPainter& p, int n, double ro, double ri, const QColor& a, const QColor& b)
{
    p.setPen(Qt::NoPen);
    for (int i = 0; i < n; ++i) {
        // A ray's half-width is 0.8 of half the spacing, which leaves a gap between neighbouring
        // rays. The odd rays are shorter (82% of the radius) and take colour b.
        const double ang = i * 360.0 / n, half = 180.0 / n * 0.8;
        const double len = i % 2 ? ro * 0.82 : ro;
        p.setBrush(i % 2 ? b : a);
        p.drawPolygon(QPolygonF({polar(ri * 0.7, ang - half), polar(len, ang), polar(ri * 0.7, ang + half)}));
    }
}

void dotRing(QPainter& p, double r, int count, double size, const QColor& c, double rot = 0)
{
    // Spaces count discs evenly around a circle of radius r, starting at angle rot.
    for (int i = 0; i < count; ++i)
        disc(p, polar(r, rot + i * 360.0 / count), size, c);
}

void ringBand(QPainter& p, double r, double w, const QColor& c)
{
    // The pen is centred on the radius, so the band covers r - w/2 to r + w/2. The Ring band at
    // 43.68 with width 7 spans 40.18 to 47.18.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c, w));
    p.drawEllipse(QPointF(Cx, Cy), r, r);
}

// A star outline of small holes: the lace of a cut-paper star.
void lace(QPainter& p, int n, double ro, double ri, double rot)
{
    for (int i = 0; i < n; ++i) {
        const double tip = rot + i * 360.0 / n;
        // On each tip's line there is a Pale hole, at 0.52 times the sum of the radii; in the
        // notch between tips there is a smaller Light hole, at 0.95 times the inner radius.
        disc(p, polar((ro + ri) * 0.52, tip), 3.2, Pale);
        disc(p, polar(ri * 0.95, tip + 180.0 / n), 2.2, Light);
    }
}

void paintDesign(QPainter& p, const Design& d)
{
    const double R = 56;
    if (d.deco & Halo)
        ringBand(p, R - 1, 1.5, Light);
    if (d.deco & Ring)
        ringBand(p, R * 0.78, 7, Mid);
    if (d.deco & Dots)
        dotRing(p, R - 2, d.points * 2, 2.6, Mid, d.rotation + 90.0 / d.points);

    switch (d.style) {
    case Plain: {
        p.setPen(Qt::NoPen);
        p.setBrush(Dark);
        p.drawPath(starPath(d.points, R, R * d.inner, d.rotation));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Light, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // A Light outline of a smaller star with the same rotation is drawn inside the dark one.
        p.drawPath(starPath(d.points, R * 0.78, R * d.inner * 0.8, d.rotation));
        break;
    }
    case Bevel:
        bevelStar(p, d.points, R, R * d.inner, d.rotation, Deep, Mid);
        break;
    case Double:
        p.setPen(Qt::NoPen);
        p.setBrush(Light);
        // The Light back star is turned by half a point, so its points show in the notches of the
        // smaller bevelled star drawn over it.
        p.drawPath(starPath(d.points, R, R * d.inner, d.rotation + 180.0 / d.points));
        bevelStar(p, d.points, R * 0.88, R * d.inner * 0.85, d.rotation, Deep, Dark.lighter(150));
        break;
    case Petal:
        petals(p, d.points, R, 180.0 / d.points * 1.1, d.rotation, Dark, Light);
        break;
    case Snow:
        snowflake(p, d.points, R - 4, d.rotation);
        break;
    case Sun:
        sunburst(p, d.points, R, R * d.inner, Dark, Mid);
        break;
    case Compass:
        bevelStar(p, d.points, R * 0.72, R * d.inner * 0.9, d.rotation + 180.0 / d.points, Mid, Light);
        // The large layer has points / 2 points, using integer division, drawn over the smaller
        // layer, which is turned by half its own spacing.
        bevelStar(p, d.points / 2, R, R * d.inner, d.rotation, Deep, Mid);
        break;
    case Layered:
        p.setPen(Qt::NoPen);
        p.setBrush(Light);
        p.drawPath(starPath(d.points, R, R * d.inner, d.rotation));
        p.setBrush(Mid);
        p.drawPath(starPath(d.points, R * 0.8, R * d.inner * 0.8, d.rotation + 180.0 / d.points));
        p.setBrush(Dark);
        p.drawPath(starPath(d.points, R * 0.62, R * d.inner * 0.62, d.rotation));
        break;
    }

    if (d.deco & TipDots)
        dotRing(p, R + 0.5, d.points, 4.2, Deep, d.rotation);
    if (d.deco & Lace)
        lace(p, d.points, R, R * d.inner, d.rotation);
    if (d.deco & Disc) {
        // Covers the centre of the star with a disc of radius 29, then draws a thin Mid ring at
        // radius 25 inside it.
        disc(p, QPointF(Cx, Cy), 29, Deep);
        ringBand(p, 25, 1.6, Mid);
    }
}

void paintNumeral(QPainter& p, int number)
{
    const QString text = QString::number(number);
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setBold(true);
    // A single digit gets 50 pixels; two digits get 42, so that numbers from 10 to 24 fit across
    // the star.
    f.setPixelSize(number < 10 ? 50 : 42);
    QPainterPath path;
    path.addText(0, 0, f, text);
    const QRectF b = path.boundingRect();
    // Moves the text so that the centre of its bounding box lands on (Cx, Cy), whatever the
    // glyphs' own offsets are.
    path.translate(Cx - b.center().x(), Cy - b.center().y());
    p.setBrush(Qt::NoBrush);
    // The 6-pixel Deep stroke comes first and the white fill goes over it, so only the outer 3
    // pixels of the stroke remain as the outline.
    p.setPen(QPen(Deep, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(path);
}

void makeStars(const QString& dir)
{
    QImage strip(Frame * 24, Frame, QImage::Format_RGB32);
    strip.fill(Qt::white);
    for (int k = 0; k < 24; ++k) {
        // Each design is painted on a frame of its own, then copied to x = 140k in the strip; door
        // 24 goes to x = 3220.
        QImage frame(Frame, Frame, QImage::Format_RGB32);
        frame.fill(Qt::white);
        {
            // The painter lives in its own block so that it ends before the frame is copied into
            // the strip.
            QPainter p(&frame);
            p.setRenderHint(QPainter::Antialiasing);
            paintDesign(p, kDesigns[k]);
            paintNumeral(p, k + 1);
        }
        QPainter s(&strip);
        s.drawImage(Frame * k, 0, frame);
    }
    // The strip is written as pictures/STERNE.gif below dir.
    writeGreyGif(strip, dir + "/pictures/STERNE.gif");
}

// The icon: a golden star on a red round door, drawn on a 64-pixel design
// scaled to any size.
void paintIcon(QPainter& p, double size)
{
    // The icon is drawn in a 64-unit design space, so a size of 128 scales by 2. save and restore
    // keep the scale, pen and brush from leaking to the caller.
    p.save();
    p.scale(size / 64, size / 64);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(26, 22), 40);
    g.setColorAt(0, QColor(214, 48, 49));
    g.setColorAt(1, QColor(128, 16, 24));
    p.setPen(QPen(QColor(90, 10, 16), 2));
    p.setBrush(g);
    // A rounded square of 58 units with a 3-unit margin, shaded by a red radial gradient whose
    // light centre is up and to the left.
    p.drawRoundedRect(QRectF(3, 3, 58, 58), 12, 12);
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        // Ten vertices every 36 degrees, alternating between radius 24 and radius 10.5, centred on
        // (32, 34); the first one points straight up.
        const double r = i % 2 ? 10.5 : 24, a = (i * 36 - 90) * Pi / 180;
        const QPointF q(32 + r * std::cos(a), 34 + r * std::sin(a));
        if (i == 0)
            star.moveTo(q);
        else
            star.lineTo(q);
    }
    star.closeSubpath();
    QLinearGradient gold(QPointF(20, 10), QPointF(44, 58));
    gold.setColorAt(0, QColor(255, 236, 140));
    gold.setColorAt(1, QColor(230, 160, 20));
    p.setPen(QPen(QColor(120, 70, 0), 1.5));
    p.setBrush(gold);
    p.drawPath(star);
    p.restore();
}

// The window icon, built into the program, and the desktop icons of the
// hicolor theme (transparent around the door) for installing.
void makeIcon(const QString& dir)
{
    // The window icon is RGB32 on white, with no alpha; the desktop icons below use ARGB32 filled
    // with transparent.
    QImage icon(64, 64, QImage::Format_RGB32);
    icon.fill(Qt::white);
    {
        QPainter p(&icon);
        paintIcon(p, 64);
    }
    writeColourGif(icon, dir + "/pictures/ICON.gif");

    for (int size : {48, 64, 128, 256}) {
        QImage png(size, size, QImage::Format_ARGB32);
        png.fill(Qt::transparent);
        {
            QPainter p(&png);
            paintIcon(p, size);
        }
        // %2 appears twice, so both places take the size, as in 48x48.
        const QString folder = QStringLiteral("%1/../data/icons/hicolor/%2x%2/apps").arg(dir).arg(size);
        // mkpath creates any missing folders. Its result is not checked, so a failure shows up
        // only when save fails.
        QDir().mkpath(folder);
        // A failed save throws, with the size in the message, and stops the remaining sizes.
        if (!png.save(folder + "/de.zwirnel.Adventskalender.png"))
            throw std::runtime_error("cannot write the icon of size " + std::to_string(size));
    }
}

} // namespace

ARTWORK("stars", makeStars);
ARTWORK("icon", makeIcon);
