#include "doors/sliding/sokoban_form.h"

#include "door_bench.h"

#include <benchmark/benchmark.h>

static void BM_SokobanPaint(benchmark::State& state)
{
    doors::TfrmSokoban f(nullptr);
    for (auto _ : state)
        f.P1P();
}
BENCHMARK(BM_SokobanPaint)->Unit(benchmark::kMicrosecond);

// One arrow key: a step of the elf and the drawing that follows it.
static void BM_SokobanStep(benchmark::State& state)
{
    doors::TfrmSokoban f(nullptr);
    bool down = true;
    for (auto _ : state) {
        down ? f.x2Click() : f.x5Click();
        down = !down;
    }
}
BENCHMARK(BM_SokobanStep)->Unit(benchmark::kMicrosecond);

DOOR_OPEN_BENCHMARK(doors::TfrmSokoban, "BM_SokobanOpenAndFirstPaint");
