/*
 * Pins down base's generator: a fixed linear congruential sequence from a set seed, Random() as
 * the new seed over 2^32, Random(n) in 0 to n - 1 with both ends reached, a draw taken even for n
 * = 1, and Randomize moving the seed.
 */
#include "base/random.h"

#include <gtest/gtest.h>

using namespace base;

TEST(Random, FollowsTheLinearCongruentialSequence)
{
    SetRandSeed(0);
    const int expected[] = {0, 3, 86, 20, 27, 67};
    for (int e : expected)
        EXPECT_EQ(Random(100), e);
    EXPECT_EQ(RandSeed(), 2884733762u);
}

TEST(Random, FractionIsTheSeedOverTwoToThe32)
{
    SetRandSeed(12345);
    // 1655067934 is the seed after one step from 12345; the fraction is taken from the stepped
    // seed.
    EXPECT_DOUBLE_EQ(Random(), 1655067934 / 4294967296.0);
    EXPECT_EQ(Random(6), 1);
    EXPECT_EQ(Random(6), 0);
}

TEST(Random, StaysInRangeAndReachesBothEnds)
{
    SetRandSeed(7);
    for (int n : {1, 2, 6, 24, 1000}) {
        bool low = false, high = false;
        for (int i = 0; i < 20000; ++i) {
            const int v = Random(n);
            ASSERT_GE(v, 0);
            ASSERT_LT(v, n);
            low |= v == 0;
            high |= v == n - 1;
        }
        EXPECT_TRUE(low && high) << n;
    }
}

TEST(Random, RangeOneStillTakesADraw)
{
    SetRandSeed(0);
    EXPECT_EQ(Random(1), 0);
    // One step from seed 0 gives 1, so the step adds 1 after its multiply.
    EXPECT_EQ(RandSeed(), 1u);
}

TEST(Random, RandomizeChangesTheSeed)
{
    SetRandSeed(0);
    Randomize();
    const uint32_t a = RandSeed();
    Randomize();
    EXPECT_NE(a, 0u);
    EXPECT_NE(RandSeed(), a);
}
