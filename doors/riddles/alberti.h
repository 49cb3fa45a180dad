// The cipher disc of the door "Weisheit": two rings of 24 signs around a
// common centre, the outer one with capitals and four digits, the inner one
// with "&" and 23 small letters. Each ring is turned by dragging it with the
// mouse and comes to rest with a sign under each sign of the other ring.
// Angles are radians, clockwise from the top; 0 puts a ring's first sign at
// the top.
#pragma once

#include "doors/pixel_reader.h"
#include "base/types.h"

#include <string>

namespace doors {

namespace alberti {
constexpr const char* OuterLetters = "ABCDEFGILMNOPQRSTVXZ1234";
constexpr const char* InnerLetters = "&qhtcamzorlkxbyegnpdsvif";
constexpr int Signs = 24;

// The colours the disc is drawn in; a press picks a ring by them.
constexpr base::TColor OuterRing = 16777160; // red 200, green 255, blue 255
constexpr base::TColor InnerRing = 13172735; // red 255, green 255, blue 200
constexpr base::TColor Hub = 16763135;       // red 255, green 200, blue 255
} // namespace alberti

// Where the disc lies in a paint box of width x height pixels.
struct AlbertiGeometry {
    int cx = 0, cy = 0; // the centre
    int r1 = 0;         // the outer ring's rim
    int r2 = 0;         // between the rings
    int r3 = 0;         // how far the outer letters stand outside r2
    int r0 = 0;         // the core's rim, inside the inner ring

    static AlbertiGeometry ForBox(int width, int height);
    // The point at angle a and radius r, rounded to whole pixels.
    base::TPoint at(double a, double r) const;
};

// The angle of a point of the paint box as the mouse sees it: atan2 about the
// box's middle, 0 to the right, growing clockwise.
double MouseAngle(int x, int y, int width, int height);
// An angle at rest on a sign: whole steps of 15 degrees, halves to even.
double SnapToSign(double angle);

class AlbertiDisc {
public:
    enum Drag { None = 0, Outer = 1, Inner = 2 };

    double outerAngle = 0;
    double innerAngle = 0;
    double lastOuter = 0; // the mouse angle at the last event of a drag
    double lastInner = 0;
    Drag drag = None;

    // Both rings back to their first sign at the top, no drag.
    void reset();
    // A press at (x, y), at this mouse angle: the colour the screen shows
    // there decides. The free area of a ring takes hold of it; letters,
    // lines, the core and the hub do not.
    void press(const PixelReader& shown, int x, int y, double mouseAngle);
    // The mouse moved to this angle: a ring held turns with it. Where the
    // angle wraps at the left of the disc, the ring turns on smoothly.
    void move(double mouseAngle);
    // The mouse was let go: the ring held turns once more and comes to rest
    // on the nearest sign.
    void release(double mouseAngle);
    // Whether the pointer at (x, y) can take hold of a ring there.
    static bool grips(const PixelReader& shown, int x, int y);

    // The answer: accepted in any case of a to z, otherwise exactly (no
    // trimming, no line breaks).
    static bool isWisdom(const std::string& answer);
};

} // namespace doors
