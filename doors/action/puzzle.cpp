/*
 * Holds the geometry and rules of the jigsaw. Tab curves are scaled from unit tables, piece
 * rectangles come from a cell origin plus offsets chosen by edge type, and outlines are expressed
 * in the coordinates of each piece's bitmap. LayoutFor scales the picture down into a whole number
 * of cells centred in the paint box. Jigsaw needs setLayout first, then newEdges, then scatter,
 * because the piece sizes used by scatter depend on the edges. After that, pick, grab, dragTo and
 * drop, or flyHome, move the sprites and mark each one placed through its user value, and status
 * reports a win when every piece is placed.
 */
#include "doors/action/puzzle.h"

#include "base/random.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace doors {

using namespace jigsaw;
using base::TPoint;
using base::TRect;

// ---------------------------------------------------------------------------
// The tabs

namespace {
using Curve = std::array<TPoint, 10>;

// In units of U from the start of the side.
constexpr Curve HorizontalUp = {{{0, 0}, {1, -2}, {6, 2}, {6, 0}, {4, -6}, {11, -4}, {9, 0}, {9, 1}, {15, -1}, {15, 0}}};
// With U = 5 each unit is 5 pixels, so every curve ends at {15, 0} or {0, 15}, which is 75 pixels,
// one full side S.
constexpr Curve HorizontalDown = {{{0, 0}, {0, 1}, {6, -2}, {6, 0}, {3, 6}, {10, 5}, {9, 0}, {9, -2}, {15, 0}, {15, 0}}};
constexpr Curve VerticalRight = {{{0, 0}, {0, 2}, {0, 4}, {0, 6}, {6, 4}, {5, 11}, {0, 9}, {0, 12}, {0, 13}, {0, 15}}};
constexpr Curve VerticalLeft = {{{0, 0}, {0, 2}, {0, 3}, {0, 6}, {-6, 4}, {-5, 11}, {0, 9}, {0, 10}, {0, 13}, {0, 15}}};
} // namespace

std::array<TPoint, 10> TabCurve(bool horizontal, int type, int px, int py)
{
    // Flat sides, type 0, are never curves and are drawn as straight lines by PieceOutline
    // instead.
    if (type != 1 && type != 2)
        throw std::out_of_range("a tab curve is of type 1 or 2");
    const Curve& units = horizontal ? (type == 1 ? HorizontalUp : HorizontalDown)
                                    : (type == 1 ? VerticalRight : VerticalLeft);
    Curve pixels;
    for (size_t i = 0; i < units.size(); ++i)
        pixels[i] = {px + units[i].X * U, py + units[i].Y * U};
    return pixels;
}

// ---------------------------------------------------------------------------
// A piece

TPoint CellOrigin(int r, int c) { return {PieceCells.left(c + 1), PieceCells.top(r + 1)}; }

namespace {
// The offsets of a piece's rectangle from its cell origin, by edge type.
constexpr int LeftOffset[3] = {T, -2, -T - 2};
// With U = 5, S = 75 and T = 20 these tables read left 20, -2, -22; top 20, -22, -6; right 55, 97,
// 77; and bottom 55, 82, 97, each indexed by edge type 0, 1 and 2.
constexpr int TopOffset[3] = {T, -T - 2, -U - 1};
constexpr int RightOffset[3] = {S - T, S + T + 2, S + 2};
constexpr int BottomOffset[3] = {S - T, S + U + 2, S + T + 2};

int checked(uint8_t type)
{
    // The check keeps every offset table read inside its three entries.
    if (type > 2)
        throw std::out_of_range("an edge type is 0, 1 or 2");
    return type;
}
} // namespace

TRect PieceRect(int r, int c, PieceEdges e)
{
    const TPoint o = CellOrigin(r, c);
    return {o.X + LeftOffset[checked(e.left)], o.Y + TopOffset[checked(e.top)], o.X + RightOffset[checked(e.right)],
            o.Y + BottomOffset[checked(e.bottom)]};
}

// The right and bottom edges count as pixels of the piece, so a rectangle from 0 to 74 gives a
// 75-pixel bitmap.
TPoint PieceBitmapSize(const TRect& rect) { return {rect.Right - rect.Left + 1, rect.Bottom - rect.Top + 1}; }

