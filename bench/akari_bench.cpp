#include "doors/logic/akari_form.h"

#include "door_bench.h"

#include <benchmark/benchmark.h>

// A drawing with half the solution's lamps on the board: lit cells, lamp
// pictures, numbers and the frame all drawn.
static void BM_AkariPaint(benchmark::State& state)
{
    ui::SetRandSeed(1);
    doors::TfrmAkari f(nullptr);
    f.Button1Click();
    int placed = 0;
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 10; ++r)
            if (f.game().type[c][r] == doors::akari::SolutionLamp && placed++ % 2 == 0)
                f.game().click(c, r);
    for (auto _ : state)
        f.pb1Paint();
}
BENCHMARK(BM_AkariPaint)->Unit(benchmark::kMicrosecond);

// One click: a lamp put or removed, the board relit and drawn.
static void BM_AkariClick(benchmark::State& state)
{
    ui::SetRandSeed(1);
    doors::TfrmAkari f(nullptr);
    f.Button1Click();
    const doors::BoardGeometry g = f.geometry();
    int c = 1, r = 1;
    while (!f.game().white(c, r))
        ++r;
    for (auto _ : state)
        f.pb1MouseDown(ui::mbLeft, 0, g.left(c) + 25, g.top(r) + 25);
}
BENCHMARK(BM_AkariClick)->Unit(benchmark::kMicrosecond);

DOOR_OPEN_BENCHMARK(doors::TfrmAkari, "BM_AkariOpenAndFirstPaint");
