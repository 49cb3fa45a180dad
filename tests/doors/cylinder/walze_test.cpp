// The cylinder cube: the solved puzzle with its cut columns and colours, the
// quarter turns (corners rotated, then pieces moved), the frames of a turn,
// the fixed scramble and the fixed view.
#include "doors/cylinder/walze.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

using namespace doors;
using namespace doors::walze_colours;

namespace {

constexpr double Eps = 1e-9;

struct NamedTurn {
    const char* name;
    Turn turn;
};
const NamedTurn AllTurns[] = {
    {"vorn", Vorn},
    {"mitte (vorn/hinten)", MitteVornHinten},
    {"hinten", Hinten},
    {"links", Links},
    {"mitte (links/rechts)", MitteLinksRechts},
    {"rechts", Rechts},
    {"unten", Unten},
    {"mitte (unten/oben)", MitteUntenOben},
    {"oben", Oben},
    {"waagerecht", Waagerecht},
    {"senkrecht", Senkrecht},
};

Point3 mean(const Piece& p)
{
    Point3 m;
    for (int n = 1; n <= 8; ++n) {
        m.x += p.corners[n].x / 8;
        m.y += p.corners[n].y / 8;
        m.z += p.corners[n].z / 8;
    }
    return m;
}

Point3 faceMean(const Piece& p, const PieceFace& f)
{
    Point3 m;
    for (int c = 0; c < f.count(); ++c) {
        m.x += p.corners[f.corners[c]].x / f.count();
        m.y += p.corners[f.corners[c]].y / f.count();
        m.z += p.corners[f.corners[c]].z / f.count();
    }
    return m;
}

bool near(const Point3& a, const Point3& b, double eps = Eps)
{
    return std::abs(a.x - b.x) <= eps && std::abs(a.y - b.y) <= eps && std::abs(a.z - b.z) <= eps;
}

// The same piece: shape and colours exactly, corners up to rounding residues.
bool samePiece(const Piece& a, const Piece& b, double eps = Eps)
{
    if (a.shape != b.shape || a.colours != b.colours)
        return false;
    for (int n = 1; n <= 8; ++n)
        if (!near(a.corners[n], b.corners[n], eps))
            return false;
    return true;
}

// Names the first slot where two arrays differ, or "" when none does.
std::string firstDifference(const Slots& a, const Slots& b, double eps = Eps)
{
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
            for (int k = 1; k <= 3; ++k)
                if (!samePiece(a[i][j][k], b[i][j][k], eps))
                    return std::to_string(i) + "," + std::to_string(j) + "," + std::to_string(k);
    return "";
}

// Where a slot's piece has its middle: two units per slot, centred on 0.
Point3 slotCentre(int i, int j, int k) { return {2.0 * (j - 2), 2.0 * (i - 2), 2.0 * (k - 2)}; }

// The colour a face of the solved puzzle shows, from where it lies: the six
// sides and the four cut faces outside, black inside.
base::TColor outsideColour(const Point3& m)
{
    const auto is = [](double v, double w) { return std::abs(v - w) < Eps; };
    if (is(m.y, 3))
        return Red;
    if (is(m.y, -3))
        return Orange;
    if (is(std::abs(m.x) + std::abs(m.z), 4))
        return m.z < 0 ? (m.x < 0 ? Yellow : Blue) : (m.x < 0 ? Green : LightGrey);
    if (is(m.z, -3))
        return Yellow;
    if (is(m.z, 3))
        return LightGrey;
    if (is(m.x, 3))
        return Blue;
    if (is(m.x, -3))
        return Green;
    return Black;
}

} // namespace

// ---------------------------------------------------------------------------
// The solved puzzle

TEST(Walze, SolvedPiecesFillTheCubeTwoUnitsEach)
{
    Walze w;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
            for (int k = 1; k <= 3; ++k) {
                const Piece& p = w.resting[i][j][k];
                EXPECT_TRUE(near(mean(p), slotCentre(i, j, k))) << i << j << k;
                // Corner 1 at the low corner, corner 7 at the high one.
                EXPECT_TRUE(near(p.corners[1], {2.0 * j - 5, 2.0 * i - 5, 2.0 * k - 5})) << i << j << k;
                EXPECT_TRUE(near(p.corners[7], {2.0 * j - 3, 2.0 * i - 3, 2.0 * k - 3})) << i << j << k;
            }
}

TEST(Walze, TheFourVerticalColumnsAreHalfCubes)
{
    Walze w;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
            for (int k = 1; k <= 3; ++k) {
                int expected = FullCube;
                if (j == 1 && k == 3)
                    expected = HalfLeftBack;
                if (j == 1 && k == 1)
                    expected = HalfLeftFront;
                if (j == 3 && k == 3)
                    expected = HalfRightBack;
                if (j == 3 && k == 1)
                    expected = HalfRightFront;
                EXPECT_EQ(w.resting[i][j][k].shape, expected) << i << j << k;
                EXPECT_EQ(FaceCount(w.resting[i][j][k]), expected == FullCube ? 6 : 5);
            }
}