std::array<OutlineSide, 4> PieceOutline(int r, int c, PieceEdges e)
{
    const TRect rect = PieceRect(r, c, e);
    const TPoint o = CellOrigin(r, c);
    // The cell origin inside the bitmap.
    const int lx = o.X - rect.Left, ly = o.Y - rect.Top;
    auto line = [](TPoint from, TPoint to) { return OutlineSide{false, {from, to}}; };
    auto curve = [](bool horizontal, int type, int px, int py) {
        const auto points = TabCurve(horizontal, type, px, py);
        return OutlineSide{true, {points.begin(), points.end()}};
    };
    return {
        e.top == 0 ? line({lx, 0}, {lx + S, 0}) : curve(true, e.top, lx, ly),
        e.bottom == 0 ? line({lx, ly + S - T}, {lx + S, ly + S - T}) : curve(true, e.bottom, lx, ly + S),
        e.left == 0 ? line({0, ly}, {0, ly + S}) : curve(false, e.left, lx, ly),
        e.right == 0 ? line({lx + S - T, ly}, {lx + S - T, ly + S}) : curve(false, e.right, lx + S, ly),
    };
}

// ---------------------------------------------------------------------------
// The board

TRect PuzzleLayout::forbidden() const { return {ax - S - 2 * T, ay - S - 2 * T, ax + aw, ay + ah}; }

// Bit 1 is set when less than S + T (95 pixels) lies above the area, and bit 2 when less than that
// lies beside it.
int PuzzleLayout::layoutCase() const
{
    int c = 0;
    if (S + T > ay)
        c += 1;
    if (S + T > ax)
        c += 2;
    return c;
}

PuzzleLayout LayoutFor(int w, int h, int pw, int ph, int previewWidth)
{
    if (w <= 0 || h <= 0)
        throw std::invalid_argument("the jigsaw needs a picture");
    PuzzleLayout l;
    // A landscape picture leaves room for three rows of pieces; a portrait
    // one for one row and the menu.
    const double available = h < w ? ph - 3 * (S + T) : ph - 24 - S - 2 * T;
    const double sx = w > pw ? double(pw) / w : 1.0;
    const double sy = h > available ? available / h : 1.0;
    // The scale never exceeds 1, so a picture is only ever shrunk.
    const double scale = std::min(sx, sy);
    // Worked example: an 800 x 600 picture in a 1000 x 800 box has 515 pixels of height available
    // and a scale of 0.858, giving 687 / 75 = 9 + 2 = 11 columns and 515 / 75 = 6 + 2 = 8 rows, an
    // area of 785 x 560 pixels at (108, 120).
    l.columns = std::max(1, base::Round(w * scale) / S) + 2;
    l.rows = std::max(1, base::Round(h * scale) / S) + 2;
    l.aw = l.columns * S - 2 * T;
    l.ah = l.rows * S - 2 * T;
    l.pw = pw;
    l.ph = ph;
    l.cx = pw / 2;
    l.cy = ph / 2;
    l.ax = l.cx - l.aw / 2;
    l.ay = l.cy - l.ah / 2;
    // The preview keeps the picture's aspect ratio at the given width.
    l.previewHeight = base::Round(double(h) * previewWidth / w);
    return l;
}

// ---------------------------------------------------------------------------
// The game

void Jigsaw::setLayout(const PuzzleLayout& l)
{
    layout = l;
    // Both tables are sized to the new piece count with flat edges and zero points, and edges()
    // indexes into them, so this must run before newEdges or scatter.
    edges_.assign(size_t(pieceCount()), PieceEdges{});
    starts_.assign(size_t(pieceCount()), TPoint{});
}

TPoint Jigsaw::homeOffset(int k) const
{
    const TRect r = pieceRect(k);
    // Since ax = cx - aw / 2, home() comes out as ax + r.Left, the rectangle's corner on the paint
    // box.
    return {r.Left - layout.aw / 2, r.Top - layout.ah / 2};
}

TPoint Jigsaw::home(int k) const
{
    const TPoint o = homeOffset(k);
    return {layout.cx + o.X, layout.cy + o.Y};
}

