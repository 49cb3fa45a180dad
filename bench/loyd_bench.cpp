/*
 * Times drawing the Loyd board, making a new game and opening the dialog, each with a seed fixed
 * once.
 */
#include "doors/sliding/loyd_form.h"
#include "base/random.h"

#include "door_bench.h"

#include <benchmark/benchmark.h>

static void BM_LoydPaint(benchmark::State& state)
{
    ui::SetRandSeed(1);
    doors::TfrmLoyd f(nullptr);
    for (auto _ : state)
        f.PBox1Paint();
}
BENCHMARK(BM_LoydPaint)->Unit(benchmark::kMicrosecond);

static void BM_LoydNewGame(benchmark::State& state)
{
    doors::Loyd g;
    ui::SetRandSeed(1);
    for (auto _ : state) {
        g.newGame();
        // Keeps the board newGame fills from being optimised away.
        benchmark::DoNotOptimize(g.board);
    }
}
BENCHMARK(BM_LoydNewGame)->Unit(benchmark::kMicrosecond);

DOOR_OPEN_BENCHMARK(doors::TfrmLoyd, "BM_LoydOpenAndFirstPaint");