TEST(Walze, EverySolvedFaceShowsTheColourOfWhereItLies)
{
    // Outside faces carry their side's colour (the cut faces theirs), inside
    // faces are black; only the triangles of the half cubes keep their red
    // top and orange bottom in every layer.
    Walze w;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
            for (int k = 1; k <= 3; ++k) {
                const Piece& p = w.resting[i][j][k];
                for (int f = 1; f <= FaceCount(p); ++f) {
                    const PieceFace face = FaceOf(p, f);
                    const Point3 m = faceMean(p, face);
                    base::TColor expected = outsideColour(m);
                    if (face.count() == 3)
                        expected = m.y > mean(p).y ? Red : Orange;
                    EXPECT_EQ(face.colour, expected) << i << j << k << " face " << f;
                }
            }
}

TEST(Walze, HalfCubesLieTowardsTheAxisWithTheirCutOutside)
{
    // Every corner of a half cube's faces lies on the side of its cut plane
    // towards the vertical axis of the puzzle.
    Walze w;
    for (int i = 1; i <= 3; ++i)
        for (int j : {1, 3})
            for (int k : {1, 3}) {
                const Piece& p = w.resting[i][j][k];
                for (int f = 1; f <= 5; ++f) {
                    const PieceFace face = FaceOf(p, f);
                    for (int c = 0; c < face.count(); ++c) {
                        const Point3& q = p.corners[face.corners[c]];
                        EXPECT_LE(std::abs(q.x) + std::abs(q.z), 4 + Eps) << i << j << k << " face " << f;
                    }
                }
            }
}

// ---------------------------------------------------------------------------
// Quarter turns

TEST(Walze, FourQuarterTurnsOfTheSameLayerGiveBackSlotsAndCorners)
{
    for (const NamedTurn& t : AllTurns) {
        Walze w;
        w.scramble(); // from a mixed state, so every piece is somewhere else
        const Slots before = w.resting;
        for (int n = 0; n < 4; ++n)
            w.complete(t.turn);
        EXPECT_EQ(firstDifference(w.resting, before), "") << t.name;
        // Exact only up to rounding residues of the cosines.
        w.complete(t.turn);
        EXPECT_NE(firstDifference(w.resting, before), "") << t.name;
    }
}

TEST(Walze, EveryPieceLiesInTheSlotItsCornersWereTurnedTo)
{
    // The slot permutation follows the rotation: after any turn the middle of
    // each piece is the middle of its slot.
    Walze w;
    for (const Turn& t : ScrambleTurns()) {
        w.complete(t);
        for (const NamedTurn& probe : AllTurns) {
            Walze v = w;
            v.complete(probe.turn);
            for (int i = 1; i <= 3; ++i)
                for (int j = 1; j <= 3; ++j)
                    for (int k = 1; k <= 3; ++k)
                        ASSERT_TRUE(near(mean(v.resting[i][j][k]), slotCentre(i, j, k)))
                            << probe.name << " at " << i << j << k;
        }
    }
}

TEST(Walze, AFrontSlabTurnCarriesTheMiddleRightHalfCubeToTheTop)
{
    Walze w;
    const Piece middleRight = w.resting[2][3][1];
    const Piece topMiddle = w.resting[3][2][1];
    w.complete(Vorn);

    // The half cube from (2, 3, 1) stands in the top middle slot, its cut face
    // on the upper front edge: from the front face (z = -3) at y = 1 up to
    // the top (y = 3) at z = -1.
    const Piece& up = w.resting[3][2][1];
    ASSERT_EQ(up.shape, HalfRightFront);
    EXPECT_EQ(up.colours, middleRight.colours);
    const PieceFace cut = FaceOf(up, 3);
    EXPECT_EQ(cut.colour, Blue);
    for (int c = 0; c < 4; ++c) {
        const Point3& q = up.corners[cut.corners[c]];
        EXPECT_NEAR(std::abs(q.x), 1, Eps);
        const bool lower = std::abs(q.y - 1) < Eps && std::abs(q.z + 3) < Eps;
        const bool upper = std::abs(q.y - 3) < Eps && std::abs(q.z + 1) < Eps;
        EXPECT_TRUE(lower || upper) << q.x << " " << q.y << " " << q.z;
    }

    // The full cube from (3, 2, 1) stands in (2, 1, 1), a full cube in the
    // left front column: its corners reach the cut-off edge (-3, -3).
    const Piece& left = w.resting[2][1][1];
    ASSERT_EQ(left.shape, FullCube);
    EXPECT_EQ(left.colours, topMiddle.colours);
    int sticking = 0;
    for (int n = 1; n <= 8; ++n)
        sticking += std::abs(left.corners[n].x + 3) < Eps && std::abs(left.corners[n].z + 3) < Eps;
    EXPECT_EQ(sticking, 2);
    // Its red top now faces left, its yellow front still to the front.
    for (int n : FaceOf(left, 2).corners)
        EXPECT_NEAR(left.corners[n].x, -3, Eps);
    for (int n : FaceOf(left, 1).corners)
        EXPECT_NEAR(left.corners[n].z, -3, Eps);
}