void Jigsaw::newEdges()
{
    // Resetting everything to flat first keeps all border sides flat, because only inner sides get
    // a type below.
    std::fill(edges_.begin(), edges_.end(), PieceEdges{});
    for (int r = 0; r < layout.rows; ++r)
        for (int c = 0; c < layout.columns; ++c) {
            if (r > 0) {
                const uint8_t t = base::Random(2) == 0 ? 1 : 2;
                edges(r, c).top = t;
                // Each inner side is written into both neighbours with the same type, so one
                // piece's knob matches its neighbour's notch.
                edges(r - 1, c).bottom = t;
            }
            if (c > 0) {
                const uint8_t t = base::Random(2) == 0 ? 1 : 2;
                edges(r, c).left = t;
                edges(r, c - 1).right = t;
            }
        }
}

TPoint Jigsaw::scatterPosition(RandomTable& random) const
{
    const PuzzleLayout& l = layout;
    const TRect f = l.forbidden();
    const int right = l.pw - S - T, bottom = l.ph - S - T;
    int x = random.Integer(0, right);
    int y = random.Integer(0, bottom);
    // r is drawn on every call, even when unused, so each position takes exactly three values from
    // the table.
    const int r = random.Integer(0, 9);
    if (f.Contains(x, y)) {
        const bool even = r % 2 == 0;
        const bool leftHalf = x < l.cx - S, upperHalf = y < l.cy - S;
        switch (l.layoutCase()) {
        case 0: // sideways or above/below, as r says
            if (even)
                x = leftHalf ? random.Integer(0, f.Left) : random.Integer(f.Right, right);
            else
                y = upperHalf ? random.Integer(0, f.Top - T) : random.Integer(f.Bottom, bottom);
            break;
        case 1: // little room above the board: sideways
            x = leftHalf ? random.Integer(0, f.Left) : random.Integer(f.Right, right);
            break;
        case 2: // little room beside it: above or below
            y = upperHalf ? random.Integer(0, f.Top - T) : random.Integer(f.Bottom, bottom);
            break;
        default: // no room at all: half out of the paint box
            if (even)
                x = leftHalf ? -S : right;
            else
                y = upperHalf ? -S : l.ph - S;
            break;
        }
    }
    // This snaps to the middle of a 16-pixel raster cell: x 37 becomes 32 + 8 = 40. Division
    // truncates towards zero, so -75 becomes -64 + 8 = -56.
    return {x / Raster * Raster + Raster / 2, y / Raster * Raster + Raster / 2};
}

void Jigsaw::scatter(RandomTable& random)
{
    const int n = pieceCount();
    // All start positions are drawn before any sprite exists, in piece order, so the random
    // sequence depends only on the piece count.
    for (int k = 1; k <= n; ++k)
        starts_[size_t(k - 1)] = scatterPosition(random);
    pieces = TPool(n);
    for (int k = 1; k <= n; ++k) {
        pieces.Put(k);
        // The picture size comes from the piece's edges, so newEdges must have run before this.
        const TPoint size = PieceBitmapSize(pieceRect(k));
        pieces.SetPicture(k, size.X, size.Y);
        pieces.SetPosition(k, start(k).X, start(k).Y);
        pieces.SetDepth(k, -k);
    }
    depthCounter = n;
    held_ = 0;
    dragging_ = false;
}

// ---------------------------------------------------------------------------
// The pieces in play

void Jigsaw::clearPieces()
{
    // An empty pool makes inPlay false and status stay Playing until the next scatter.
    pieces = TPool();
    held_ = 0;
    dragging_ = false;
}

void Jigsaw::reset()
{
    // Only positions, depths and placed marks are restored; depthCounter and startTime are left as
    // they are.
    for (int k = 1; k <= pieces.Count(); ++k) {
        pieces.SetPosition(k, start(k).X, start(k).Y);
        pieces.SetDepth(k, -k);
        pieces.SetUserValue(k, 0);
    }
}

int Jigsaw::pick(TPoint p)
{
    // A negative hit-test result is treated as no piece.
    held_ = std::max(pieces.HitTest(p, -4), 0);
    if (held_ == 0)
        return 0;
    ++depthCounter;
    pieces.Raise(held_, depthCounter);
    return held_;
}

void Jigsaw::grab(TPoint p)
{
    dragging_ = true;
    const TPoint at = pieces.Position(held_);
    // Remembering the pointer's offset from the piece's position keeps the same point of the piece
    // under the pointer while dragging.
    grab_ = {p.X - at.X, p.Y - at.Y};
}

bool Jigsaw::dragTo(TPoint p)
{
    if (!dragging_)
        return false;
    const TPoint at = ClampCentre({p.X - grab_.X, p.Y - grab_.Y}, pieces.HalfWidth(held_),
                                  pieces.HalfHeight(held_), layout.pw, layout.ph);
    pieces.SetPosition(held_, at.X, at.Y);
    return true;
}

