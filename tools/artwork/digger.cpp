// The digger's eleven cell pictures, 32 x 32 pixels each, bitmaps 4400..4410:
// exit, figure, wall, diamond, converter wall, earth, rock, turning monster,
// dead figure, patrolling monster, and the figure on white as the life
// symbol. Everything but the life symbol sits on the black playing area.
// Cell tiles of the playing area, they are drawn at 1x only.
#include "artwork.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cstdint>
#include <functional>

using namespace artwork;

namespace {

// Every tile is 32 pixels square, and all the painters below draw in that 0..32 space with no
// scaling.
constexpr int Size = 32;

// Fills a fresh RGB32 image with the background, then lets paint draw on it with antialiasing on.
// The painter exists only inside this function, so each paint function starts from default pen,
// brush and hints.
QImage tile(const QColor& background, const std::function<void(QPainter&)>& paint)
{
    QImage img(Size, Size, QImage::Format_RGB32);
    img.fill(background);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p);
    return img;
}

// Every tile goes through writeSteppedGif, so its shades are rounded to 16 steps per channel. For
// example, number 4403 becomes dir/bitmaps/4403.gif.
void save(const QString& dir, int number, const QImage& img)
{
    writeSteppedGif(img, dir + "/bitmaps/" + QString::number(number) + ".gif");
}

// 4400: the exit, green squares inside each other.
void exitDoor(QPainter& p)
{
    // Antialiasing is off here so every square edge lands on whole pixels and the nested squares
    // keep hard borders.
    p.setRenderHint(QPainter::Antialiasing, false);
    const QColor greens[] = {QColor(20, 90, 30), QColor(40, 170, 60), QColor(20, 110, 40), QColor(90, 220, 100),
                             QColor(30, 140, 50), QColor(160, 250, 160)};
    // Square i starts 3 pixels further in on each side and is 6 pixels smaller. Square 0 covers
    // the whole 32 x 32 tile, and square 5 is 2 x 2 at (15, 15). Drawing outermost first lets each
    // square cover the middle of the one before it.
    for (int i = 0; i < 6; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(greens[i]);
        p.drawRect(QRect(i * 3, i * 3, Size - 6 * i, Size - 6 * i));
    }
}

// The figure: a little Wichtel with a yellow face, red coat and green legs.
void wichtel(QPainter& p)
{
    // Legs and boots.
    p.setPen(Qt::NoPen);
    // The two legs are 4 x 7 bars at x 11 and 17. The boots are drawn after them and overlap their
    // bottoms from y 28.
    p.setBrush(QColor(30, 150, 50));
    p.drawRect(QRectF(11, 22, 4, 7));
    p.drawRect(QRectF(17, 22, 4, 7));
    p.setBrush(QColor(90, 50, 20));
    p.drawRoundedRect(QRectF(8.5, 28, 7, 3.5), 1.5, 1.5);
    p.drawRoundedRect(QRectF(16.5, 28, 7, 3.5), 1.5, 1.5);
    // Coat with arms and a belt.
    QLinearGradient coat(QPointF(8, 12), QPointF(24, 24));
    coat.setColorAt(0, QColor(240, 50, 40));
    coat.setColorAt(1, QColor(170, 20, 20));
    p.setBrush(coat);
    // The coat is a triangle from (16, 12) down to a base at y 24. The arm bars and hand circles
    // are drawn with the same coat gradient before the brush changes.
    QPainterPath body;
    body.moveTo(16, 12);
    body.lineTo(24, 24);
    body.lineTo(8, 24);
    body.closeSubpath();
    p.drawPath(body);
    p.drawRoundedRect(QRectF(4.5, 14, 5, 3), 1.5, 1.5);
    p.drawRoundedRect(QRectF(22.5, 14, 5, 3), 1.5, 1.5);
    p.setBrush(QColor(255, 210, 60));
    p.drawEllipse(QPointF(4.5, 15.5), 2, 2);
    p.drawEllipse(QPointF(27.5, 15.5), 2, 2);
    p.setBrush(QColor(50, 30, 10));
    p.drawRect(QRectF(9.5, 20, 13, 2));
    // Face and beard.
    p.setBrush(QColor(255, 220, 70));
    p.drawEllipse(QPointF(16, 9), 5.5, 5.5);
    p.setBrush(Qt::white);
    // drawChord angles are in sixteenths of a degree. Starting at 200 degrees with a 140-degree
    // span cuts the lower part of the box, which gives the white beard over the chin.
    p.drawChord(QRectF(11, 6.5, 10, 9), 200 * 16, 140 * 16);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(14, 8), 1, 1);
    p.drawEllipse(QPointF(18, 8), 1, 1);
    // Pointed cap.
    p.setBrush(QColor(200, 30, 30));
    // The cap tip at (19, 0.5) lies right of the face centre, so the cap leans. The white bobble
    // is drawn at the tip afterwards.
    QPainterPath cap;
    cap.moveTo(10, 6);
    cap.lineTo(22, 6);
    cap.lineTo(19, 0.5);
    cap.closeSubpath();
    p.drawPath(cap);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(19, 1.2), 1.4, 1.4);
}

