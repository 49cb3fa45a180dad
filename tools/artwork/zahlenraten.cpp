// The pictures of the door "Zahlen": ten digit discs of 40 x 40 pixels
// (bitmaps 14040..14049: the digit in black on a yellow disc with a red
// shadow) and ten food pictures of 32 x 32 pixels (bitmaps 14050..14059:
// hamburger, cherries, ice-cream cone, banana, hot dog, sandwich, cheese,
// carrot, red wine with glasses, beer mug), all on white and with at most
// 16 colours each.
//
// Each picture is drawn eight times larger, scaled down smoothly and reduced
// to its 16 best colours, with pure white kept for the background. Each comes
// at 1x and at 2x (80 x 80 and 64 x 64), drawn eight times larger than that.
#include "artwork.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

using namespace artwork;

namespace {

// Linear factor: a 40-pixel disc at 2x is painted on 40 * 2 * 8 = 640 pixels square.
constexpr int Supersample = 8;
// Palette limit per picture, white included.
constexpr int MaxColours = 16;

// A picture of size x size pixels at 1x, drawn in those pixel units on
// white; at the given scale.
QImage draw(int size, int scale, const std::function<void(QPainter&)>& paint)
{
    const int sampled = size * scale * Supersample;
    QImage big(sampled, sampled, QImage::Format_RGB32);
    big.fill(Qt::white);
    {
        // The painter lives in its own block so it has finished with the image before the image is
        // scaled.
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        // Scaling by scale * 8 lets the paint functions use 1x coordinates: a 40-unit disc at
        // scale 2 spans all 640 samples.
        p.scale(scale * Supersample, scale * Supersample);
        paint(p);
    }
    // Smooth scaling blends the supersampled pixels, so antialiased edges turn into in-between
    // tones that reduced then maps back to 16 colours.
    return big.scaled(size * scale, size * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

int distance(QRgb a, QRgb b)
{
    // Squared channel differences weighted 2, 4 and 3, so green counts most and red least: pure
    // red against black gives 2 * 255 * 255 = 130050. The largest possible result, 9 * 255 * 255,
    // fits an int.
    const int dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
    return 2 * dr * dr + 4 * dg * dg + 3 * db * db;
}

// The picture in its 16 best colours: white, and 15 found by k-means from
// colours spread far apart; every pixel takes the nearest one, undithered.
QImage reduced(const QImage& img)
{
    // Pixel count per distinct colour; alpha is forced to 255 so keys compare by RGB only.
    std::map<QRgb, int> counts;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            ++counts[img.pixel(x, y) | 0xFF000000u];
    // Copied out of the map, the list keeps ascending colour order, and every scan below visits
    // colours in that order.
    std::vector<std::pair<QRgb, int>> colours(counts.begin(), counts.end());
    const QRgb white = qRgb(255, 255, 255);
    // White is the first centre and stays at index 0 throughout.
    std::vector<QRgb> centres = {white};
    // Seeding stops at 16 centres, or earlier once there are as many centres as distinct colours.
    while (int(centres.size()) < MaxColours && centres.size() < colours.size()) {
        // The colour farthest from all centres so far, weighted a little by
        // how often it occurs.
        QRgb best = colours[0].first;
        double bestScore = -1;
        for (const auto& [c, n] : colours) {
            // d ends as the distance to the closest existing centre, so a colour already chosen
            // scores 0.
            int d = INT_MAX;
            for (QRgb m : centres)
                d = std::min(d, distance(c, m));
            // The square root damps frequency: at equal distance a colour with 100 pixels scores
            // 10 times one with a single pixel, not 100 times.
            const double score = d * std::sqrt(double(n));
            // The strict comparison keeps the earliest colour in map order on a tie.
            if (score > bestScore) {
                bestScore = score;
                best = c;
            }
        }
        centres.push_back(best);
    }
    // On a tie the lower index wins, so white takes any pixel equally close to it and to another
    // centre.
    auto nearest = [&](QRgb c) {
        size_t best = 0;
        for (size_t i = 1; i < centres.size(); ++i)
            if (distance(c, centres[i]) < distance(c, centres[best]))
                best = i;
        return best;
    };
    // Thirty fixed rounds with no convergence test: each round assigns every distinct colour to
    // its nearest centre and moves each centre to the mean of its colours, weighted by pixel
    // count.
    for (int round = 0; round < 30; ++round) {
        std::vector<double> r(centres.size()), g(centres.size()), b(centres.size()), w(centres.size());
        for (const auto& [c, n] : colours) {
            const size_t i = nearest(c);
            r[i] += qRed(c) * n;
            g[i] += qGreen(c) * n;
            b[i] += qBlue(c) * n;
            w[i] += n;
        }
        // A centre that attracted no colour in a round keeps its old value instead of dividing by
        // zero.
        for (size_t i = 1; i < centres.size(); ++i) // white stays white
            if (w[i] > 0)
                centres[i] = qRgb(int(std::lround(r[i] / w[i])), int(std::lround(g[i] / w[i])),
                                  int(std::lround(b[i] / w[i])));
    }
    // Each pixel takes its centre with no dithering, so the output has at most 16 distinct colours
    // and writeColourGif uses its exact palette.
    QImage out(img.size(), QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            out.setPixel(x, y, centres[nearest(img.pixel(x, y) | 0xFF000000u)]);
    return out;
}

void save(const QString& dir, int number, int scale, const QImage& img)
{
    writeColourGif(reduced(img), scaledPath(dir + "/bitmaps/" + QString::number(number) + ".gif", scale));
}

QPen outline(const QColor& c, double width = 0.9)
{
    // Widths are in 1x drawing units, so the default 0.9 covers 7.2 samples at 1x and 14.4 at 2x;
    // round caps and joins keep corners soft.
    return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QLinearGradient shade(QPointF from, QPointF to, const QColor& a, const QColor& b)
{
    // Two stops in drawing units: a from and to that share an x give a vertical shade, and a
    // shared y gives a horizontal one.
    QLinearGradient g(from, to);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    return g;
}

// ---------------------------------------------------------------------------
// The digit discs.

void digitDisc(QPainter& p, int d)
{
    // With radius 16.5 around 18.5, the face spans 2 to 35 and the shadow, offset by 2.6, reaches
    // 37.6, leaving room for the outline inside 40.
    const QPointF centre(18.5, 18.5);
    const double r = 16.5;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 20, 20));
    // The shadow goes first so the face covers all of it except a crescent at the lower right.
    p.drawEllipse(centre + QPointF(2.6, 2.6), r, r);
    // The gradient centre sits up and left of the disc centre, giving a pale highlight there that
    // deepens to orange at the far edge.
    QRadialGradient face(centre - QPointF(6, 6), 24);
    face.setColorAt(0, QColor(255, 250, 150));
    face.setColorAt(0.55, QColor(255, 222, 40));
    face.setColorAt(1, QColor(240, 170, 0));
    p.setBrush(face);
    p.setPen(outline(QColor(170, 100, 0), 0.8));
    p.drawEllipse(centre, r, r);

    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(24);
    QPainterPath glyph;
    // The text starts on baseline 0; centring its path's bounding box on the disc puts the visible
    // digit in the middle whatever the font's metrics.
    glyph.addText(0, 0, f, QString::number(d));
    const QRectF box = glyph.boundingRect();
    glyph.translate(centre - box.center());
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPath(glyph);
}

// ---------------------------------------------------------------------------
// The food pictures, in the order of their numbers.

void hamburger(QPainter& p)
{
    // Kept so the top bun later gets the same outline as the bottom bun.
    const QPen edge = outline(QColor(100, 55, 20));
    // Bottom bun, patty, cheese, lettuce, top bun: from the bottom up.
    p.setPen(edge);
    p.setBrush(shade({0, 23}, {0, 29}, QColor(235, 170, 80), QColor(195, 120, 45)));
    p.drawRoundedRect(QRectF(4, 23, 24, 5.5), 2.5, 2.5);
    p.setBrush(shade({0, 18}, {0, 24}, QColor(130, 70, 35), QColor(85, 40, 15)));
    p.drawRoundedRect(QRectF(3, 18.5, 26, 5.5), 2.8, 2.8);
    // A flat band with one triangular drip hanging to y 22.5 between x 17 and 22.
    QPainterPath cheese;
    cheese.moveTo(4, 17);
    cheese.lineTo(28, 17);
    cheese.lineTo(28, 19);
    cheese.lineTo(22, 19);
    cheese.lineTo(19.5, 22.5);
    cheese.lineTo(17, 19);
    cheese.lineTo(4, 19);
    cheese.closeSubpath();
    p.setPen(outline(QColor(190, 120, 0), 0.6));
    p.setBrush(QColor(255, 200, 30));
    p.drawPath(cheese);
    QPainterPath lettuce;
    lettuce.moveTo(2.5, 16);
    // Nine waves, each 3 units wide, run from x 2.5 to 29.5; control points at y 19.5 give the
    // ragged lower edge.
    for (int i = 0; i < 9; ++i)
        lettuce.quadTo(3.5 + 3 * i, 19.5, 5.5 + 3 * i, 16.5);
    lettuce.lineTo(29.5, 15);
    lettuce.lineTo(2.5, 15);
    lettuce.closeSubpath();
    p.setPen(outline(QColor(40, 110, 20), 0.6));
    p.setBrush(QColor(100, 190, 50));
    p.drawPath(lettuce);
    QPainterPath bun;
    bun.moveTo(3, 15.5);
    // Both control points sit up at y 3 to make the dome, and closeSubpath adds the flat base over
    // the lettuce.
    bun.cubicTo(3, 3, 29, 3, 29, 15.5);
    bun.closeSubpath();
    p.setPen(edge);
    p.setBrush(shade({10, 5}, {20, 16}, QColor(250, 195, 100), QColor(205, 125, 45)));
    p.drawPath(bun);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 245, 215));
    // Sesame seeds, with no outline.
    for (QPointF s : {QPointF(10, 10), QPointF(15, 7.5), QPointF(20.5, 9), QPointF(13, 12.5), QPointF(24, 12.5),
                      QPointF(18, 12)})
        p.drawEllipse(s, 1.1, 0.7);
}

void cherries(QPainter& p)
{
    // Stems from the fruit up to where they meet, and a leaf.
    p.setBrush(Qt::NoBrush);
    p.setPen(outline(QColor(90, 110, 30), 1.3));
    QPainterPath stems;
    // The stems start just inside the tops of the two cherries and meet at (19, 4), where the leaf
    // also begins.
    stems.moveTo(10, 18);
    stems.cubicTo(11, 12, 14, 7, 19, 4);
    stems.moveTo(22, 19);
    stems.cubicTo(21, 12, 20, 8, 19, 4);
    p.drawPath(stems);
    QPainterPath leaf;
    leaf.moveTo(19, 4);
    leaf.cubicTo(22, 0, 27, 1, 29, 3);
    leaf.cubicTo(26, 6.5, 22, 6.5, 19, 4);
    p.setPen(outline(QColor(30, 100, 20), 0.6));
    p.setBrush(shade({19, 2}, {29, 5}, QColor(110, 200, 60), QColor(50, 140, 30)));
    p.drawPath(leaf);
    // Each cherry gets its own radial gradient offset up and left from its centre, plus a small
    // pale highlight at about the same offset.
    for (QPointF c : {QPointF(9.5, 23), QPointF(22, 24)}) {
        QRadialGradient g(c - QPointF(2, 2.5), 8);
        g.setColorAt(0, QColor(255, 90, 90));
        g.setColorAt(0.5, QColor(220, 20, 30));
        g.setColorAt(1, QColor(130, 0, 15));
        p.setPen(outline(QColor(110, 0, 10), 0.7));
        p.setBrush(g);
        p.drawEllipse(c, 6.3, 6);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 220, 220));
        p.drawEllipse(c + QPointF(-2.6, -2.4), 1.3, 1);
    }
}

