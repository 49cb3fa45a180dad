// The jigsaw's rules: the layout of the board, the edge types and the tab
// geometry of the pieces, the scatter round the board, picking up, dragging,
// snapping and clamping, flights, the reset, the solved state, and the time
// text of the congratulation.
#include "doors/action/puzzle.h"
#include "base/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace doors;
using namespace doors::jigsaw;
using base::TPoint;
using base::TRect;

namespace {

Jigsaw BuiltIn(uint32_t seed = 2014)
{
    Jigsaw g;
    g.setLayout(LayoutFor(640, 480, 924, 634, 240));
    base::SetRandSeed(seed);
    g.newEdges();
    return g;
}

// A side's points moved from bitmap into picture-area coordinates.
std::vector<TPoint> InArea(const OutlineSide& side, const TRect& rect)
{
    std::vector<TPoint> out;
    for (const TPoint& p : side.points)
        out.push_back({p.X + rect.Left, p.Y + rect.Top});
    return out;
}

enum SideIndex { Top, Bottom, Left, Right };

// The built-in jigsaw with its pieces in play, each drawn once where it
// lies (drawing moves a sprite to its position).
Jigsaw InPlay(uint32_t seed = 2014)
{
    Jigsaw g = BuiltIn(seed);
    RandomTable t;
    t.Fill();
    g.scatter(t);
    for (int k = 1; k <= g.pieceCount(); ++k)
        g.pieces.Step(k);
    return g;
}

// Piece k put at p and drawn there.
void Place(Jigsaw& g, int k, TPoint p)
{
    g.pieces.SetPosition(k, p.X, p.Y);
    g.pieces.Step(k);
}

// A point that picks piece k: its middle, with every piece above it moved
// far away first.
TPoint Uncovered(Jigsaw& g, int k)
{
    const std::vector<int> order = g.pieces.Order();
    for (auto it = order.rbegin(); it != order.rend() && *it != k; ++it)
        Place(g, *it, {2000, 2000});
    const TPoint at = g.pieces.Position(k);
    return {at.X + g.pieces.HalfWidth(k), at.Y + g.pieces.HalfHeight(k)};
}

// A flight shown as the scene shows it: every redraw moves the piece one
// step; the pauses are counted, and the door waits while `wanted` says so.
struct FlightLog {
    Jigsaw& g;
    int redraws = 0, pauses = 0;
    std::function<bool()> wanted = [] { return true; };
    std::function<void()> duringPause = [] {};

    FlightShow show()
    {
        return {[this](int k) {
                    ++redraws;
                    g.pieces.Step(k);
                },
                [this] {
                    ++pauses;
                    duringPause();
                },
                [this] { return wanted(); }};
    }
};

} // namespace

// ---------------------------------------------------------------------------
// Layout

TEST(PuzzleLayout, TheBuiltInPictureGives48PiecesOnAWhiteBoardInTheMiddle)
{
    const PuzzleLayout l = LayoutFor(640, 480, 924, 634, 240);
    EXPECT_EQ(l.columns, 8);
    EXPECT_EQ(l.rows, 6);
    EXPECT_EQ(l.pieceCount(), 48);
    EXPECT_EQ(l.aw, 560);
    EXPECT_EQ(l.ah, 410);
    EXPECT_EQ(l.ax, 182);
    EXPECT_EQ(l.ay, 112);
    EXPECT_EQ(l.cx, 462);
    EXPECT_EQ(l.cy, 317);
    EXPECT_EQ(l.previewHeight, 180);
    EXPECT_EQ(l.forbidden(), base::Rect(67, -3, 742, 522));
    EXPECT_EQ(l.layoutCase(), 0);
}