// 4402: white bricks with black joints.
void wall(QPainter& p)
{
    // Antialiasing is off so bricks and joints fall on whole pixels.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    // There are four rows of 8 pixels. Odd rows start 8 pixels left, so their joints sit under the
    // middle of the bricks above. Each brick is 14 x 6 inside a 16 x 8 slot, which leaves 2-pixel
    // black joints between bricks. In odd rows, the bricks at x = -8 and x = 24 are cut by the
    // tile edge into halves.
    for (int row = 0; row < 4; ++row) {
        const int y = row * 8;
        const int shift = row % 2 ? -8 : 0;
        for (int x = shift; x < Size; x += 16) {
            const QRect brick(x + 1, y + 1, 14, 6);
            // The gradient runs from each brick's own top to its own bottom, so every brick shades
            // the same way.
            QLinearGradient g(brick.topLeft(), brick.bottomLeft());
            g.setColorAt(0, QColor(255, 255, 255));
            g.setColorAt(1, QColor(200, 200, 205));
            p.setBrush(g);
            p.drawRect(brick);
        }
    }
}

// 4403: an orange rhombus, cut in facets.
void diamond(QPainter& p)
{
    // The mid point sits 3 pixels above the centre, so the two upper facets are flatter than the
    // lower ones. The facets are drawn without a pen over the outlined rhombus. Only the outer
    // half of the brown outline stays visible. The lightest facet is at the top right and the
    // darkest at the bottom right.
    const QPointF top(16, 2), right(30, 16), bottom(16, 30), left(2, 16), mid(16, 13);
    p.setPen(QPen(QColor(120, 50, 0), 1));
    p.setBrush(QColor(255, 150, 20));
    p.drawPolygon(QPolygonF({top, right, bottom, left}));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 205, 90));
    p.drawPolygon(QPolygonF({top, mid, left}));
    p.setBrush(QColor(255, 235, 160));
    p.drawPolygon(QPolygonF({top, right, mid}));
    p.setBrush(QColor(225, 110, 0));
    p.drawPolygon(QPolygonF({left, mid, bottom}));
    p.setBrush(QColor(190, 80, 0));
    p.drawPolygon(QPolygonF({mid, right, bottom}));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(12, 10), 1.6, 1.6);
}

// 4404: the converter wall, blue with grey rings.
void converter(QPainter& p)
{
    // The gradient fill covers the whole tile, so none of the black background shows on this one.
    QLinearGradient g(QPointF(0, 0), QPointF(0, Size));
    g.setColorAt(0, QColor(40, 80, 220));
    g.setColorAt(1, QColor(10, 30, 140));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(QRectF(0, 0, Size, Size));
    for (int i = 0; i < 4; ++i) {
        // i % 2 picks the column and i / 2 the row, giving the four quadrant centres (8, 8), (24,
        // 8), (8, 24) and (24, 24).
        const QPointF c(8 + 16 * (i % 2), 8 + 16 * (i / 2));
        p.setPen(QPen(QColor(170, 170, 180), 2));
        p.setBrush(QColor(110, 110, 125));
        p.drawEllipse(c, 5.5, 5.5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(215, 215, 225));
        p.drawEllipse(c, 2, 2);
    }
}