void iceCream(QPainter& p)
{
    QPainterPath cone;
    // The cone comes first so the scoops, drawn later, cover its top edge.
    cone.moveTo(9, 15);
    cone.lineTo(23, 15);
    cone.lineTo(16.5, 31);
    cone.lineTo(15.5, 31);
    cone.closeSubpath();
    p.setPen(outline(QColor(140, 80, 20)));
    p.setBrush(shade({9, 0}, {23, 0}, QColor(240, 190, 110), QColor(205, 140, 60)));
    p.drawPath(cone);
    // The waffle pattern, kept inside the cone.
    p.save();
    // Clipping keeps the waffle lines inside the cone; restore removes the clip before the scoops
    // are drawn.
    p.setClipPath(cone);
    p.setPen(outline(QColor(170, 105, 40), 0.6));
    // Starting at i = -2 lets the two families of diagonals cover the whole cone width and cross
    // into a lattice.
    for (int i = -2; i < 6; ++i) {
        p.drawLine(QPointF(6 + 4 * i, 15), QPointF(18 + 4 * i, 31));
        p.drawLine(QPointF(26 - 4 * i, 15), QPointF(14 - 4 * i, 31));
    }
    p.restore();
    // Two scoops: vanilla below, strawberry on top, with a wavy rim.
    QPainterPath vanilla;
    // The upper part of the vanilla ellipse is hidden by the strawberry scoop.
    vanilla.addEllipse(QPointF(16, 14), 8.5, 5);
    p.setPen(outline(QColor(190, 150, 90), 0.7));
    p.setBrush(shade({8, 10}, {24, 18}, QColor(255, 250, 225), QColor(240, 215, 160)));
    p.drawPath(vanilla);
    QPainterPath scoop;
    scoop.moveTo(8.5, 11);
    // The dome runs from x 8.5 to 23.5; five quadratic waves then step back left 3 units each, to
    // x 8.3, forming the scalloped rim before the path closes.
    scoop.cubicTo(7.5, 1.5, 24.5, 1.5, 23.5, 11);
    for (int i = 0; i < 5; ++i)
        scoop.quadTo(22.5 - 3 * i, 13.5, 20.3 - 3 * i, 11.5);
    scoop.closeSubpath();
    QRadialGradient pink(QPointF(13, 5), 12);
    pink.setColorAt(0, QColor(255, 205, 225));
    pink.setColorAt(1, QColor(235, 100, 150));
    p.setPen(outline(QColor(170, 50, 100), 0.7));
    p.setBrush(pink);
    p.drawPath(scoop);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 240, 245));
    p.drawEllipse(QPointF(12.5, 5.5), 1.6, 1);
}

