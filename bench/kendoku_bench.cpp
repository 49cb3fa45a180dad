/*
 * Times making a new Kendoku puzzle from its level table, drawing a half-filled grid, and opening
 * the dialog.
 */
#include "doors/logic/kendoku_form.h"
#include "ui/pictures.h"
#include "base/random.h"

#include "door_bench.h"

#include <benchmark/benchmark.h>

static void BM_KendokuNewPuzzle(benchmark::State& state)
{
    // The table is read once outside the loop, so only newPuzzle is timed; the single seed makes
    // successive puzzles repeat across runs.
    const doors::LevelText table("Kendoku", ui::LoadLines("kendoku"));
    doors::Kendoku k;
    ui::SetRandSeed(1);
    for (auto _ : state) {
        k.newPuzzle(table);
        benchmark::DoNotOptimize(k.cageCount);
    }
}
BENCHMARK(BM_KendokuNewPuzzle)->Unit(benchmark::kMicrosecond);

static void BM_KendokuPaint(benchmark::State& state)
{
    ui::SetRandSeed(1);
    doors::TfrmKendoku f(nullptr);
    f.Button2Click();
    // A half-filled grid: digits, labels and borders all drawn.
    for (int c = 1; c <= 6; ++c)
        for (int r = 1; r <= 3; ++r)
            f.game().entry[c][r] = f.game().solution[c][r];
    // Columns 1 to 6 of rows 1 to 3 hold solution digits while painting.
    for (auto _ : state)
        f.PBoxPaint();
}
BENCHMARK(BM_KendokuPaint)->Unit(benchmark::kMicrosecond);

DOOR_OPEN_BENCHMARK(doors::TfrmKendoku, "BM_KendokuOpenAndFirstPaint");
