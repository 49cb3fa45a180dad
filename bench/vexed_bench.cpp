#include "doors/sliding/vexed_form.h"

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

static void BM_VexedOpenAndFirstPaint(benchmark::State& state)
{
    for (auto _ : state) {
        doors::TfrmVexed f(nullptr);
        f.show();
        f.hide();
    }
}
BENCHMARK(BM_VexedOpenAndFirstPaint)->Unit(benchmark::kMillisecond);