void banana(QPainter& p)
{
    QPainterPath fruit;
    // The outer curve runs down to the tip at (29, 24), makes a small turn and comes back up along
    // the inner curve to (9, 5), so the fruit is thick in the middle and narrow at both ends.
    fruit.moveTo(6, 5);
    fruit.cubicTo(3, 20, 15, 30, 29, 24);
    fruit.cubicTo(29.5, 23, 29, 22, 28, 22);
    fruit.cubicTo(17, 24, 9, 17, 9, 5);
    fruit.closeSubpath();
    p.setPen(outline(QColor(150, 105, 10)));
    p.setBrush(shade({4, 10}, {14, 6}, QColor(250, 205, 30), QColor(255, 238, 110)));
    p.drawPath(fruit);
    // The ridge along the fruit.
    QPainterPath ridge;
    // The ridge follows the outer curve just inside it and is stroked only.
    ridge.moveTo(7.5, 8);
    ridge.cubicTo(7, 19, 15, 25.5, 26.5, 23.5);
    p.setPen(outline(QColor(215, 160, 20), 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawPath(ridge);
    // Stem and tip.
    p.setPen(outline(QColor(80, 55, 20), 0.7));
    p.setBrush(QColor(110, 80, 30));
    // The stem caps the upper end, and the dark ellipse marks the tip at (29, 23.2).
    p.drawRoundedRect(QRectF(5.6, 1.5, 3.4, 4.5), 1, 1);
    p.drawEllipse(QPointF(29, 23.2), 1.4, 1.4);
}

void hotDog(QPainter& p)
{
    // Everything below is centred on the origin; the painter moves it to (16, 16.5) and turns it
    // 28 degrees anticlockwise on screen, because y points down.
    p.translate(16, 16.5);
    p.rotate(-28);
    const QPen bunEdge = outline(QColor(140, 80, 25));
    // The far half of the bun, the sausage, the near half.
    p.setPen(bunEdge);
    p.setBrush(QColor(215, 145, 65));
    p.drawRoundedRect(QRectF(-12.5, -6.5, 25, 8), 4, 4);
    p.setPen(outline(QColor(110, 30, 15)));
    p.setBrush(shade({0, -4}, {0, 2}, QColor(215, 85, 55), QColor(150, 40, 25)));
    // At 31 units the sausage is longer than the 25-unit bun halves, so its ends stick out on both
    // sides.
    p.drawRoundedRect(QRectF(-15.5, -4.2, 31, 6), 3, 3);
    p.setPen(outline(QColor(240, 190, 0), 1.1));
    p.setBrush(Qt::NoBrush);
    QPainterPath mustard;
    mustard.moveTo(-11, -1);
    // Eight points 2.8 apart alternate between y -3 on even steps and -1 on odd ones, making the
    // zigzag mustard along the sausage.
    for (int i = 0; i < 8; ++i)
        mustard.lineTo(-9.5 + 2.8 * i, i % 2 ? -1 : -3);
    p.drawPath(mustard);
    p.setPen(bunEdge);
    p.setBrush(shade({0, 0}, {0, 8}, QColor(245, 190, 110), QColor(200, 125, 50)));
    p.drawRoundedRect(QRectF(-12.5, 0, 25, 7), 3.5, 3.5);
}

void sandwich(QPainter& p)
{
    // Two triangles of a sandwich cut in half, the one behind peeking out to
    // the right; the filling sticks out at the sides of the near one.
    auto triangle = [](QPointF apex, double half, double height) {
        QPainterPath t;
        t.moveTo(apex);
        t.lineTo(apex + QPointF(half, height));
        t.lineTo(apex + QPointF(-half, height));
        t.closeSubpath();
        return t;
    };
    // The thick crust pen outlines both triangles.
    const QPen crust = outline(QColor(150, 85, 25), 1.6);
    const QPainterPath behind = triangle({20, 4}, 11, 20);
    p.setPen(crust);
    p.setBrush(QColor(235, 205, 140));
    p.drawPath(behind);

    // The near triangle is filled first with no outline so the filling can sit on it; its crust is
    // stroked last, over the filling's ends.
    const QPainterPath front = triangle({13, 6}, 12, 24);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(252, 240, 205));
    p.drawPath(front);
    // The filling: lettuce, tomato and ham, a little wider than the bread.
    const double y = 18;
    // At y 18 the 24-high triangle with apex at 6 has half width 12 * 12 / 24 = 6, so the bread
    // spans x 7 to 19 there and the filling reaches about 2 units past each side.
    const double halfAt = 12.0 * (y - 6) / 24; // the bread's half width there
    p.setPen(outline(QColor(40, 110, 20), 0.5));
    p.setBrush(QColor(100, 190, 45));
    QPainterPath lettuce;
    lettuce.moveTo(13 - halfAt - 2.2, y + 0.6);
    for (int i = 0; i < 6; ++i) {
        // Six waves share the width 2 * halfAt + 4.4 = 16.4; each ends at x, with its control
        // point half a wave back and 1.8 units higher.
        const double x = 13 - halfAt - 2.2 + (2 * halfAt + 4.4) * (i + 1) / 6;
        lettuce.quadTo(x - (2 * halfAt + 4.4) / 12, y - 1.2, x, y + 0.6);
    }
    lettuce.lineTo(13 + halfAt + 2.6, y + 2);
    lettuce.lineTo(13 - halfAt - 2.6, y + 2);
    lettuce.closeSubpath();
    p.drawPath(lettuce);
    p.setPen(outline(QColor(150, 20, 15), 0.5));
    p.setBrush(QColor(225, 45, 35));
    // The tomato and ham strips below the lettuce reach about as far past the bread.
    p.drawRoundedRect(QRectF(13 - halfAt - 1.8, y + 2, 2 * halfAt + 4.2, 2), 1, 1);
    p.setPen(outline(QColor(200, 120, 120), 0.5));
    p.setBrush(QColor(250, 185, 180));
    p.drawRoundedRect(QRectF(13 - halfAt - 1.5, y + 4, 2 * halfAt + 4.3, 1.8), 0.9, 0.9);
    p.setPen(crust);
    p.setBrush(Qt::NoBrush);
    p.drawPath(front);
}

void cheese(QPainter& p)
{
    // A wedge: its top, the long side toward the viewer and the cut end.
    const QPointF tip(2, 16), back(24, 6), front(30, 14);
    // down is the wedge's thickness; the back edge drops only 0.55 of it, so the cut end looks
    // shorter toward the back.
    const QPointF down(0, 11);
    const QPen edge = outline(QColor(160, 105, 0), 0.8);
    QPolygonF side({tip, front, front + down, tip + down});
    QPolygonF end({front, back, back + down * 0.55, front + down});
    QPolygonF top({tip, back, front});
    p.setPen(edge);
    p.setBrush(QColor(235, 170, 20));
    // Faces go back to front: the cut end, the long side, then the top.
    p.drawPolygon(end);
    p.setBrush(shade(tip, front + down, QColor(255, 205, 45), QColor(245, 180, 25)));
    p.drawPolygon(side);
    p.setBrush(QColor(255, 232, 110));
    p.drawPolygon(top);
    // Holes, cut off where they meet an edge.
    p.save();
    // Holes are clipped to the side and top faces only, so any part over the cut end or outside
    // the wedge is cut off; all those corners are whole numbers, so toPolygon loses nothing.
    p.setClipRegion(QRegion(side.toPolygon()) | QRegion(top.toPolygon()));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(205, 140, 10));
    for (auto [c, rx, ry] : {std::tuple{QPointF(9, 21), 2.2, 2.0}, std::tuple{QPointF(17, 23.5), 2.8, 2.4},
                             std::tuple{QPointF(24.5, 19.5), 1.7, 1.6}, std::tuple{QPointF(14, 13), 1.8, 1.0},
                             std::tuple{QPointF(22, 10), 1.4, 0.8}, std::tuple{QPointF(29.5, 25), 1.8, 1.8}})
        p.drawEllipse(c, rx, ry);
    p.restore();
}

