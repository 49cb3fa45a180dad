// Kodiana's circle pattern for the door "Muster", in a square of side 1 with
// y growing upwards: two green quarter circles of radius 1/2 in the lower
// corners, a red circle touching both and the top side, a yellow circle of
// diameter 1/2 inside it touching the top, and two white circles, each
// touching a quarter circle, the yellow circle and the red one from inside.
// The picture is drawn from this construction, and the riddle's answer is
// the white circles' radius that it gives.
#pragma once

#include <cmath>

namespace doors::muster {

struct Circle {
    double x, y, r;
};

constexpr Circle LeftHill{0, 0, 0.5};
constexpr Circle RightHill{1, 0, 0.5};
// Touching both hills and the top: (1/2)^2 + (1 - r)^2 = (1/2 + r)^2.
constexpr Circle Red{0.5, 2.0 / 3, 1.0 / 3};
constexpr Circle Yellow{0.5, 0.75, 0.25};

// The white circle on the left. The red circle touches the left hill from
// outside, at the one point where the two meet; a circle inside the red one
// that touches the hill must touch both there, so its centre lies on the
// line from the hill's corner through the red centre, at the hill's radius
// plus its own. Its contact with the yellow circle then gives its distance
// along that line: with w from the yellow centre to the corner, n the unit
// direction and a the yellow radius less the hill's,
//   |w + u n|^2 = (u + a)^2   =>   u = (a^2 - |w|^2) / (2 (n.w - a)).
// The right one is its mirror image.
inline Circle LeftWhite()
{
    const double dx = Red.x - LeftHill.x, dy = Red.y - LeftHill.y, length = std::hypot(dx, dy);
    const double nx = dx / length, ny = dy / length;
    const double wx = LeftHill.x - Yellow.x, wy = LeftHill.y - Yellow.y;
    const double a = Yellow.r - LeftHill.r;
    const double u = (a * a - (wx * wx + wy * wy)) / (2 * (nx * wx + ny * wy - a));
    return {LeftHill.x + u * nx, LeftHill.y + u * ny, u - LeftHill.r};
}

} // namespace doors::muster