TEST(Walze, TheMiddlePieceNeverLeavesItsSlot)
{
    for (const NamedTurn& t : AllTurns) {
        Walze w;
        const Piece centre = w.resting[2][2][2];
        w.complete(t.turn);
        const Piece& now = w.resting[2][2][2];
        EXPECT_TRUE(near(mean(now), {0, 0, 0})) << t.name;
        EXPECT_EQ(now.colours, centre.colours) << t.name;
        EXPECT_EQ(now.shape, FullCube) << t.name;
        // Only its corners turn, and only with a layer through the middle.
        const bool turned = t.turn.whole() || t.turn.layer == 2;
        EXPECT_EQ(!near(now.corners[1], centre.corners[1]), turned) << t.name;
    }
}

TEST(Walze, WholePuzzleTurnsComeBackAfterFourAndWaagerechtThriceTurnsTheOtherWay)
{
    for (const Turn whole : {Waagerecht, Senkrecht}) {
        Walze w;
        w.scramble();
        const Slots start = w.resting;
        for (int n = 0; n < 4; ++n)
            w.complete(whole);
        EXPECT_EQ(firstDifference(w.resting, start), "");
    }

    // Three "waagerecht" against one quarter turn of the three horizontal
    // layers by +pi/2, whose pieces go from (j, k) to (4 - k, j).
    Walze w;
    w.scramble();
    Slots expected{};
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
            for (int k = 1; k <= 3; ++k) {
                Piece p = w.resting[i][j][k];
                for (int n = 1; n <= 8; ++n)
                    Rotate(p.corners[n], Axis::BottomTop, std::numbers::pi / 2);
                expected[i][4 - k][j] = p;
            }
    for (int n = 0; n < 3; ++n)
        w.complete(Waagerecht);
    EXPECT_EQ(firstDifference(w.resting, expected), "");
}