TEST(PuzzleLayout, OtherPicturesAndBoxes)
{
    struct Case {
        int w, h, pw, ph;
        int columns, rows, ax, ay, preview, layoutCase;
    } cases[] = {
        // portrait: room for one row above and below, so little room above
        {480, 640, 924, 634, 6, 8, 257, 37, 320, 1},
        // a small picture is not enlarged: one cell each way, plus two
        {100, 80, 924, 634, 3, 3, 370, 225, 192, 0},
        // a wide panorama fills the width: little room beside the board
        {2000, 500, 924, 634, 14, 5, -43, 150, 60, 2},
        // a portrait picture in a narrow box: little room anywhere
        {480, 640, 400, 634, 6, 8, -5, 37, 320, 3},
    };
    for (const Case& c : cases) {
        const PuzzleLayout l = LayoutFor(c.w, c.h, c.pw, c.ph, 240);
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " in " + std::to_string(c.pw));
        EXPECT_EQ(l.columns, c.columns);
        EXPECT_EQ(l.rows, c.rows);
        EXPECT_EQ(l.aw, c.columns * S - 2 * T);
        EXPECT_EQ(l.ah, c.rows * S - 2 * T);
        EXPECT_EQ(l.ax, c.ax);
        EXPECT_EQ(l.ay, c.ay);
        EXPECT_EQ(l.previewHeight, c.preview);
        EXPECT_EQ(l.layoutCase(), c.layoutCase);
    }
}

// ---------------------------------------------------------------------------
// Pieces

TEST(PuzzlePiece, RectangleOffsetsByEdgeType)
{
    // The interior cell (2, 3) has its origin at (205, 130).
    EXPECT_EQ(CellOrigin(2, 3), (TPoint{205, 130}));
    struct Case {
        PieceEdges e;
        TRect expected;
    } cases[] = {
        {{0, 0, 0, 0}, {225, 150, 260, 185}},
        {{1, 1, 1, 1}, {203, 108, 302, 212}},
        {{2, 2, 2, 2}, {183, 124, 282, 227}},
        {{1, 2, 2, 1}, {203, 124, 282, 212}},
    };
    for (const Case& c : cases) {
        const TRect r = PieceRect(2, 3, c.e);
        EXPECT_EQ(r, c.expected);
        EXPECT_EQ(PieceBitmapSize(r), (TPoint{r.Right - r.Left + 1, r.Bottom - r.Top + 1}));
    }
    // The corner pieces of the built-in board end on the area's border.
    const Jigsaw g = BuiltIn();
    EXPECT_EQ(g.pieceRect(1).Left, 0);
    EXPECT_EQ(g.pieceRect(1).Top, 0);
    EXPECT_EQ(g.pieceRect(48).Right, 560);
    EXPECT_EQ(g.pieceRect(48).Bottom, 410);
}

TEST(PuzzlePiece, TabCurvesSpanTheSideAndBulgeTheirWay)
{
    for (int type : {1, 2}) {
        const auto h = TabCurve(true, type, 100, 50);
        EXPECT_EQ(h.front(), (TPoint{100, 50}));
        EXPECT_EQ(h.back(), (TPoint{100 + S, 50}));
        const auto v = TabCurve(false, type, 100, 50);
        EXPECT_EQ(v.front(), (TPoint{100, 50}));
        EXPECT_EQ(v.back(), (TPoint{100, 50 + S}));
    }
    // The knob's control points: up for horizontal type 1, down for type 2,
    // right for vertical type 1, left for type 2.
    EXPECT_EQ(TabCurve(true, 1, 0, 0)[4], (TPoint{4 * U, -6 * U}));
    EXPECT_EQ(TabCurve(true, 2, 0, 0)[4], (TPoint{3 * U, 6 * U}));
    EXPECT_EQ(TabCurve(false, 1, 0, 0)[4], (TPoint{6 * U, 4 * U}));
    EXPECT_EQ(TabCurve(false, 2, 0, 0)[4], (TPoint{-6 * U, 4 * U}));
    EXPECT_THROW(TabCurve(true, 0, 0, 0), std::out_of_range);
}