void carrot(QPainter& p)
{
    // The painter moves to the carrot's top at (21, 11) and turns 135 degrees, so the x axis
    // points down and left: the tip at x 22 lands near (5.4, 26.6).
    p.translate(21, 11);
    p.rotate(135);
    // Along the x axis: the top at 0, the tip at 22.
    QPainterPath root;
    root.moveTo(0, -5);
    root.cubicTo(8, -4.5, 16, -2.5, 22, 0);
    root.cubicTo(16, 2.5, 8, 4.5, 0, 5);
    root.cubicTo(-1.5, 3, -1.5, -3, 0, -5);
    root.closeSubpath();
    p.setPen(outline(QColor(170, 70, 0)));
    p.setBrush(shade({0, -5}, {0, 5}, QColor(255, 160, 50), QColor(230, 100, 10)));
    p.drawPath(root);
    p.setPen(outline(QColor(190, 90, 10), 0.7));
    // Short marks on the root, each slanting toward the axis: a mark above it (y < 0) steps down,
    // one below it steps up.
    for (auto [x, y, len] : {std::tuple{5.0, -2.5, 3.0}, std::tuple{9.5, 1.8, 3.0}, std::tuple{13.0, -1.5, 2.5},
                             std::tuple{3.5, 2.2, 2.5}, std::tuple{17.0, 0.8, 1.8}})
        p.drawLine(QPointF(x, y), QPointF(x + len * 0.3, y + (y < 0 ? len * 0.3 : -len * 0.3)));
    // The leaves.
    p.setPen(outline(QColor(30, 100, 20), 0.6));
    p.setBrush(shade({-8, 0}, {0, 0}, QColor(120, 210, 70), QColor(50, 150, 30)));
    // Leaves point toward negative x, up and right on screen, and fan out at -35, 0 and 35
    // degrees; save and restore keep the rotations from adding up.
    for (double a : {-35.0, 0.0, 35.0}) {
        p.save();
        p.rotate(a);
        QPainterPath leaf;
        leaf.moveTo(0, 0);
        leaf.cubicTo(-4, -2.8, -8, -2, -10, 0);
        leaf.cubicTo(-8, 2, -4, 2.8, 0, 0);
        p.drawPath(leaf);
        p.restore();
    }
}

