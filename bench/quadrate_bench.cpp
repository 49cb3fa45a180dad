#include "doors/logic/quadrate_form.h"

#include "door_bench.h"

#include <benchmark/benchmark.h>

// "Zurücksetzen": the sheet decoded and the 24 tile pictures cut from it.
static void BM_QuadrateReset(benchmark::State& state)
{
    doors::TfrmQuadrate f(nullptr);
    for (auto _ : state)
        f.FormShow();
}
BENCHMARK(BM_QuadrateReset)->Unit(benchmark::kMicrosecond);

// A right click: a quarter turn of a tile's picture.
static void BM_QuadrateTurn(benchmark::State& state)
{
    doors::TfrmQuadrate f(nullptr);
    f.FormShow();
    for (auto _ : state)
        f.I1D(f.I[7], ui::mbRight, 0, 20, 20);
}
BENCHMARK(BM_QuadrateTurn)->Unit(benchmark::kMicrosecond);

// One paint of the whole window: the frame, the labels and 24 tiles.
static void BM_QuadratePaint(benchmark::State& state)
{
    doors::TfrmQuadrate f(nullptr);
    f.FormShow();
    for (auto _ : state)
        benchmark::DoNotOptimize(f.grab());
}
BENCHMARK(BM_QuadratePaint)->Unit(benchmark::kMicrosecond);

// One frame of a drag: the tile follows the pointer and is drawn there.
static void BM_QuadrateDragFrame(benchmark::State& state)
{
    doors::TfrmQuadrate f(nullptr);
    f.FormShow();
    f.I1D(f.I[7], ui::mbLeft, 0, 38, 38);
    int dx = 1;
    for (auto _ : state) {
        dx = -dx;
        f.I1M(f.I[7], 0, 38 + dx, 38);
        benchmark::DoNotOptimize(f.I[7]->grab());
    }
}
BENCHMARK(BM_QuadrateDragFrame)->Unit(benchmark::kMicrosecond);

DOOR_OPEN_BENCHMARK(doors::TfrmQuadrate, "BM_QuadrateOpenAndFirstPaint");
