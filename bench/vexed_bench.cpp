#include "doors/sliding/vexed_form.h"

#include "door_bench.h"

#include <benchmark/benchmark.h>

// One drawing of the board: the frame of every falling step.
static void BM_VexedPaint(benchmark::State& state)
{
    doors::TfrmVexed f(nullptr);
    f.D2Click();
    for (auto _ : state)
        f.Pbox1Paint();
}
BENCHMARK(BM_VexedPaint)->Unit(benchmark::kMicrosecond);

DOOR_OPEN_BENCHMARK(doors::TfrmVexed, "BM_VexedOpenAndFirstPaint");
