// The program's one random generator: a 32-bit linear congruential generator,
// seed := seed * 134775813 + 1. Every door draws from it in the order its
// rules give, so a fixed seed replays a game exactly.
#pragma once

#include <cstdint>

namespace base {

// A uniform integer 0..n-1 (0 when n <= 0; the draw is still taken).
int32_t Random(int32_t n);
// A fraction in [0, 1).
double Random();
// Seeds from the high-resolution clock.
void Randomize();

uint32_t RandSeed();
void SetRandSeed(uint32_t seed);

} // namespace base
