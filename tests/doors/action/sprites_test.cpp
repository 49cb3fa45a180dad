// The numbers of the sprite scene: the cyclic table of random fractions and
// the integers and reals drawn from it, the motion of a sprite (a step, a
// planned flight, the step counter), and a pool's depth list and hit test.
#include "doors/action/sprites.h"
#include "base/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

using namespace doors;

namespace {

std::array<float, RandomTable::Size> Ramp()
{
    std::array<float, RandomTable::Size> v{};
    for (int i = 0; i < RandomTable::Size; ++i)
        v[size_t(i)] = float(i) / RandomTable::Size;
    return v;
}

} // namespace

TEST(SpriteRandom, TheTableRepeatsAfter1024Draws)
{
    base::SetRandSeed(77);
    RandomTable t;
    t.Fill();
    std::vector<float> first;
    for (int i = 0; i < RandomTable::Size; ++i)
        first.push_back(t.Next());
    EXPECT_EQ(t.ReadIndex(), 0);
    for (int i = 0; i < RandomTable::Size; ++i)
        ASSERT_EQ(t.Next(), first[size_t(i)]) << i;
    // Not a constant table: the draws differ.
    EXPECT_NE(first[0], first[1]);
}

TEST(SpriteRandom, FilledFromTheProgramsGeneratorInOrder)
{
    base::SetRandSeed(5);
    RandomTable t;
    t.Fill();
    base::SetRandSeed(5);
    for (int i = 0; i < 10; ++i)
        EXPECT_FLOAT_EQ(t.Next(), float(base::Random())) << i;
}

TEST(SpriteRandom, AnEntryNeverReachesOne)
{
    // The generator's largest fraction, 1 - 2^-32, must not round up to
    // 1.0f in the table: the random integer would then be b + 1. The seed
    // before it is found through the multiplier's inverse.
    const uint32_t a = 134775813u;
    uint32_t inv = a;
    for (int i = 0; i < 5; ++i)
        inv *= 2u - a * inv;
    RandomTable t;
    auto fill = [&] {
        base::SetRandSeed((0xFFFFFFFFu - 1u) * inv);
        t.Fill();
    };
    fill();
    const float first = t.Next();
    EXPECT_LT(first, 1.0f);
    EXPECT_GT(first, 0.999f);
    fill();
    EXPECT_EQ(t.Integer(0, 9), 9);
    fill();
    EXPECT_EQ(t.Integer(-23, 0), 0);
}

TEST(SpriteRandom, IntegersAreUniformOverBothEndsAndSwapped)
{
    RandomTable t;
    t.Set(Ramp());
    std::vector<int> seen(10, 0);
    for (int i = 0; i < RandomTable::Size; ++i) {
        const int v = t.Integer(9, 0); // swapped ends
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 9);
        ++seen[size_t(v)];
    }
    for (int n : seen)
        EXPECT_NEAR(n, RandomTable::Size / 10, 1);
}

TEST(SpriteRandom, RealsSpanTheirInterval)
{
    RandomTable t;
    std::array<float, RandomTable::Size> v{};
    v[0] = 0.0f;
    v[1] = 0.5f;
    v[2] = 0.75f;
    t.Set(v);
    EXPECT_DOUBLE_EQ(t.Real(-0.3, 0.3), -0.3);
    EXPECT_DOUBLE_EQ(t.Real(0.5, -0.5), 0.0);
    EXPECT_DOUBLE_EQ(t.Real(0, 8), 6.0);
}

TEST(SpriteRandom, ATableNeverFilledFillsItselfOnFirstUse)
{
    RandomTable t;
    EXPECT_FALSE(t.Filled());
    t.Next();
    EXPECT_TRUE(t.Filled());
}

TEST(SpriteMotion, AStepAddsAccelerationAndFrictionThenMoves)
{
    SpriteMotion m;
    m.x = 10;
    m.y = 20;
    m.vx = 2;
    m.vy = -1;
    m.ax = 0.5;
    m.fx = 0.5;
    m.move();
    EXPECT_DOUBLE_EQ(m.pvx, 2);
    EXPECT_DOUBLE_EQ(m.vx, 1.5);
    EXPECT_DOUBLE_EQ(m.x, 11.5);
    EXPECT_DOUBLE_EQ(m.y, 19);
}

TEST(SpriteMotion, TheStepCounterReloadsBelowZero)
{
    SpriteMotion m;
    m.setSteps(-3);
    EXPECT_EQ(m.steps, 3);
    std::vector<int> seen;
    for (int i = 0; i < 6; ++i) {
        m.countStep();
        seen.push_back(m.steps);
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 1, 0, 3, 2, 1}));
    SpriteMotion idle; // no reload value: the counter stays
    idle.countStep();
    EXPECT_EQ(idle.steps, 0);
}

TEST(SpriteMotion, AFlightBrakesItsStartVelocityAndEndsNearTheTarget)
{
    // After n steps the piece is short of the target by its start velocity;
    // the door then puts it exactly home.
    for (int n : {1, 8, 30}) {
        SpriteMotion m;
        m.x = 100;
        m.y = 50;
        m.vx = 0.3;
        m.vy = -0.5;
        m.flyTo(400, 300, n);
        EXPECT_DOUBLE_EQ(m.ax, -0.6 / n);
        for (int i = 0; i < n; ++i)
            m.move();
        EXPECT_NEAR(m.x, 400 - 0.3, 1e-9) << n;
        EXPECT_NEAR(m.y, 300 + 0.5, 1e-9) << n;
    }
    SpriteMotion none;
    none.vx = 1;
    none.flyTo(50, 50, 0);
    EXPECT_DOUBLE_EQ(none.vx, 1);
    EXPECT_DOUBLE_EQ(none.ax, 0);
}