TEST(PuzzlePiece, EdgesOfSharedSidesMatchAndTheBorderIsFlat)
{
    for (uint32_t seed : {1u, 2014u, 99999u}) {
        const Jigsaw g = BuiltIn(seed);
        const PuzzleLayout& l = g.layout;
        int ones = 0, twos = 0;
        for (int r = 0; r < l.rows; ++r)
            for (int c = 0; c < l.columns; ++c) {
                const PieceEdges e = g.edges(r, c);
                EXPECT_EQ(e.top == 0, r == 0);
                EXPECT_EQ(e.left == 0, c == 0);
                EXPECT_EQ(e.bottom == 0, r == l.rows - 1);
                EXPECT_EQ(e.right == 0, c == l.columns - 1);
                if (c + 1 < l.columns) {
                    EXPECT_EQ(e.right, g.edges(r, c + 1).left);
                }
                if (r + 1 < l.rows) {
                    EXPECT_EQ(e.bottom, g.edges(r + 1, c).top);
                }
                ones += (e.top == 1) + (e.left == 1);
                twos += (e.top == 2) + (e.left == 2);
            }
        // Both kinds occur.
        EXPECT_GT(ones, 10);
        EXPECT_GT(twos, 10);
    }
}

TEST(PuzzlePiece, EdgesAreDrawnTopThenLeftAlongTheRows)
{
    base::SetRandSeed(31);
    const Jigsaw g = BuiltIn(31);
    const uint32_t after = base::RandSeed();
    base::SetRandSeed(31);
    auto next = [] { return uint8_t(base::Random(2) == 0 ? 1 : 2); };
    for (int r = 0; r < g.layout.rows; ++r)
        for (int c = 0; c < g.layout.columns; ++c) {
            if (r > 0) {
                EXPECT_EQ(g.edges(r, c).top, next()) << r << "," << c;
            }
            if (c > 0) {
                EXPECT_EQ(g.edges(r, c).left, next()) << r << "," << c;
            }
        }
    // 5 x 8 tops and 6 x 7 lefts: no other draws.
    EXPECT_EQ(base::RandSeed(), after);
}

TEST(PuzzlePiece, OutlinesOfNeighboursCoincide)
{
    // Every pair of types on both sides of a shared side, so each curve is
    // drawn at the same place from both pieces.
    for (uint8_t shared : {1, 2})
        for (uint8_t other : {0, 1, 2}) {
            const PieceEdges a{other, other, shared, other}, b{shared, other, other, other};
            const TRect ra = PieceRect(2, 3, a), rb = PieceRect(2, 4, b);
            EXPECT_EQ(InArea(PieceOutline(2, 3, a)[Right], ra), InArea(PieceOutline(2, 4, b)[Left], rb))
                << int(shared) << " " << int(other);
            const PieceEdges c{other, other, other, shared}, d{other, shared, other, other};
            const TRect rc = PieceRect(2, 3, c), rd = PieceRect(3, 3, d);
            EXPECT_EQ(InArea(PieceOutline(2, 3, c)[Bottom], rc), InArea(PieceOutline(3, 3, d)[Top], rd))
                << int(shared) << " " << int(other);
        }
}

TEST(PuzzlePiece, FlatSidesLieOnTheBitmapsBorder)
{
    const PieceEdges flat{0, 0, 0, 0};
    const TRect r = PieceRect(0, 0, flat);
    const TPoint size = PieceBitmapSize(r);
    const auto o = PieceOutline(0, 0, flat);
    EXPECT_EQ(o[Top].points[0].Y, 0);
    EXPECT_EQ(o[Left].points[0].X, 0);
    EXPECT_EQ(o[Bottom].points[0].Y, size.Y - 1);
    EXPECT_EQ(o[Right].points[0].X, size.X - 1);
    for (const OutlineSide& side : o)
        EXPECT_FALSE(side.curved);
}

TEST(PuzzlePiece, HomeIsTheRectanglesCornerOnTheBoard)
{
    const Jigsaw g = BuiltIn();
    for (int k : {1, 2, 9, 48}) {
        const TRect r = g.pieceRect(k);
        EXPECT_EQ(g.home(k), (TPoint{g.layout.ax + r.Left, g.layout.ay + r.Top})) << k;
        EXPECT_EQ(g.homeOffset(k), (TPoint{r.Left - 280, r.Top - 205})) << k;
    }
    EXPECT_EQ(g.rowOf(9), 1);
    EXPECT_EQ(g.columnOf(9), 0);
    EXPECT_EQ(g.rowOf(48), 5);
    EXPECT_EQ(g.columnOf(48), 7);
}

