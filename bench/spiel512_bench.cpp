#include "doors/sliding/spiel512_form.h"
#include "ui/application.h"
#include "base/random.h"

#include "door_bench.h"

#include <benchmark/benchmark.h>
#include <cstring>

// A board in the middle of a game: pushing left merges in three rows.
static void midGame(doors::Spiel512& g)
{
    const int rows[4][4] = {{2, 2, 8, 0}, {16, 16, 4, 2}, {64, 32, 32, 0}, {128, 8, 4, 4}};
    g.clear();
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c)
            g.board[c][r] = rows[r - 1][c - 1];
}

// One move: merge and slide, the first paint, pending events, the new tile,
// the second paint and the score.
static void BM_512Move(benchmark::State& state)
{
    ui::MessageRecorder quiet;
    doors::Tfrm2048 f(nullptr);
    for (auto _ : state) {
        midGame(f.game());
        ui::SetRandSeed(1);
        f.links1Click();
    }
    benchmark::DoNotOptimize(f.game().score());
}
BENCHMARK(BM_512Move)->Unit(benchmark::kMicrosecond);

static void BM_512Paint(benchmark::State& state)
{
    ui::MessageRecorder quiet;
    doors::Tfrm2048 f(nullptr);
    midGame(f.game());
    for (auto _ : state)
        f.PaintBox1Paint();
}
BENCHMARK(BM_512Paint)->Unit(benchmark::kMicrosecond);

DOOR_OPEN_BENCHMARK(doors::Tfrm2048, "BM_512OpenAndFirstPaint");
