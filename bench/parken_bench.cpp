#include "doors/sliding/parken_form.h"

#include "door_bench.h"

#include <benchmark/benchmark.h>

// One drawing of the car park: cells, vehicles, the exit sign to the front.
static void BM_ParkenPaint(benchmark::State& state)
{
    doors::TfrmParken f(nullptr);
    f.show();
    for (auto _ : state)
        f.IPaint();
}
BENCHMARK(BM_ParkenPaint)->Unit(benchmark::kMicrosecond);

// One step of a drag: the dark grey car goes one cell right and back, each
// step drawn on the paint box.
static void BM_ParkenDragStep(benchmark::State& state)
{
    doors::TfrmParken f(nullptr);
    f.show();
    const doors::Tvehicle& v = f.game().current.vehicle(3);
    const ui::TRect r = f.geometry().rect(v);
    f.PB1MD(ui::mbLeft, 0, r.Left + 10, r.Top + 10);
    const ui::TPoint centre = f.geometry().centre(v);
    const int y = centre.Y, x1 = centre.X, x2 = x1 + 80;
    for (auto _ : state) {
        f.PB1MM(ui::ssLeft, x2, y);
        f.PB1MM(ui::ssLeft, x1, y);
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_ParkenDragStep)->Unit(benchmark::kMicrosecond);

DOOR_OPEN_BENCHMARK(doors::TfrmParken, "BM_ParkenOpenAndFirstPaint");