TEST(SpriteMotion, StopLeavesThePositionAndClearsTheMotion)
{
    SpriteMotion m;
    m.x = 5;
    m.vx = 3;
    m.ay = 1;
    m.fx = 0.2;
    m.stop();
    EXPECT_EQ(m.vx, 0);
    EXPECT_EQ(m.ay, 0);
    EXPECT_EQ(m.fx, 1);
    EXPECT_EQ(m.x, 5);
}

// ---------------------------------------------------------------------------
// Pools

TEST(SpritePool, EqualDepthsGoBelowAndRaiseGoesOnTop)
{
    TPool pool(4);
    for (int k = 1; k <= 4; ++k)
        pool.Put(k);
    // A new sprite at depth 0 goes before the others of depth 0.
    EXPECT_EQ(pool.Order(), (std::vector<int>{4, 3, 2, 1}));
    pool.SetDepth(1, 5);
    pool.SetDepth(2, 5);
    EXPECT_EQ(pool.Order(), (std::vector<int>{4, 3, 2, 1}));
    pool.SetDepth(4, 5); // before the first of depth 5
    EXPECT_EQ(pool.Order(), (std::vector<int>{3, 4, 2, 1}));
    pool.SetDepth(1, -1); // lower than all: first
    EXPECT_EQ(pool.Order(), (std::vector<int>{1, 3, 4, 2}));
    pool.SetDepth(3, 9); // greater than all: last
    EXPECT_EQ(pool.Order(), (std::vector<int>{1, 4, 2, 3}));
    pool.Raise(1, -100); // on top, whatever its depth
    EXPECT_EQ(pool.Order(), (std::vector<int>{4, 2, 3, 1}));
    EXPECT_EQ(pool.Sprite(1)->Depth, -100);
    // A sprite put again starts afresh at depth 0, once in the list.
    pool.SetUserValue(2, 1);
    pool.Put(2);
    EXPECT_EQ(pool.Order(), (std::vector<int>{2, 4, 3, 1}));
    EXPECT_EQ(pool.UserValue(2), 0);
    // Slots outside 0..count hold nothing and take nothing.
    pool.Put(5);
    pool.Put(-1);
    EXPECT_EQ(pool.Order().size(), 4u);
    EXPECT_EQ(pool.Sprite(5), nullptr);
}

TEST(SpritePool, HitTestWithToleranceByRectangleAndTopmostFirst)
{
    TPool pool(3);
    // A sprite with a picture of 10 x 10 at (x, y), moved there by a step.
    auto put = [&pool](int k, int x, int y) {
        pool.Put(k);
        pool.SetPicture(k, 10, 10);
        pool.SetPosition(k, x, y);
        pool.Step(k);
    };
    put(1, 20, 20);
    struct Case {
        int x, y, expected;
    } cases[] = {
        {20, 20, 1},  // the corner: the rectangle counts, not what is drawn there
        {17, 25, 1},  {16, 25, -1}, // left: x + t < px
        {33, 25, 1},  {34, 25, -1}, // right: px + t < x + width
        {25, 17, 1},  {25, 16, -1}, // top
        {25, 33, 1},  {25, 34, -1}, // bottom
    };
    for (const Case& c : cases)
        EXPECT_EQ(pool.HitTest({c.x, c.y}, -4), c.expected) << c.x << "," << c.y;
    EXPECT_EQ(pool.HitTest({33, 25}, 0), -1);

    // Two sprites over the same point: the one on top of the list wins.
    put(2, 25, 25);
    pool.SetDepth(1, 0);
    pool.SetDepth(2, 1);
    EXPECT_EQ(pool.HitTest({27, 27}, -4), 2);
    pool.Raise(1, 0);
    EXPECT_EQ(pool.HitTest({27, 27}, -4), 1);
    // A sprite without a picture is not hit, nor a hidden one.
    pool.RemovePicture(1);
    EXPECT_EQ(pool.HitTest({27, 27}, -4), 2);
    pool.Sprite(2)->Visible = false;
    EXPECT_EQ(pool.HitTest({27, 27}, -4), -1);
}

TEST(SpritePool, APictureGivesTheHalfSizeAndAStepTheDrawingPosition)
{
    TPool pool(1);
    pool.Put(1);
    pool.SetPicture(1, 97, 82);
    EXPECT_EQ(pool.HalfWidth(1), 48);
    EXPECT_EQ(pool.HalfHeight(1), 41);
    pool.SetPosition(1, -7, 12);
    pool.SetVelocity(1, 0.5, -0.75);
    EXPECT_EQ(pool.Sprite(1)->DrawX, 0) << "drawn where it was until it steps";
    pool.Step(1);
    // (-6.5, 11.25), truncated towards zero.
    EXPECT_EQ(pool.Position(1), (base::TPoint{-6, 11}));
    EXPECT_EQ(pool.Sprite(1)->DrawX, -6);
    EXPECT_EQ(pool.Sprite(1)->DrawY, 11);
    // An empty slot reads as nothing.
    EXPECT_EQ(pool.Position(0), (base::TPoint{}));
    EXPECT_EQ(pool.UserValue(0), 0);
    EXPECT_EQ(pool.StepCounter(0), 0);
}