// 4405: earth, yellow and brown speckles.
void earth(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(0, 0, Size, Size), QColor(150, 95, 35));
    // A fixed seed and a linear congruential step make the speckles identical on every run. next
    // returns bits 16 to 30 of the state, a value in 0..32767.
    uint32_t seed = 4405;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 16) & 0x7FFF);
    };
    const QColor speckles[] = {QColor(230, 190, 60), QColor(255, 225, 110), QColor(110, 65, 20),
                               QColor(185, 130, 50), QColor(80, 45, 15)};
    for (int i = 0; i < 170; ++i) {
        // Each speckle draws four numbers in this order: x, y, colour, then size 1 or 2. Changing
        // the order or the count moves every later speckle. A 2-pixel speckle at x or y 31 is
        // clipped by the tile edge.
        const int x = next() % Size, y = next() % Size, k = next() % 5, s = 1 + next() % 2;
        p.fillRect(QRect(x, y, s, s), speckles[k]);
    }
}

// 4406: a rock, a purple ball.
void rock(QPainter& p)
{
    // The focal point (11, 10) lies just up-left of the gradient centre, which puts the bright
    // highlight on the upper left. The ball's radius of 14.5 leaves about a 1.5-pixel black
    // margin.
    QRadialGradient g(QPointF(12, 11), 18, QPointF(11, 10));
    g.setColorAt(0, QColor(235, 170, 240));
    g.setColorAt(0.35, QColor(170, 70, 190));
    g.setColorAt(1, QColor(70, 15, 85));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(16, 16), 14.5, 14.5);
}