// ---------------------------------------------------------------------------
// Scattering

TEST(PuzzleScatter, PositionsOffTheBoardByTheLayoutCase)
{
    // Each case draws x, y and r, and one more number when the position is on
    // the board; the table below gives those fractions.
    struct Case {
        const char* name;
        int w, h, pw;
        std::vector<float> draws;
        TPoint expected;
    } cases[] = {
        // off the board (415, 529): only put on the raster
        {"case 0, off the board", 640, 480, 924, {0.5f, 0.98f, 0.0f}, {408, 536}},
        // on the board, r even, right half: to the right of it
        {"case 0, sideways", 640, 480, 924, {0.5f, 0.5f, 0.2f, 0.0f}, {744, 264}},
        // on the board, r even, left half: to its left
        {"case 0, to the left", 640, 480, 924, {0.2f, 0.5f, 0.4f, 0.99f}, {72, 264}},
        // on the board, r odd, upper half: above it (a range that runs
        // upwards from 0 to -23)
        {"case 0, above", 640, 480, 924, {0.5f, 0.2f, 0.1f, 0.0f}, {408, -8}},
        // on the board, r odd, lower half: below it
        {"case 0, below", 640, 480, 924, {0.5f, 0.7f, 0.3f, 0.0f}, {408, 520}},
        // case 3, r even: half out of the box on the left
        {"case 3, left", 480, 640, 400, {0.3f, 0.5f, 0.0f}, {-56, 264}},
        // case 3, r odd, lower half: half out at the bottom
        {"case 3, bottom", 480, 640, 400, {0.3f, 0.9f, 0.1f}, {88, 552}},
    };
    for (const Case& c : cases) {
        Jigsaw g;
        g.setLayout(LayoutFor(c.w, c.h, c.pw, 634, 240));
        std::array<float, RandomTable::Size> values{};
        for (size_t i = 0; i < c.draws.size(); ++i)
            values[i] = c.draws[i];
        RandomTable t;
        t.Set(values);
        EXPECT_EQ(g.scatterPosition(t), c.expected) << c.name;
        EXPECT_EQ(t.ReadIndex(), int(c.draws.size())) << c.name;
    }
}

TEST(PuzzleScatter, EveryPieceLiesOnTheRasterAndOffTheBoard)
{
    for (uint32_t seed : {3u, 2014u, 424242u}) {
        Jigsaw g = BuiltIn(seed);
        base::SetRandSeed(seed);
        RandomTable t;
        t.Fill();
        g.scatter(t);
        const TRect f = g.layout.forbidden();
        for (int k = 1; k <= 48; ++k) {
            const TPoint p = g.start(k);
            EXPECT_EQ(((p.X % 16) + 16) % 16, 8) << k;
            EXPECT_EQ(((p.Y % 16) + 16) % 16, 8) << k;
            // At most one raster step inside the forbidden rectangle.
            const bool off = p.X < f.Left + 16 || p.X >= f.Right - 16 || p.Y < f.Top + 16 || p.Y >= f.Bottom - 16;
            EXPECT_TRUE(off) << k << " at " << p.X << "," << p.Y;
        }
    }
}

// ---------------------------------------------------------------------------
// Moving

TEST(PuzzleMove, ADropSnapsCloserThan12PixelsOnBothAxes)
{
    const TPoint home{300, 200};
    struct Case {
        int dx, dy;
        bool snaps;
    } cases[] = {{0, 0, true},   {11, 0, true},  {12, 0, false},  {-11, -11, true},
                 {0, -12, false}, {11, 12, false}, {-12, 11, false}};
    for (const Case& c : cases)
        EXPECT_EQ(Snaps({home.X + c.dx, home.Y + c.dy}, home), c.snaps) << c.dx << "," << c.dy;
}