// cx is the glass's centre line and top its rim; the glass stands about 13 units tall.
void wineGlass(QPainter& p, double cx, double top)
{
    QPainterPath bowl;
    bowl.moveTo(cx - 3.6, top);
    bowl.cubicTo(cx - 4, top + 6.5, cx + 4, top + 6.5, cx + 3.6, top);
    bowl.closeSubpath();
    QPainterPath wine;
    wine.moveTo(cx - 3.7, top + 2.4);
    wine.cubicTo(cx - 3.6, top + 6.4, cx + 3.6, top + 6.4, cx + 3.7, top + 2.4);
    wine.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 240, 248));
    // Layers: the pale bowl, the wine over its lower part, then the bowl's outline again with no
    // brush so the rim lies over the wine's edge.
    p.drawPath(bowl);
    p.setBrush(shade({cx, top + 2}, {cx, top + 6}, QColor(200, 20, 50), QColor(120, 0, 25)));
    p.drawPath(wine);
    p.setPen(outline(QColor(110, 120, 140), 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bowl);
    // Stem and foot keep the outline pen; the foot is filled the colour of the bowl.
    p.drawLine(QPointF(cx, top + 5), QPointF(cx, top + 12));
    p.setBrush(QColor(235, 240, 248));
    p.drawEllipse(QPointF(cx, top + 12.3), 3.2, 0.9);
}

