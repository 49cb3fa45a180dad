// The jigsaw: a picture scaled to a board in the middle of the window and cut
// into pieces whose sides are flat at the border and carry curved tabs inside,
// each tab one piece's knob and its neighbour's notch. The pieces are
// scattered around the board on a 16-pixel raster; a piece dropped near its
// place snaps into it, a piece Shift- or Ctrl-clicked flies there; the puzzle
// is solved when every piece lies on its place.
//
// This file holds the geometry and the rules, the pieces with their
// positions, depths, flights and placed state included; the pictures of the
// pieces and the scene that shows them are drawn by puzzle_draw.h and
// sprites_draw.h.
#pragma once

#include "doors/action/sprites.h"
#include "doors/board.h"
#include "doors/status.h"
#include "base/types.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace doors {

namespace jigsaw {
constexpr int SizeSetting = 2;
constexpr int U = SizeSetting + 3; // the unit of the tab curves
constexpr int S = 15 * U;          // cell size
constexpr int T = 4 * U;           // tab depth
// A piece dropped closer than this to its place, on both axes, snaps into it.
constexpr int SnapTolerance = 12;
// The scattered pieces lie on a raster of this size.
constexpr int Raster = 16;
constexpr base::TColor OutlineColour = base::clRed;
constexpr base::TColor WindowColour = base::clPanel;
// Pure black in the picture would be transparent on a piece; it is shown as
// this dark grey (red, green and blue 53) instead.
constexpr base::TColor BlackStandIn = 3487029;
} // namespace jigsaw

// The type of a piece's side: 0 flat, 1 or 2 curved. A horizontal side (top,
// bottom) of type 1 bulges upwards and of type 2 downwards; a vertical side
// (left, right) of type 1 bulges to the right and of type 2 to the left.
struct PieceEdges {
    uint8_t left = 0, top = 0, right = 0, bottom = 0;
    friend bool operator==(const PieceEdges&, const PieceEdges&) = default;
};

// A tab curve: three cubic Bezier segments through ten points, running the
// full cell size along a side from the start point (px, py).
std::array<base::TPoint, 10> TabCurve(bool horizontal, int type, int px, int py);

// The cells of the pieces in picture-area pixels, S wide, the first one
// starting T before the area: a piece's flat side lies T inside its cell, on
// the border of the area. The rules never turn pixels into cells.
constexpr BoardGeometry PieceCells{jigsaw::S, -jigsaw::T, -jigsaw::T, CellRounding::Floor};
// The corner of the cell of row r, column c (from 0) in picture-area pixels.
base::TPoint CellOrigin(int r, int c);

// The piece's bounding rectangle in picture-area pixels. Its right and bottom
// are the last column and row of the piece: the piece's bitmap is one pixel
// wider and higher than the rectangle. A flat side lies T inside the cell, on
// the border of the picture area.
base::TRect PieceRect(int r, int c, PieceEdges e);
base::TPoint PieceBitmapSize(const base::TRect& rect);

// One side of a piece's outline in the coordinates of its bitmap: a straight
// line (two points, the end pixel left out as by every line) or a tab curve
// (ten points).
struct OutlineSide {
    bool curved = false;
    std::vector<base::TPoint> points;
};
// The four sides: top, bottom, left, right. Parts outside the bitmap are
// clipped when drawn; the sides always close around the piece.
std::array<OutlineSide, 4> PieceOutline(int r, int c, PieceEdges e);

// Where the board lies for a picture of w x h pixels in a paint box of
// pw x ph, and how it is cut.
struct PuzzleLayout {
    int columns = 1, rows = 1;
    int aw = 0, ah = 0; // the picture area
    int ax = 0, ay = 0; // its top left corner on the paint box
    int cx = 0, cy = 0; // the middle of the paint box
    int pw = 0, ph = 0; // the paint box
    int previewHeight = 0;

    int pieceCount() const { return columns * rows; }
    // Scattered positions inside it would put a piece over the board (left
    // and top inclusive, right and bottom exclusive).
    base::TRect forbidden() const;
    // 0: room around the board; 1: little room above it; 2: little room
    // beside it; 3: both.
    int layoutCase() const;
};
PuzzleLayout LayoutFor(int w, int h, int pw, int ph, int previewWidth);

// How a flight is shown: the door redraws the flying piece (the redraw moves
// it one step), lets pending events run after each step, and says whether it
// still waits for the flight (a door that is closing does not).
struct FlightShow {
    std::function<void(int k)> redraw;
    std::function<void()> pause;
    std::function<bool()> wanted;
};