Jigsaw::Drop Jigsaw::drop()
{
    dragging_ = false;
    Drop d{held_, false};
    // When nothing is held, the snap test is skipped.
    if (held_ != 0 && Snaps(pieces.Position(held_), home(held_))) {
        const TPoint h = home(held_);
        pieces.SetPosition(held_, h.X, h.Y);
        pieces.SetDepth(held_, 0);
        pieces.SetUserValue(held_, 1);
        d.snapped = true;
    } else {
        pieces.Raise(held_, depthCounter);
        pieces.SetUserValue(held_, 0);
    }
    held_ = 0;
    return d;
}

void Jigsaw::flyHome(int k, RandomTable& random, const FlightShow& show)
{
    pieces.SetDepth(k, pieceCount() + 2);
    // A sideways start that the braking bends into a short curve.
    const double vx = random.Real(-0.3, 0.3);
    const double vy = random.Real(-0.5, 0.5);
    pieces.SetVelocity(k, vx, vy);
    const TPoint h = home(k), p = pieces.Position(k);
    // For example, 300 pixels gives (300 + 4) / 12 = 25 steps, while 50 pixels gives 4, raised to
    // the minimum of 8.
    const int steps = FlightSteps(FlightDistance(h.X - p.X, h.Y - p.Y));
    pieces.FlyTo(k, h.X, h.Y, steps);
    pieces.SetSteps(k, steps);

    bool arrived = false;
    // The loop can end before arrival when the door stops waiting, and the lines after it put the
    // piece on its place either way.
    while (!arrived && show.wanted())
        for (int i = 0; i < 4; ++i) {
            show.redraw(k);
            if (pieces.StepCounter(k) == 1)
                arrived = true;
            show.pause();
        }

    pieces.Stop(k);
    pieces.SetPosition(k, h.X, h.Y);
    show.redraw(k);
    pieces.SetDepth(k, 0);
    pieces.SetUserValue(k, 1);
}

int Jigsaw::placedCount() const
{
    int placed = 0;
    for (int k = 1; k <= pieces.Count(); ++k)
        if (pieces.UserValue(k) == 1)
            ++placed;
    return placed;
}

DoorStatus Jigsaw::status() const
{
    // A win needs pieces in play as well as every piece placed.
    return inPlay() && placedCount() == pieceCount() ? DoorStatus::Won : DoorStatus::Playing;
}

// ---------------------------------------------------------------------------
// Moving a piece

bool Snaps(TPoint pos, TPoint home)
{
    // The comparison is strict, so a piece exactly 12 pixels off on an axis does not snap.
    return std::abs(pos.X - home.X) < SnapTolerance && std::abs(pos.Y - home.Y) < SnapTolerance;
}

TPoint ClampCentre(TPoint p, int halfWidth, int halfHeight, int pw, int ph)
{
    // Only the centre is kept inside the paint box, so up to half of a piece can lie outside it.
    if (p.X + halfWidth < 0)
        p.X = -halfWidth;
    if (p.Y + halfHeight < 0)
        p.Y = -halfHeight;
    if (p.X + halfWidth > pw)
        p.X = pw - halfWidth;
    if (p.Y + halfHeight > ph)
        p.Y = ph - halfHeight;
    return p;
}

int FlightDistance(int dx, int dy)
{
    // The squares are computed in long long so that large offsets cannot overflow.
    const long long q = (long long)dx * dx + (long long)dy * dy;
    long long g = (q + 1) / 2;
    for (int i = 0; i < 12; ++i)
        if (g > 0)
            g = (q / g + g) / 2;
    return int(g);
}

int FlightSteps(int d) { return std::max(8, (d + 4) / 12); }

std::string SolvedTimeText(double days)
{
    // Negative differences count as 0 ms. Example: 0.001 days is 86400 ms, which is 86 s and gives
    // " 1 min 26 s".
    const long long ms = std::max(0LL, std::llround(days * 86400000.0));
    const long long seconds = ms / 1000;
    const long long h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
    std::string text;
    if (h > 0)
        text += " " + std::to_string(h) + " h";
    if (m > 0)
        text += " " + std::to_string(m) + " min";
    text += " " + std::to_string(s) + " s";
    return text;
}

} // namespace doors
