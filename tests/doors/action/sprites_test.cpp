// The numbers of the sprite scene: the cyclic table of random fractions and
// the integers and reals drawn from it, and the motion of a sprite (a step,
// a planned flight, the step counter).
#include "doors/action/sprites.h"
#include "ui/random.h"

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
    ui::SetRandSeed(77);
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
    ui::SetRandSeed(5);
    RandomTable t;
    t.Fill();
    ui::SetRandSeed(5);
    for (int i = 0; i < 10; ++i)
        EXPECT_FLOAT_EQ(t.Next(), float(ui::Random())) << i;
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
        ui::SetRandSeed((0xFFFFFFFFu - 1u) * inv);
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