class Jigsaw {
public:
    PuzzleLayout layout;

    // A new layout; the edge table and start positions are cleared.
    void setLayout(const PuzzleLayout& l);

    int pieceCount() const { return layout.pieceCount(); }
    // Piece k counts from 1 along the rows.
    int rowOf(int k) const { return (k - 1) / layout.columns; }
    int columnOf(int k) const { return (k - 1) % layout.columns; }
    PieceEdges& edges(int r, int c) { return edges_[size_t(r) * layout.columns + c]; }
    const PieceEdges& edges(int r, int c) const { return edges_[size_t(r) * layout.columns + c]; }
    base::TRect pieceRect(int k) const { return PieceRect(rowOf(k), columnOf(k), edges(rowOf(k), columnOf(k))); }
    // The piece's place relative to the middle of the paint box: its
    // rectangle's corner less half the area.
    base::TPoint homeOffset(int k) const;
    base::TPoint home(int k) const;

    // Every side between two pieces gets type 1 or 2 from Random(2) (0 gives
    // type 1), piece by piece along the rows, the top before the left; the
    // border stays flat.
    void newEdges();

    // A scattered position from the scene's random table: anywhere in the
    // paint box, moved off the board if it lands on it, then put on the
    // raster.
    base::TPoint scatterPosition(RandomTable& random) const;
    // Every piece's start position, in order; then the pieces come into
    // play there, piece k at depth -k (the first on top), none placed, and
    // the depth counter starts at the piece count.
    void scatter(RandomTable& random);
    base::TPoint start(int k) const { return starts_[size_t(k - 1)]; }

    // The pieces in play: piece k is sprite k of the pool, with the size of
    // its picture; its user value is 1 while it lies on its place.
    TPool pieces;
    // Every pick-up raises it; the piece picked up goes on top at that depth.
    int depthCounter = 0;
    // The time the pieces were scattered or put back (a date-time).
    double startTime = 0;

    bool inPlay() const { return pieces.Count() > 0; }
    // No pieces (until the next scatter).
    void clearPieces();
    // "Zurücksetzen": every piece back on its start, at depth -k, not placed.
    void reset();

    // A press at p: the topmost piece whose rectangle, grown by 4 pixels,
    // holds p is picked up and goes on top (0 when there is none). It is the
    // piece held from now on, dragged or not.
    int pick(base::TPoint p);
    // The piece held is dragged, grabbed at p.
    void grab(base::TPoint p);
    bool dragging() const { return dragging_; }
    int held() const { return held_; }
    // While dragging: the piece follows the pointer at p, its centre kept in
    // the paint box. False when nothing is dragged.
    bool dragTo(base::TPoint p);
    // The end of a drag: a piece closer than 12 pixels to its place on both
    // axes snaps into it at depth 0 and is placed; any other stays where it
    // is, on top, and is not placed. Nothing is held afterwards.
    struct Drop {
        int piece = 0;
        bool snapped = false;
    };
    Drop drop();

    // Piece k flies home by itself: on top of all, a small random sideways
    // start from the table, then braked into its place over FlightSteps of
    // its distance. It is shown in groups of four steps, until the group in
    // which its step counter came to 1 or until the door no longer waits;
    // then it stops on its place at depth 0, placed, and is shown there.
    void flyHome(int k, RandomTable& random, const FlightShow& show);

    int placedCount() const;
    // Solved when every piece lies on its place at the same time.
    DoorStatus status() const;

private:
    std::vector<PieceEdges> edges_;
    std::vector<base::TPoint> starts_;
    int held_ = 0;
    bool dragging_ = false;
    base::TPoint grab_; // where the piece held was grabbed, from its corner
};

// A piece at pos snaps into its place at home.
bool Snaps(base::TPoint pos, base::TPoint home);
// A dragged piece's position kept so that its centre (pos + half size) stays
// in the paint box.
base::TPoint ClampCentre(base::TPoint pos, int halfWidth, int halfHeight, int pw, int ph);
// The integer distance of a flight: the square root of dx^2 + dy^2 by
// twelve steps of Newton's rule from (q + 1) div 2.
int FlightDistance(int dx, int dy);
// The steps of a flight over d pixels: (d + 4) div 12, at least 8.
int FlightSteps(int d);
// The time a solution took (a date-time difference in days): " <h> h" when
// at least an hour passed, " <m> min" when at least a minute, always " <s> s".
std::string SolvedTimeText(double days);

} // namespace doors
