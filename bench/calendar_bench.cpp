/*
 * Times three parts of the calendar: building its whole window, screen-blending two 140-pixel
 * pictures, and drawing one door tile into a picture of the calendar's size. The seed is set once
 * before the first loop, so every run sees the same random sequence.
 */
#include "app/advent_main.h"
#include "app/tiles.h"
#include "base/random.h"

#include <benchmark/benchmark.h>

// The whole calendar window: star strip, 24 tiles, 24 buttons.
static void BM_CalendarFormCreate(benchmark::State& state)
{
    ui::SetRandSeed(1);
    for (auto _ : state) {
        app::TfrmAdventMain frm;
        benchmark::DoNotOptimize(frm.imgKalender->Picture.Image().constBits());
    }
}
BENCHMARK(BM_CalendarFormCreate)->Unit(benchmark::kMillisecond);

// The source is filled with one colour once; each iteration blends it into the same destination
// again.
static void BM_ScreenBlend140(benchmark::State& state)
{
    ui::TBitmap dst(140, 140, ui::pf24bit), src(140, 140, ui::pf24bit);
    src.Canvas.Brush.Color = ui::RGB(90, 140, 200);
    src.Canvas.FillRect(ui::Rect(0, 0, 140, 140));
    for (auto _ : state) {
        app::ScreenBlend(dst, src);
        benchmark::DoNotOptimize(dst.ScanLine(0));
    }
}
BENCHMARK(BM_ScreenBlend140)->Unit(benchmark::kMicrosecond);

static void BM_DrawDoorTile(benchmark::State& state)
{
    ui::TBitmap calendar(922, 651, ui::pf24bit);
    app::TileWork work(calendar);
    // The star strip is loaded and turned 24-bit before the loop, so only the tile drawing is
    // timed.
    work.strip.LoadFromResourceName("STERNE");
    work.strip.SetPixelFormat(ui::pf24bit);
    int i = 0;
    for (auto _ : state) {
        // Both arguments are i % 24, so the iterations cycle through all 24 tiles and wrap after
        // 23.
        app::DrawDoorTile(work, i % 24, i % 24);
        ++i;
    }
}
BENCHMARK(BM_DrawDoorTile)->Unit(benchmark::kMicrosecond);