// 4407: the turning monster, a pink blob with green arms and feelers.
void turningMonster(QPainter& p)
{
    const QColor green(60, 210, 80), pink(255, 120, 200);
    // The feelers and limbs are drawn first, so the body drawn later covers their inner ends. Only
    // the outer ends show.
    p.setPen(QPen(green, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(11, 7), QPointF(7, 1.5));
    p.drawLine(QPointF(21, 7), QPointF(25, 1.5));
    p.drawLine(QPointF(6, 16), QPointF(1.5, 11));
    p.drawLine(QPointF(26, 16), QPointF(30.5, 11));
    p.drawLine(QPointF(11, 25), QPointF(8, 30.5));
    p.drawLine(QPointF(21, 25), QPointF(24, 30.5));
    p.setPen(Qt::NoPen);
    p.setBrush(green);
    p.drawEllipse(QPointF(7, 1.8), 1.8, 1.8);
    p.drawEllipse(QPointF(25, 1.8), 1.8, 1.8);
    QRadialGradient g(QPointF(13, 12), 14);
    // lighter(130) brightens the pink for the centre of the blob. The gradient centre (13, 12)
    // sits up-left of the body's centre (16, 16).
    g.setColorAt(0, pink.lighter(130));
    g.setColorAt(1, QColor(200, 40, 140));
    p.setBrush(g);
    p.drawEllipse(QPointF(16, 16), 11, 10.5);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(12, 13), 3, 3.4);
    p.drawEllipse(QPointF(20, 13), 3, 3.4);
    p.setBrush(QColor(20, 120, 30));
    // The pupils sit 0.6 pixels right of and below the eye centres, so the monster looks down to
    // the right.
    p.drawEllipse(QPointF(12.6, 13.6), 1.5, 1.7);
    p.drawEllipse(QPointF(20.6, 13.6), 1.5, 1.7);
    p.setPen(QPen(QColor(90, 0, 50), 1.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // An arc from 200 to 340 degrees of the 10 x 6 box is its lower edge, a smile.
    p.drawArc(QRectF(11, 15, 10, 6), 200 * 16, 140 * 16);
}

// 4408: the dead figure, a white skeleton.
void skeleton(QPainter& p)
{
    const QColor bone(245, 245, 240);
    p.setPen(Qt::NoPen);
    p.setBrush(bone);
    // The skull is a circle plus a jaw rectangle. The black sockets and the two tooth gaps are
    // then cut into them by painting black over the bone.
    p.drawEllipse(QPointF(16, 7), 5.5, 5.5);
    p.drawRect(QRectF(13, 10, 6, 3.5));
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(13.8, 6.8), 1.7, 1.9);
    p.drawEllipse(QPointF(18.2, 6.8), 1.7, 1.9);
    p.drawRect(QRectF(14.5, 11.5, 0.8, 2));
    p.drawRect(QRectF(16.7, 11.5, 0.8, 2));
    // All bones after this point are 1.6-pixel round-capped strokes in the bone colour. Only the
    // skull uses fills.
    QPen pen(bone, 1.6, Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    p.drawLine(QPointF(16, 13.5), QPointF(16, 23)); // spine
    for (double y : {16.0, 18.5, 21.0})             // ribs
        p.drawLine(QPointF(11.5, y), QPointF(20.5, y));
    p.drawLine(QPointF(11, 15), QPointF(6, 21));    // arms
    p.drawLine(QPointF(21, 15), QPointF(26, 21));
    p.drawLine(QPointF(12, 23.5), QPointF(20, 23.5)); // pelvis
    p.drawLine(QPointF(13, 24), QPointF(11, 31));   // legs
    p.drawLine(QPointF(19, 24), QPointF(21, 31));
}

// 4409: the patrolling monster, a red head on blue legs.
void patrollingMonster(QPainter& p)
{
    const QColor blue(40, 90, 255);
    // The legs are drawn before the head, so the head ellipse (y 2.5 to 21.5) hides the legs'
    // upper ends at y 19 to 20.
    p.setPen(QPen(blue, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(12, 19), QPointF(5, 30));
    p.drawLine(QPointF(14, 20), QPointF(12, 30));
    p.drawLine(QPointF(18, 20), QPointF(20, 30));
    p.drawLine(QPointF(20, 19), QPointF(27, 30));
    QRadialGradient g(QPointF(13, 9), 14);
    g.setColorAt(0, QColor(255, 110, 90));
    g.setColorAt(1, QColor(170, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(16, 12), 11, 9.5);
    p.setBrush(Qt::white);
    // The monster has a single eye: a white disc with a black pupil set 0.5 pixels lower.
    p.drawEllipse(QPointF(16, 10), 4.5, 4.5);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(16, 10.5), 2, 2);
    p.setPen(QPen(Qt::white, 1.4));
    // Four white teeth, 3 pixels apart, slant from x 11..20 along y 16.5 to 19, near the bottom of
    // the head.
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(11 + 3 * i, 16.5), QPointF(12.5 + 3 * i, 19));
}

void makeDigger(const QString& dir)
{
    // The bitmap numbers 4400 to 4410 follow the order of the painters. Each call builds and
    // writes one tile.
    save(dir, 4400, tile(Qt::black, exitDoor));
    save(dir, 4401, tile(Qt::black, wichtel));
    save(dir, 4402, tile(Qt::black, wall));
    save(dir, 4403, tile(Qt::black, diamond));
    save(dir, 4404, tile(Qt::black, converter));
    save(dir, 4405, tile(Qt::black, earth));
    save(dir, 4406, tile(Qt::black, rock));
    save(dir, 4407, tile(Qt::black, turningMonster));
    save(dir, 4408, tile(Qt::black, skeleton));
    save(dir, 4409, tile(Qt::black, patrollingMonster));
    // The life symbol reuses the figure's painter on a white background instead of black.
    save(dir, 4410, tile(Qt::white, wichtel));
}

} // namespace

// This registers the tiles under the name "digger". Main runs them when that name is given or when
// no names are given.
ARTWORK("digger", makeDigger);
