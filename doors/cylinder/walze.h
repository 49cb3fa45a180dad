// The cylinder cube ("Walze"): a 3 x 3 x 3 turning puzzle whose four
// vertical edge columns are cut off diagonally, so that the whole has an
// octagonal cross-section. Every piece carries its own corner coordinates, so
// a turned piece keeps its orientation in its corners; a quarter turn rotates
// the corners of a layer and then moves its pieces to their new slots.
//
// World axes: x to the right, y upwards, z away from the viewer. A slot is
// (i, j, k), each 1..3: i the layer along y (1 bottom), j along x (1 left),
// k along z (1 front).
#pragma once

#include "doors/pixel_reader.h"
#include "doors/status.h"
#include "base/types.h"

#include <array>
#include <functional>
#include <vector>

namespace doors {

struct Point3 {
    double x = 0;
    double y = 0;
    double z = 0;
};

// The colours of the solved puzzle.
namespace walze_colours {
constexpr base::TColor Yellow = 65535;       // front
constexpr base::TColor Red = 255;            // top
constexpr base::TColor Blue = 16711680;      // right
constexpr base::TColor LightGrey = 15790320; // back
constexpr base::TColor Orange = 1222143;     // bottom
constexpr base::TColor Green = 32768;        // left
constexpr base::TColor Black = 0;            // inside
} // namespace walze_colours

// Shapes of a piece: the full cube, or the half of its cube towards the
// vertical axis of the puzzle, cut along a vertical diagonal (named after the
// column it stands in when solved).
enum WalzeShape {
    HalfLeftBack = 2,
    HalfLeftFront = 3,
    HalfRightBack = 4,
    HalfRightFront = 5,
    FullCube = 6,
};

struct Piece {
    std::array<Point3, 9> corners{}; // 1..8
    Point3 centre;                   // mean of the corners, set by the view
    int shape = FullCube;
    std::array<base::TColor, 7> colours{}; // faces 1..6 of a full cube
    std::array<Point3, 7> faceCentres{}; // faces 1..6 of a full cube, set by the view
};

// One face of a piece: its corners in drawing order (a 0 marks the missing
// fourth corner of a triangle) and its colour.
struct PieceFace {
    std::array<int, 4> corners;
    base::TColor colour;
    int count() const { return corners[3] == 0 ? 3 : 4; }
};

// A full cube has six faces, a half cube five.
int FaceCount(const Piece& p);
// Face f (1..FaceCount) of a piece: for a full cube its colour field gives
// the colour, a half cube's faces have the fixed colours of its shape.
PieceFace FaceOf(const Piece& p, int f);

// The 27 slots, [i][j][k], each index 1..3.
using Slots = std::array<std::array<std::array<Piece, 4>, 4>, 4>;

// The axis a layer is turned about, named by the slabs it cuts: front/back
// slabs are the layers k, left/right slabs the layers j, bottom/top slabs
// the layers i.
enum class Axis { FrontBack, LeftRight, BottomTop };

// A turn: one layer (1..3) of an axis, or all three (layer 0, the whole
// puzzle: "waagerecht" about the vertical axis, "senkrecht" about the
// left-right axis).
struct Turn {
    Axis axis = Axis::FrontBack;
    int layer = 1;
    bool whole() const { return layer == 0; }
    friend bool operator==(const Turn&, const Turn&) = default;
};

constexpr Turn Vorn{Axis::FrontBack, 1};
constexpr Turn MitteVornHinten{Axis::FrontBack, 2};
constexpr Turn Hinten{Axis::FrontBack, 3};
constexpr Turn Links{Axis::LeftRight, 1};
constexpr Turn MitteLinksRechts{Axis::LeftRight, 2};
constexpr Turn Rechts{Axis::LeftRight, 3};
constexpr Turn Unten{Axis::BottomTop, 1};
constexpr Turn MitteUntenOben{Axis::BottomTop, 2};
constexpr Turn Oben{Axis::BottomTop, 3};
constexpr Turn Waagerecht{Axis::BottomTop, 0};
constexpr Turn Senkrecht{Axis::LeftRight, 0};

// The quarter-turn angle of an axis: +pi/2 for the front/back slabs (the
// front slab turns anticlockwise as the player sees it), -pi/2 for the others
// (left/right slabs roll their top towards the viewer, bottom/top slabs carry
// their front face to the left).
double QuarterAngle(Axis a);

// Turns a point by angle t in the plane of an axis: (x, y) for front/back,
// (y, z) for left/right, (x, z) for bottom/top.
void Rotate(Point3& p, Axis a, double t);

// The fixed scramble: 15 turns, the same every time.
const std::vector<Turn>& ScrambleTurns();

// The solved test looks at the drawn picture: at these eight points of the
// door's paint box it wants the colours of the solved puzzle.
struct WalzeProbe {
    int x, y;
    base::TColor colour;
};
extern const std::array<WalzeProbe, 8> WalzeProbes;


class Walze {
  public:
    // The resting array: the puzzle between turns; only completed turns
    // change it. The working array: the resting one with layers turned part
    // of the way, for the frames of a turn. The display array: what is drawn,
    // turned into the fixed view.
    Slots resting{};
    Slots working{};
    Slots display{};

    // Starts solved, shown in the display array.
    Walze();

    // The solved puzzle into the resting array.
    void build();

    // A frame of a turn: the resting array into the working array, the
    // turn's layers there rotated by t.
    void turnBy(Turn turn, double t);

    // Completing a quarter turn of one layer, in its two halves: the corners
    // of the layer in the resting array rotated by exactly the quarter-turn
    // angle, then (through a copy in the working array) the pieces moved to
    // their new slots.
    void rotateQuarter(Axis a, int layer);
    void moveLayer(Axis a, int layer);
    // A whole turn, layer after layer for the whole puzzle.
    void complete(Turn turn);
    // The scramble, without any frames in between.
    void scramble();

    // The resting or the working array into the display array, prepared.
    void showResting() { show(resting); }
    void showWorking() { show(working); }
    void show(const Slots& from);

    // The slot (p, q) of a layer: (i, j) of a front/back slab, (i, k) of a
    // left/right slab, (j, k) of a bottom/top slab.
    static Piece& slot(Slots& s, Axis a, int layer, int p, int q);

    // The fixed view: -7.1 degrees in the plane (x, y), then -20 degrees in
    // (y, z), then -20 degrees in (x, z).
    static void ViewPoint(Point3& p);

    // The scramble of the activation is under way; it is no play, so the
    // puzzle cannot be solved meanwhile.
    bool scrambling = false;

    // Solved once the eight probe points of the picture drawn from the
    // display array show the colours of the solved puzzle: any arrangement
    // that does, solves it. The points are read in order up to the first
    // that differs; none while scrambling.
    DoorStatus status(const PixelReader& pixel) const;
};

} // namespace doors