TEST(PuzzleMove, ClampingKeepsTheCentreInThePaintBox)
{
    struct Case {
        TPoint in, out;
    } cases[] = {
        {{100, 100}, {100, 100}},   {{-60, 10}, {-50, 10}},     {{10, -45}, {10, -40}},
        {{900, 10}, {874, 10}},     {{10, 600}, {10, 594}},     {{-500, 900}, {-50, 594}},
        {{874, 594}, {874, 594}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClampCentre(c.in, 50, 40, 924, 634), c.out) << c.in.X << "," << c.in.Y;
}

TEST(PuzzleMove, FlightDistanceAndSteps)
{
    struct Case {
        int dx, dy, d, steps;
    } cases[] = {
        {0, 0, 0, 8},   {1, 0, 1, 8},     {3, 4, 5, 8},        {60, 80, 100, 8},
        {-72, 96, 120, 10}, {300, -400, 500, 42}, {-700, 500, 860, 72},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FlightDistance(c.dx, c.dy), c.d) << c.dx << "," << c.dy;
        EXPECT_EQ(FlightSteps(c.d), c.steps) << c.d;
    }
    // The integer root rounds down.
    EXPECT_EQ(FlightDistance(10, 10), 14);
}

TEST(PuzzleTime, HoursAndMinutesOnlyWhenTheyPassed)
{
    const double second = 1.0 / 86400;
    struct Case {
        double seconds;
        const char* text;
    } cases[] = {
        {0, " 0 s"},
        {12, " 12 s"},
        {4 * 60 + 12, " 4 min 12 s"},
        {60, " 1 min 0 s"},
        {3600 + 5, " 1 h 5 s"},
        {2 * 3600 + 3 * 60 + 4, " 2 h 3 min 4 s"},
        {26 * 3600, " 26 h 0 s"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SolvedTimeText(c.seconds * second), c.text) << c.seconds;
}

// ---------------------------------------------------------------------------
// The pieces in play

TEST(PuzzlePieces, ScatteredPiecesLieOnTheirStartsTheFirstOnTopNonePlaced)
{
    Jigsaw g = BuiltIn();
    EXPECT_FALSE(g.inPlay());
    RandomTable t;
    t.Fill();
    g.scatter(t);
    ASSERT_TRUE(g.inPlay());
    EXPECT_EQ(g.pieces.Count(), 48);
    std::vector<int> order;
    for (int k = 48; k >= 1; --k)
        order.push_back(k);
    EXPECT_EQ(g.pieces.Order(), order);
    EXPECT_EQ(g.depthCounter, 48);
    for (int k = 1; k <= 48; ++k) {
        EXPECT_EQ(g.pieces.Position(k), g.start(k)) << k;
        EXPECT_EQ(g.pieces.Sprite(k)->Depth, -k) << k;
        EXPECT_EQ(g.pieces.UserValue(k), 0) << k;
        const TPoint size = PieceBitmapSize(g.pieceRect(k));
        EXPECT_EQ(g.pieces.Sprite(k)->FrameWidth, size.X) << k;
        EXPECT_EQ(g.pieces.Sprite(k)->FrameHeight, size.Y) << k;
    }
    EXPECT_EQ(g.placedCount(), 0);
    EXPECT_EQ(g.status(), DoorStatus::Playing);
    g.clearPieces();
    EXPECT_FALSE(g.inPlay());
}

TEST(PuzzlePieces, APickedPieceGoesOnTopAndADropSnapsCloserThan12Pixels)
{
    struct Case {
        int dx, dy; // where the piece is dropped, from its place
        bool snaps;
    } cases[] = {{11, 0, true}, {12, 0, false}, {-11, 11, true}, {0, -12, false}, {5, -7, true}};
    for (const Case& c : cases) {
        Jigsaw g = InPlay();
        const int k = 9;
        const TPoint grab = Uncovered(g, k), at = g.pieces.Position(k), home = g.home(k);
        const int counter = g.depthCounter;
        ASSERT_EQ(g.pick(grab), k);
        EXPECT_EQ(g.depthCounter, counter + 1);
        EXPECT_EQ(g.pieces.Order().back(), k);
        g.grab(grab);
        ASSERT_TRUE(g.dragging());
        // The pointer moves by as much as the piece has to.
        const TPoint to{home.X + c.dx, home.Y + c.dy};
        ASSERT_TRUE(g.dragTo({grab.X + to.X - at.X, grab.Y + to.Y - at.Y}));
        EXPECT_EQ(g.pieces.Position(k), to);
        const Jigsaw::Drop d = g.drop();
        EXPECT_EQ(d.piece, k);
        EXPECT_EQ(d.snapped, c.snaps) << c.dx << "," << c.dy;
        EXPECT_FALSE(g.dragging());
        EXPECT_EQ(g.held(), 0);
        EXPECT_EQ(g.pieces.UserValue(k), c.snaps ? 1 : 0);
        EXPECT_EQ(g.placedCount(), c.snaps ? 1 : 0);
        if (c.snaps) {
            EXPECT_EQ(g.pieces.Position(k), home);
            EXPECT_EQ(g.pieces.Sprite(k)->Depth, 0);
        } else {
            EXPECT_EQ(g.pieces.Position(k), to);
            EXPECT_EQ(g.pieces.Sprite(k)->Depth, counter + 1) << "on top, the counter not raised again";
            EXPECT_EQ(g.pieces.Order().back(), k);
        }
        EXPECT_EQ(g.depthCounter, counter + 1);
    }
}

TEST(PuzzlePieces, PickingUpAPlacedPieceAndDroppingItElsewhereUnplacesIt)
{
    Jigsaw g = InPlay();
    const int k = 20;
    const TPoint home = g.home(k);
    Place(g, k, home);
    g.pieces.SetUserValue(k, 1);
    const TPoint grab{home.X + g.pieces.HalfWidth(k), home.Y + g.pieces.HalfHeight(k)};
    ASSERT_EQ(g.pick(grab), k);
    g.grab(grab);
    g.dragTo({grab.X, grab.Y - 40});
    EXPECT_FALSE(g.drop().snapped);
    EXPECT_EQ(g.pieces.UserValue(k), 0);
}

TEST(PuzzlePieces, APressOnNothingPicksNothing)
{
    Jigsaw g = InPlay();
    const std::vector<int> order = g.pieces.Order();
    EXPECT_EQ(g.pick({g.layout.cx, g.layout.cy}), 0); // the middle of the empty board
    EXPECT_EQ(g.held(), 0);
    EXPECT_EQ(g.depthCounter, 48);
    EXPECT_EQ(g.pieces.Order(), order);
    EXPECT_FALSE(g.dragTo({500, 300})) << "nothing is dragged";
    Jigsaw none = BuiltIn();
    EXPECT_EQ(none.pick({100, 100}), 0) << "no pieces before the scatter";
}

TEST(PuzzlePieces, ADraggedPieceKeepsItsCentreInThePaintBox)
{
    Jigsaw g = InPlay();
    const int k = 3;
    const TPoint grab = Uncovered(g, k), at = g.pieces.Position(k);
    const int gx = grab.X - at.X, gy = grab.Y - at.Y;
    const int hw = g.pieces.HalfWidth(k), hh = g.pieces.HalfHeight(k);
    ASSERT_EQ(g.pick(grab), k);
    g.grab(grab);
    struct Case {
        TPoint pointer, expected;
    } cases[] = {
        {{-400, 300}, {-hw, 300 - gy}},
        {{400, -500}, {400 - gx, -hh}},
        {{2000, 300}, {924 - hw, 300 - gy}},
        {{400, 1500}, {400 - gx, 634 - hh}},
    };
    for (const Case& c : cases) {
        g.dragTo(c.pointer);
        EXPECT_EQ(g.pieces.Position(k), c.expected) << c.pointer.X << "," << c.pointer.Y;
    }
}

TEST(PuzzleFlight, APieceFliesHomeInGroupsOfFourStepsUntilItsCounterCameTo1)
{
    struct Case {
        int away;   // pixels beside its place
        int pauses; // steps shown, in groups of four
    } cases[] = {
        {13, 8},   // d 13: 8 steps at least; the counter comes to 1 at the 7th
        {30, 8},   // d 30: 8 steps at least
        {116, 12}, // d 116: 10 steps, the counter at 1 after the 9th
        {0, 8},    // on its place already: still 8 steps
    };
    for (const Case& c : cases) {
        Jigsaw g = InPlay();
        const int k = 12;
        Place(g, k, {g.home(k).X + c.away, g.home(k).Y});
        RandomTable t;
        t.Fill();
        FlightLog log{g};
        // The piece flies above every other.
        log.duringPause = [&] { EXPECT_EQ(g.pieces.Order().back(), k); };
        g.flyHome(k, t, log.show());
        EXPECT_EQ(t.ReadIndex(), 2) << "two draws: the start velocity";
        EXPECT_EQ(log.pauses, c.pauses) << c.away;
        EXPECT_EQ(log.redraws, c.pauses + 1) << "and once more on its place";
        EXPECT_EQ(g.pieces.Position(k), g.home(k)) << c.away;
        EXPECT_EQ(g.pieces.Sprite(k)->DrawX, g.home(k).X) << c.away;
        EXPECT_EQ(g.pieces.UserValue(k), 1);
        EXPECT_EQ(g.pieces.Sprite(k)->Depth, 0);
        EXPECT_EQ(g.pieces.Sprite(k)->Motion.vx, 0) << "stopped";
    }
}

TEST(PuzzleFlight, ADoorThatNoLongerWaitsCutsTheFlightShortButThePieceLands)
{
    struct Case {
        int groups; // groups of four the door waits for
        int pauses;
    } cases[] = {{0, 0}, {1, 4}};
    for (const Case& c : cases) {
        Jigsaw g = InPlay();
        const int k = 30;
        Place(g, k, {g.home(k).X + 300, g.home(k).Y - 200});
        RandomTable t;
        t.Fill();
        FlightLog log{g};
        int asked = 0;
        log.wanted = [&] { return asked++ < c.groups; };
        g.flyHome(k, t, log.show());
        EXPECT_EQ(log.pauses, c.pauses);
        EXPECT_EQ(g.pieces.Position(k), g.home(k));
        EXPECT_EQ(g.pieces.UserValue(k), 1);
    }
}

TEST(PuzzleFlight, AResetDuringAFlightPutsTheOthersBackAndThePieceStillLands)
{
    Jigsaw g = InPlay();
    const int k = 5, other = 6;
    Place(g, other, {300, 300});
    g.pieces.SetUserValue(other, 1);
    RandomTable t;
    t.Fill();
    FlightLog log{g};
    bool reset = false;
    log.duringPause = [&] {
        if (!reset) {
            g.reset();
            reset = true;
        }
    };
    g.flyHome(k, t, log.show());
    EXPECT_EQ(g.pieces.Position(k), g.home(k));
    EXPECT_EQ(g.pieces.UserValue(k), 1);
    EXPECT_EQ(g.pieces.Position(other), g.start(other));
    EXPECT_EQ(g.pieces.UserValue(other), 0);
}

TEST(PuzzleStatus, SolvedOnlyWhenEveryPieceIsPlacedAtTheSameTime)
{
    Jigsaw g = InPlay();
    for (int k = 1; k <= 48; ++k)
        g.pieces.SetUserValue(k, 1);
    EXPECT_EQ(g.placedCount(), 48);
    EXPECT_EQ(g.status(), DoorStatus::Won);
    g.pieces.SetUserValue(17, 0);
    EXPECT_EQ(g.status(), DoorStatus::Playing);
    g.pieces.SetUserValue(17, 1);
    EXPECT_EQ(g.status(), DoorStatus::Won);

    // "Zurücksetzen": every piece back on its start, at depth -k, none placed.
    for (int k = 1; k <= 48; ++k)
        Place(g, k, g.home(k));
    g.pieces.Raise(7, 60);
    g.reset();
    EXPECT_EQ(g.status(), DoorStatus::Playing);
    EXPECT_EQ(g.placedCount(), 0);
    std::vector<int> order;
    for (int k = 48; k >= 1; --k) {
        order.push_back(k);
        EXPECT_EQ(g.pieces.Position(k), g.start(k)) << k;
    }
    EXPECT_EQ(g.pieces.Order(), order);

    EXPECT_EQ(BuiltIn().status(), DoorStatus::Playing) << "no pieces, nothing solved";
}
