#include "doors/cylinder/walze.h"

#include <cmath>
#include <numbers>

namespace doors {

using namespace walze_colours;

// ---------------------------------------------------------------------------
// Faces

namespace {

// The faces of a full cube, each with the corners of the piece's cube.
constexpr std::array<std::array<int, 4>, 7> CubeFaces = {{
    {0, 0, 0, 0},
    {1, 2, 3, 4}, // front
    {2, 3, 7, 6}, // top
    {3, 4, 8, 7}, // right
    {5, 6, 7, 8}, // back
    {1, 4, 8, 5}, // bottom
    {1, 2, 6, 5}, // left
}};

// The five faces of each half cube with their fixed colours: two triangles
// (bottom and top), the cut face outside, and two black faces inside.
struct HalfFaces {
    std::array<PieceFace, 5> faces;
};

const HalfFaces& halfFaces(int shape)
{
    static const HalfFaces leftBack{{{
        {{1, 4, 8, 0}, Orange},
        {{2, 3, 7, 0}, Red},
        {{1, 8, 7, 2}, Green},
        {{1, 4, 3, 2}, Black},
        {{3, 4, 8, 7}, Black},
    }}};
    static const HalfFaces leftFront{{{
        {{4, 5, 8, 0}, Orange},
        {{3, 7, 6, 0}, Red},
        {{4, 3, 6, 5}, Yellow},
        {{5, 8, 7, 6}, Black},
        {{3, 4, 8, 7}, Black},
    }}};
    static const HalfFaces rightBack{{{
        {{1, 4, 5, 0}, Orange},
        {{2, 3, 6, 0}, Red},
        {{3, 4, 5, 6}, LightGrey},
        {{1, 4, 3, 2}, Black},
        {{1, 5, 6, 2}, Black},
    }}};
    static const HalfFaces rightFront{{{
        {{2, 7, 6, 0}, Red},
        {{1, 5, 8, 0}, Orange},
        {{2, 1, 8, 7}, Blue},
        {{5, 8, 7, 6}, Black},
        {{1, 2, 6, 5}, Black},
    }}};
    switch (shape) {
    case HalfLeftBack:
        return leftBack;
    case HalfLeftFront:
        return leftFront;
    case HalfRightBack:
        return rightBack;
    default:
        return rightFront;
    }
}

// Turns (a, b) by angle t, both new values from the old ones.
inline void turnPair(double& a, double& b, double c, double s)
{
    const double na = c * a - s * b;
    const double nb = s * a + c * b;
    a = na;
    b = nb;
}

inline void rotateWith(Point3& p, Axis a, double c, double s)
{
    switch (a) {
    case Axis::FrontBack:
        turnPair(p.x, p.y, c, s);
        break;
    case Axis::LeftRight:
        turnPair(p.y, p.z, c, s);
        break;
    case Axis::BottomTop:
        turnPair(p.x, p.z, c, s);
        break;
    }
}

// Rotates the corners of the nine pieces of a layer.
void rotateLayer(Slots& s, Axis a, int layer, double t)
{
    const double c = std::cos(t), sn = std::sin(t);
    for (int p = 1; p <= 3; ++p)
        for (int q = 1; q <= 3; ++q)
            for (int n = 1; n <= 8; ++n)
                rotateWith(Walze::slot(s, a, layer, p, q).corners[n], a, c, sn);
}

int firstLayer(Turn t) { return t.whole() ? 1 : t.layer; }
int lastLayer(Turn t) { return t.whole() ? 3 : t.layer; }

} // namespace

int FaceCount(const Piece& p) { return p.shape == FullCube ? 6 : 5; }

PieceFace FaceOf(const Piece& p, int f)
{
    if (p.shape == FullCube)
        return {CubeFaces[f], p.colours[f]};
    return halfFaces(p.shape).faces[f - 1];
}

// ---------------------------------------------------------------------------
// Turns

double QuarterAngle(Axis a) { return a == Axis::FrontBack ? std::numbers::pi / 2 : -std::numbers::pi / 2; }

void Rotate(Point3& p, Axis a, double t) { rotateWith(p, a, std::cos(t), std::sin(t)); }

const std::vector<Turn>& ScrambleTurns()
{
    // The front slab once, the middle left/right slab three times, the top
    // slab once, the whole puzzle about the vertical axis three times, the
    // right slab once, the back slab three times, the whole puzzle about the
    // left-right axis three times.
    static const std::vector<Turn> turns = {
        Vorn,   MitteLinksRechts, MitteLinksRechts, MitteLinksRechts, Oben,      Waagerecht, Waagerecht, Waagerecht,
        Rechts, Hinten,           Hinten,           Hinten,           Senkrecht, Senkrecht,  Senkrecht};
    return turns;
}

Piece& Walze::slot(Slots& s, Axis a, int layer, int p, int q)
{
    switch (a) {
    case Axis::FrontBack:
        return s[p][q][layer];
    case Axis::LeftRight:
        return s[p][layer][q];
    default:
        return s[layer][p][q];
    }
}

// ---------------------------------------------------------------------------
// The model

Walze::Walze()
{
    build();
    showResting();
}

void Walze::build()
{
    // Corner offsets inside a piece's 2 x 2 x 2 cube.
    static constexpr std::array<Point3, 9> offsets = {{
        {0, 0, 0},
        {0, 0, 0},
        {0, 2, 0},
        {2, 2, 0},
        {2, 0, 0},
        {0, 0, 2},
        {0, 2, 2},
        {2, 2, 2},
        {2, 0, 2},
    }};
    resting = Slots{};
    resting[1][1][1].corners = offsets;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) {
            Piece p = resting[1][1][1];
            for (int n = 1; n <= 8; ++n) {
                p.corners[n].y += 2 * (i - 1);
                p.corners[n].x += 2 * (j - 1);
            }
            resting[i][j][1] = p;
        }
    for (int k = 2; k <= 3; ++k)
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 3; ++j) {
                Piece p = resting[i][j][1];
                for (int n = 1; n <= 8; ++n)
                    p.corners[n].z += 2 * (k - 1);
                resting[i][j][k] = p;
            }
    // Centred on the origin: the puzzle fills -3..+3 on every axis.
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
            for (int k = 1; k <= 3; ++k)
                for (int n = 1; n <= 8; ++n) {
                    Point3& c = resting[i][j][k].corners[n];
                    c.x -= 3;
                    c.y -= 3;
                    c.z -= 3;
                }

    // The cut columns.
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
            for (int k = 1; k <= 3; ++k)
                resting[i][j][k].shape = FullCube;
    for (int i = 1; i <= 3; ++i) {
        resting[i][3][1].shape = HalfRightFront;
        resting[i][3][3].shape = HalfRightBack;
        resting[i][1][1].shape = HalfLeftFront;
        resting[i][1][3].shape = HalfLeftBack;
    }

    // The outside colours; the faces inside stay black.
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
            for (int k = 1; k <= 3; ++k) {
                Piece& p = resting[i][j][k];
                p.colours = {};
                if (k == 1)
                    p.colours[1] = Yellow;
                if (i == 3)
                    p.colours[2] = Red;
                if (j == 3)
                    p.colours[3] = Blue;
                if (k == 3)
                    p.colours[4] = LightGrey;
                if (i == 1)
                    p.colours[5] = Orange;
                if (j == 1)
                    p.colours[6] = Green;
            }
}