TEST(Walze, QuarterTurnAnglesAndDirections)
{
    EXPECT_DOUBLE_EQ(QuarterAngle(Axis::FrontBack), std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(QuarterAngle(Axis::LeftRight), -std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(QuarterAngle(Axis::BottomTop), -std::numbers::pi / 2);
    struct Case {
        Axis axis;
        Point3 from, to;
    } cases[] = {
        {Axis::FrontBack, {1, 0, 0}, {0, 1, 0}},   // anticlockwise seen from the front
        {Axis::LeftRight, {0, 1, 0}, {0, 0, -1}},  // the top rolls towards the viewer
        {Axis::BottomTop, {0, 0, -1}, {-1, 0, 0}}, // the front goes to the left
    };
    for (const Case& c : cases) {
        Point3 p = c.from;
        Rotate(p, c.axis, QuarterAngle(c.axis));
        EXPECT_TRUE(near(p, c.to, 1e-15)) << p.x << " " << p.y << " " << p.z;
    }
}

// ---------------------------------------------------------------------------
// Frames of a turn

TEST(Walze, AFrameTurnsOnlyTheNamedLayersOfTheWorkingArray)
{
    Walze w;
    w.scramble();
    const Slots resting = w.resting;
    w.turnBy(Rechts, -0.8);
    EXPECT_EQ(firstDifference(w.resting, resting, 0), "");
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
            for (int k = 1; k <= 3; ++k) {
                Piece p = resting[i][j][k];
                if (j == 3)
                    for (int n = 1; n <= 8; ++n)
                        Rotate(p.corners[n], Axis::LeftRight, -0.8);
                EXPECT_TRUE(samePiece(w.working[i][j][k], p, 0)) << i << j << k;
            }

    // The whole puzzle turns all three layers.
    w.turnBy(Senkrecht, -0.8);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
            for (int k = 1; k <= 3; ++k)
                EXPECT_FALSE(samePiece(w.working[i][j][k], resting[i][j][k])) << i << j << k;
}

TEST(Walze, TheLastFrameAngleFallsShortOfTheQuarterTurn)
{
    // A frame at the quarter angle would show what the completed turn shows
    // before its pieces move; the frames stop 0.04 short of it.
    Walze w;
    w.turnBy(Vorn, QuarterAngle(Axis::FrontBack));
    w.rotateQuarter(Axis::FrontBack, 1);
    EXPECT_EQ(firstDifference(w.working, w.resting, 0), "");
}

// ---------------------------------------------------------------------------
// The scramble and the view

TEST(Walze, TheScrambleIsFifteenFixedTurns)
{
    const std::vector<Turn> expected = {Vorn,       MitteLinksRechts, MitteLinksRechts, MitteLinksRechts, Oben,
                                        Waagerecht, Waagerecht,       Waagerecht,       Rechts,           Hinten,
                                        Hinten,     Hinten,           Senkrecht,        Senkrecht,        Senkrecht};
    EXPECT_EQ(ScrambleTurns(), expected);
    Walze a, b;
    a.scramble();
    b.scramble();
    EXPECT_EQ(firstDifference(a.resting, b.resting, 0), "");
    Walze solved;
    EXPECT_NE(firstDifference(a.resting, solved.resting), "");
}

TEST(Walze, TheViewLooksFromAboveRightAndFillsCentresAndFaceCentres)
{
    Walze w;
    w.showResting();
    // The resting array is left as it is.
    EXPECT_TRUE(near(w.resting[3][3][1].corners[1], {1, 1, -3}));
    // The top front edge comes nearer than the bottom front edge, the right
    // front edge nearer than the left one.
    const Piece& topFront = w.display[3][2][1];
    const Piece& bottomFront = w.display[1][2][1];
    EXPECT_LT(topFront.centre.z, bottomFront.centre.z);
    EXPECT_LT(w.display[2][3][1].centre.z, w.display[2][1][1].centre.z);
    // The back bottom left piece is the farthest of all.
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
            for (int k = 1; k <= 3; ++k)
                EXPECT_LE(w.display[i][j][k].centre.z, w.display[1][1][3].centre.z);
    // Centres and face centres are the means of the turned corners.
    const Piece& p = w.display[3][2][1];
    EXPECT_TRUE(near(p.centre, mean(p)));
    EXPECT_TRUE(near(p.faceCentres[2], faceMean(p, FaceOf(p, 2))));
    // A view rotation keeps distances: the piece is still two units wide.
    const Point3 a = p.corners[1], b = p.corners[4];
    EXPECT_NEAR(std::hypot(a.x - b.x, a.y - b.y, a.z - b.z), 2, Eps);
    Point3 q{1, 0, 0};
    Walze::ViewPoint(q);
    const double t1 = -0.1239183768915974, t2 = -20 * std::numbers::pi / 180;
    // (x, y) first, then (y, z), then (x, z).
    const double x1 = std::cos(t1), y1 = std::sin(t1);
    const double y2 = std::cos(t2) * y1, z2 = std::sin(t2) * y1;
    EXPECT_NEAR(q.x, std::cos(t2) * x1 - std::sin(t2) * z2, 1e-15);
    EXPECT_NEAR(q.y, y2, 1e-15);
    EXPECT_NEAR(q.z, std::sin(t2) * x1 + std::cos(t2) * z2, 1e-15);
}

// ---------------------------------------------------------------------------
// The solved test, with a picture read through a stand-in reader.

TEST(Walze, SolvedOnlyWhenEveryProbeShowsItsColourReadInOrderUpToTheFirstMiss)
{
    struct Case {
        const char* what;
        int wrong;        // the probe that shows another colour (-1: none)
        base::TColor shown; // what it shows
        bool scrambling;
        DoorStatus expected;
        size_t reads; // probe points read
    } cases[] = {
        {"all eight match", -1, 0, false, DoorStatus::Won, 8},
        {"the first is an outline", 0, base::clMaroon, false, DoorStatus::Playing, 1},
        {"the fourth shows the back", 3, LightGrey, false, DoorStatus::Playing, 4},
        {"the blue one shows yellow", 6, Yellow, false, DoorStatus::Playing, 7},
        {"the last is background", 7, base::clWhite, false, DoorStatus::Playing, 8},
        {"all match while scrambling", -1, 0, true, DoorStatus::Playing, 0},
    };
    for (const Case& c : cases) {
        Walze w;
        w.scrambling = c.scrambling;
        std::vector<std::pair<int, int>> read;
        const PixelReader pixel = [&](int x, int y) {
            read.push_back({x, y});
            for (size_t n = 0; n < WalzeProbes.size(); ++n)
                if (WalzeProbes[n].x == x && WalzeProbes[n].y == y)
                    return int(n) == c.wrong ? c.shown : WalzeProbes[n].colour;
            return base::clWhite; // everywhere else: not looked at
        };
        EXPECT_EQ(w.status(pixel), c.expected) << c.what;
        ASSERT_EQ(read.size(), c.reads) << c.what;
        for (size_t n = 0; n < read.size(); ++n)
            EXPECT_EQ(read[n], std::make_pair(WalzeProbes[n].x, WalzeProbes[n].y)) << c.what;
    }
}
