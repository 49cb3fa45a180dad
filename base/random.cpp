/*
 * Holds the generator's one 32-bit seed. Every draw advances it first, and Randomize or
 * SetRandSeed replace it.
 */
#include "base/random.h"

#include <chrono>

namespace base {

namespace {
uint32_t g_seed = 0;

uint32_t next()
{
    g_seed = g_seed * 134775813u + 1u;
    return g_seed;
}
} // namespace

int32_t Random(int32_t n)
{
    const uint32_t s = next();
    if (n <= 0)
        return 0;
    // Takes the top 32 bits of n * s: n = 6 and s = 2^31 give 3.
    return int32_t((uint64_t(uint32_t(n)) * s) >> 32);
}

double Random()
{
    return double(next()) / 4294967296.0;
}

void Randomize()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    g_seed = uint32_t(uint64_t(ticks));
}

uint32_t RandSeed() { return g_seed; }
void SetRandSeed(uint32_t seed) { g_seed = seed; }

} // namespace base