void Walze::turnBy(Turn turn, double t)
{
    working = resting;
    for (int layer = firstLayer(turn); layer <= lastLayer(turn); ++layer)
        rotateLayer(working, turn.axis, layer, t);
}

void Walze::rotateQuarter(Axis a, int layer) { rotateLayer(resting, a, layer, QuarterAngle(a)); }

void Walze::moveLayer(Axis a, int layer)
{
    working = resting;
    // The piece in slot (p, q) goes to slot (q, 4 - p); the centre of the
    // layer stays where it is.
    for (int p = 1; p <= 3; ++p)
        for (int q = 1; q <= 3; ++q)
            if (p != 2 || q != 2)
                slot(resting, a, layer, q, 4 - p) = slot(working, a, layer, p, q);
}

void Walze::complete(Turn turn)
{
    for (int layer = firstLayer(turn); layer <= lastLayer(turn); ++layer) {
        rotateQuarter(turn.axis, layer);
        moveLayer(turn.axis, layer);
    }
}

void Walze::scramble()
{
    for (const Turn& t : ScrambleTurns())
        complete(t);
}

// ---------------------------------------------------------------------------
// The solved test

const std::array<WalzeProbe, 8> WalzeProbes = {{
    {157, 239, Yellow}, // cut face of the top left-front half cube
    {157, 330, Yellow}, // cut face of the middle left-front half cube
    {157, 430, Yellow}, // cut face of the bottom left-front half cube
    {239, 264, Yellow}, // front face, top middle
    {239, 360, Yellow}, // front face, centre
    {239, 455, Yellow}, // front face, bottom middle
    {357, 348, Blue},   // cut face of the middle right-front half cube
    {287, 161, Red},    // top face, middle
}};

DoorStatus Walze::status(const PixelReader& pixel) const
{
    if (scrambling)
        return DoorStatus::Playing;
    for (const WalzeProbe& p : WalzeProbes)
        if (pixel(p.x, p.y) != p.colour)
            return DoorStatus::Playing;
    return DoorStatus::Won;
}

// ---------------------------------------------------------------------------
// The view

void Walze::ViewPoint(Point3& p)
{
    static const double tilt = -0.1239183768915974;              // -7.1 degrees
    static const double turn = -20.0 * std::numbers::pi / 180.0; // -20 degrees
    static const double c1 = std::cos(tilt), s1 = std::sin(tilt);
    static const double c2 = std::cos(turn), s2 = std::sin(turn);
    turnPair(p.x, p.y, c1, s1);
    turnPair(p.y, p.z, c2, s2);
    turnPair(p.x, p.z, c2, s2);
}

void Walze::show(const Slots& from)
{
    if (&from != &display)
        display = from;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
            for (int k = 1; k <= 3; ++k) {
                Piece& p = display[i][j][k];
                Point3 sum;
                for (int n = 1; n <= 8; ++n) {
                    ViewPoint(p.corners[n]);
                    sum.x += p.corners[n].x;
                    sum.y += p.corners[n].y;
                    sum.z += p.corners[n].z;
                }
                p.centre = {sum.x / 8, sum.y / 8, sum.z / 8};
                for (int f = 1; f <= 6; ++f) {
                    Point3 c;
                    for (int n : CubeFaces[f]) {
                        c.x += p.corners[n].x;
                        c.y += p.corners[n].y;
                        c.z += p.corners[n].z;
                    }
                    p.faceCentres[f] = {c.x / 4, c.y / 4, c.z / 4};
                }
            }
}

} // namespace doors