void wine(QPainter& p)
{
    QPainterPath bottle;
    // Traced from the neck's top left: a neck 3 units wide widens at the shoulders into a body 10
    // units wide with rounded bottom corners.
    bottle.moveTo(7.5, 1.5);
    bottle.lineTo(10.5, 1.5);
    bottle.lineTo(10.5, 9);
    bottle.cubicTo(10.5, 11, 14, 11.5, 14, 14);
    bottle.lineTo(14, 29.5);
    bottle.quadTo(14, 30.5, 13, 30.5);
    bottle.lineTo(5, 30.5);
    bottle.quadTo(4, 30.5, 4, 29.5);
    bottle.lineTo(4, 14);
    bottle.cubicTo(4, 11.5, 7.5, 11, 7.5, 9);
    bottle.closeSubpath();
    p.setPen(outline(QColor(10, 40, 20)));
    p.setBrush(shade({4, 0}, {14, 0}, QColor(60, 120, 70), QColor(15, 55, 30)));
    p.drawPath(bottle);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(180, 20, 40));
    // Without outlines: the red capsule on the neck, a cream label with two red stripes, and a
    // pale highlight on the shoulder.
    p.drawRect(QRectF(7.5, 1.5, 3, 5));
    p.setBrush(QColor(250, 240, 215));
    p.drawRect(QRectF(4.5, 17, 9, 7.5));
    p.setBrush(QColor(180, 20, 40));
    p.drawRect(QRectF(6, 19, 6, 1.5));
    p.drawRect(QRectF(7, 21.5, 4, 1));
    p.setBrush(QColor(140, 200, 150));
    p.drawRect(QRectF(5.2, 13, 1, 3.5));
    // The second glass sits further right and 3.5 units lower.
    wineGlass(p, 19.5, 13);
    wineGlass(p, 27, 16.5);
}

