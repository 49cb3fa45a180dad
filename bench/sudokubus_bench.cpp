#include "doors/logic/sudokubus_form.h"

#include "door_bench.h"

#include <benchmark/benchmark.h>

// The lattice drawn and the 27 fields placed over its balls.
static void BM_SudokubusPaint(benchmark::State& state)
{
    ui::SetRandSeed(1);
    doors::TfrmSudokubus f(nullptr);
    f.show();
    for (auto _ : state)
        f.PB1Paint();
    f.hide();
}
BENCHMARK(BM_SudokubusPaint)->Unit(benchmark::kMicrosecond);

// A digit typed into an open field and deleted again: two changes, each
// with the solution test over all 27 fields.
static void BM_SudokubusTypeAndDelete(benchmark::State& state)
{
    ui::SetRandSeed(1);
    doors::TfrmSudokubus f(nullptr);
    f.show();
    int open = 1;
    while (f.game().given[open])
        ++open;
    for (auto _ : state) {
        f.E[open]->SetText("5");
        f.E[open]->SetText("");
    }
    f.hide();
}
BENCHMARK(BM_SudokubusTypeAndDelete)->Unit(benchmark::kMicrosecond);

DOOR_OPEN_BENCHMARK(doors::TfrmSudokubus, "BM_SudokubusOpenAndFirstPaint");
