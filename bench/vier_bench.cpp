#include "doors/action/vier_form.h"
#include "ui/clock.h"

#include "door_bench.h"

#include <benchmark/benchmark.h>

// One drawing of the maze: the frame of every cell of a roll.
static void BM_VierPaint(benchmark::State& state)
{
    doors::TfrmVier f(nullptr);
    for (auto _ : state)
        f.pb1Paint();
}
BENCHMARK(BM_VierPaint)->Unit(benchmark::kMicrosecond);

// Two tilts and a reset, the pauses skipped: from the start left one cell
// to the edge, then right back against the wall; each cell is one frame.
static void BM_VierTiltFrames(benchmark::State& state)
{
    ui::FakeClock clock;
    doors::TfrmVier f(nullptr);
    for (auto _ : state) {
        f.b2click();
        f.l2Click();
        f.r1Click();
    }
}
BENCHMARK(BM_VierTiltFrames)->Unit(benchmark::kMicrosecond);

DOOR_OPEN_BENCHMARK(doors::TfrmVier, "BM_VierOpenAndFirstPaint");