void beerMug(QPainter& p)
{
    // The handle behind the glass's right side.
    p.setBrush(Qt::NoBrush);
    // The handle is stroked twice over the same rectangle, thick grey then thin light, to look
    // like a rim; the glass drawn next covers its left side.
    p.setPen(QPen(QColor(120, 130, 145), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawRoundedRect(QRectF(20, 13, 7.5, 11), 3, 3);
    p.setPen(QPen(QColor(225, 232, 240), 1.4));
    p.drawRoundedRect(QRectF(20, 13, 7.5, 11), 3, 3);
    // The glass full of beer.
    p.setPen(outline(QColor(120, 80, 10)));
    p.setBrush(shade({5, 0}, {22, 0}, QColor(255, 205, 50), QColor(215, 130, 10)));
    p.drawRoundedRect(QRectF(5, 9, 17, 21.5), 2, 2);
    p.setPen(outline(QColor(255, 235, 150), 0.8));
    // Three light vertical lines suggest the facets of the glass.
    p.drawLine(QPointF(8.5, 13), QPointF(8.5, 27));
    p.drawLine(QPointF(13.5, 13), QPointF(13.5, 27));
    p.drawLine(QPointF(18.5, 13), QPointF(18.5, 27));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 245, 200));
    for (QPointF b : {QPointF(11, 22), QPointF(16, 18), QPointF(10.5, 16.5), QPointF(16.5, 25)})
        p.drawEllipse(b, 0.8, 0.8);
    // The foam, heaped over the rim and running down on one side.
    QPainterPath foam;
    foam.addEllipse(QPointF(7.5, 8.5), 4, 3.5);
    foam.addEllipse(QPointF(12.5, 6.5), 4.5, 4);
    foam.addEllipse(QPointF(18, 7.5), 4.2, 3.8);
    foam.addRoundedRect(QRectF(4, 7.5, 19, 5), 2.5, 2.5);
    // This ellipse is the foam running down the right side.
    foam.addEllipse(QPointF(19.5, 13), 2, 2.6);
    // simplified merges the overlapping shapes into one outline, so the pen strokes only the
    // foam's outer edge.
    foam = foam.simplified();
    p.setPen(outline(QColor(160, 160, 170), 0.7));
    p.setBrush(QColor(252, 252, 255));
    p.drawPath(foam);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(215, 215, 225));
    // Two grey dots give the foam some texture.
    p.drawEllipse(QPointF(15, 9), 1, 0.8);
    p.drawEllipse(QPointF(9, 10), 0.9, 0.7);
}

void makeZahlenraten(const QString& dir)
{
    // The order must match the numbering: food[s] is saved as bitmap 14050 + s.
    const std::function<void(QPainter&)> food[10] = {hamburger, cherries, iceCream, banana, hotDog,
                                                     sandwich,  cheese,   carrot,   wine,   beerMug};
    // Each scale gets all twenty pictures: digit d on a 40-unit square as bitmap 14040 + d, and
    // the food on 32-unit squares.
    for (int scale : Scales) {
        for (int d = 0; d <= 9; ++d)
            save(dir, 14040 + d, scale, draw(40, scale, [d](QPainter& p) { digitDisc(p, d); }));
        for (int s = 0; s <= 9; ++s)
            save(dir, 14050 + s, scale, draw(32, scale, food[s]));
    }
}

} // namespace

ARTWORK("zahlen", makeZahlenraten);
