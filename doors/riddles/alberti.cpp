/*
 * Computes the disc's layout from the paint box size, turns mouse positions into angles and keeps
 * the drag state of the two rings. A press picks a ring by the colour under the pointer, each move
 * adds the mouse's turn to that ring's angle, and a release snaps the ring to a 15-degree step.
 * isWisdom checks the typed answer.
 */
#include "doors/riddles/alberti.h"

#include <cmath>
#include <numbers>

namespace doors {

using namespace alberti;

AlbertiGeometry AlbertiGeometry::ForBox(int width, int height)
{
    AlbertiGeometry g;
    g.cx = width / 2;
    g.cy = height / 2;
    // For a 369 x 377 box: cx 184, cy 188, r1 158, r2 110, r3 34 and r0 62.
    g.r1 = (height - 60) / 2;
    g.r2 = (height - 60) / 3 + 5;
    g.r3 = (g.r1 - g.r2) / 2 + 10;
    g.r0 = 2 * g.r2 - g.r1;
    return g;
}

base::TPoint AlbertiGeometry::at(double a, double r) const
{
    // Sine for x and minus cosine for y (screen y grows downwards) make 0 the top and let positive
    // angles run clockwise.
    return {cx + base::Round(std::sin(a) * r), cy - base::Round(std::cos(a) * r)};
}

double MouseAngle(int x, int y, int width, int height) { return std::atan2(y - height / 2.0, x - width / 2.0); }

double SnapToSign(double angle)
{
    const double degrees = angle * 180 / std::numbers::pi;
    // 0.3 rad is about 17.2 degrees, or 1.15 steps, so it rests on 15 degrees.
    return base::Round(degrees / 15) * 15 * std::numbers::pi / 180;
}

void AlbertiDisc::reset()
{
    outerAngle = innerAngle = 0;
    lastOuter = lastInner = 0;
    drag = None;
}

bool AlbertiDisc::grips(const PixelReader& shown, int x, int y)
{
    const base::TColor colour = shown(x, y);
    return colour == OuterRing || colour == InnerRing;
}

void AlbertiDisc::press(const PixelReader& shown, int x, int y, double mouseAngle)
{
    const base::TColor colour = shown(x, y);
    if (colour == OuterRing) {
        drag = Outer;
        lastOuter = mouseAngle;
    } else if (colour == InnerRing) {
        drag = Inner;
        lastInner = mouseAngle;
    }
}

namespace {
// How far the mouse turned since its last angle: atan2 jumps by a full turn
// at the left of the disc, so the step is taken the short way round.
double turnedBy(double now, double last)
{
    // From a last angle of 3.1 to 3.1 below zero, the raw step is -6.2. Adding a full turn gives
    // about +0.08, the short way round.
    double d = now - last;
    if (d > std::numbers::pi)
        d -= 2 * std::numbers::pi;
    else if (d <= -std::numbers::pi)
        d += 2 * std::numbers::pi;
    return d;
}
} // namespace

void AlbertiDisc::move(double mouseAngle)
{
    if (drag == Outer) {
        // Only differences of mouse angles are added, so MouseAngle's zero at the right does not
        // offset the ring. Ring angles are never reduced to a single turn.
        outerAngle += turnedBy(mouseAngle, lastOuter);
        lastOuter = mouseAngle;
    } else if (drag == Inner) {
        innerAngle += turnedBy(mouseAngle, lastInner);
        lastInner = mouseAngle;
    }
}

void AlbertiDisc::release(double mouseAngle)
{
    if (drag == None)
        return;
    // The last stretch of movement is added before snapping, so the resting sign is taken from
    // where the mouse was let go.
    move(mouseAngle);
    if (drag == Outer) {
        outerAngle = SnapToSign(outerAngle);
        lastOuter = SnapToSign(lastOuter);
    } else {
        innerAngle = SnapToSign(innerAngle);
        lastInner = SnapToSign(lastInner);
    }
    drag = None;
}

bool AlbertiDisc::isWisdom(const std::string& answer)
{
    std::string upper = answer;
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return upper == "QLJKPIDLJWXIK" || upper == "BQCORXJBYQISX";
}

} // namespace doors
