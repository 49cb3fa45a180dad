/*
 * Times redrawing the sliding picture, one drag frame, and opening its dialog, each with the seed
 * set to 1.
 */
#include "doors/sliding/schiebebild_form.h"
#include "base/random.h"

#include "door_bench.h"

#include <benchmark/benchmark.h>

static void BM_SchiebebildPaint(benchmark::State& state)
{
    ui::SetRandSeed(1);
    doors::TfrmSchiebebild f(nullptr);
    f.ListBox1Click();
    for (auto _ : state)
        f.puzzledarstellen();
}
BENCHMARK(BM_SchiebebildPaint)->Unit(benchmark::kMicrosecond);

// One frame of a drag: the piece follows the pointer over the others.
static void BM_SchiebebildDragFrame(benchmark::State& state)
{
    ui::SetRandSeed(1);
    doors::TfrmSchiebebild f(nullptr);
    f.ListBox1Click();
    // The press at 300,200 happens once before timing.
    f.PaintBox1MouseDown(ui::mbLeft, 0, 300, 200);
    int x = 300;
    for (auto _ : state) {
        // x alternates between 300 and 340 at y 220, so each frame moves the held piece 40 pixels
        // back or forth.
        x = x == 300 ? 340 : 300;
        f.PaintBox1MouseMove(0, x, 220);
    }
}
BENCHMARK(BM_SchiebebildDragFrame)->Unit(benchmark::kMicrosecond);

DOOR_OPEN_BENCHMARK(doors::TfrmSchiebebild, "BM_SchiebebildOpenAndFirstPaint");
