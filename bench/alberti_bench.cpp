#include "doors/riddles/alberti_form.h"

#include "door_bench.h"

#include <benchmark/benchmark.h>

// One drawing of the disc: three rings, the hub, 48 dividing lines and 48
// rotated letters.
static void BM_AlbertiPaint(benchmark::State& state)
{
    doors::TfrmAlberti f(nullptr);
    for (auto _ : state)
        f.Pbox1Paint();
}
BENCHMARK(BM_AlbertiPaint)->Unit(benchmark::kMicrosecond);

// One step of a drag: the outer ring held, the mouse moved, the disc drawn.
static void BM_AlbertiDragStep(benchmark::State& state)
{
    doors::TfrmAlberti f(nullptr);
    f.Pbox1Paint();
    const doors::AlbertiGeometry g = f.geometry();
    // Just inside the rim, between two letters and off the dividing lines.
    f.Pbox1MouseDown(ui::mbLeft, 0, g.cx + 154, g.cy + 20);
    if (f.disc().drag != doors::AlbertiDisc::Outer)
        state.SkipWithError("the press took no hold of the outer ring");
    int step = 0;
    for (auto _ : state) {
        const int dy = (++step % 2) ? 23 : 20;
        f.Pbox1MouseMove(ui::ssLeft, g.cx + 154, g.cy + dy);
    }
}
BENCHMARK(BM_AlbertiDragStep)->Unit(benchmark::kMicrosecond);

DOOR_OPEN_BENCHMARK(doors::TfrmAlberti, "BM_AlbertiOpenAndFirstPaint");
