#include "doors/logic/zahlenraten_form.h"

#include "door_bench.h"

#include <benchmark/benchmark.h>

namespace {

// A riddle with five digits found: pictures and discs in the equations,
// full and reduced rows among the candidates.
void halfSolved(doors::TfrmZahlenraten& f)
{
    ui::SetRandSeed(1);
    f.SpeedButton1Click();
    for (int k = 1; k <= 5; ++k)
        f.PaintBox2MouseDown(ui::mbLeft, 0, doors::Zahlenraten::candidateLeft(f.game().digitOfRow(k)) + 20, 42 * k);
}

} // namespace

static void BM_ZahlenratenEquationsPaint(benchmark::State& state)
{
    doors::TfrmZahlenraten f(nullptr);
    halfSolved(f);
    for (auto _ : state)
        f.PaintBox1Paint();
}
BENCHMARK(BM_ZahlenratenEquationsPaint)->Unit(benchmark::kMicrosecond);

static void BM_ZahlenratenCandidatesPaint(benchmark::State& state)
{
    doors::TfrmZahlenraten f(nullptr);
    halfSolved(f);
    for (auto _ : state)
        f.PaintBox2Paint();
}
BENCHMARK(BM_ZahlenratenCandidatesPaint)->Unit(benchmark::kMicrosecond);

// One right guess: the candidates updated and both sides drawn again (the
// digit of a row already found, which changes nothing and can be repeated).
static void BM_ZahlenratenRightGuess(benchmark::State& state)
{
    doors::TfrmZahlenraten f(nullptr);
    halfSolved(f);
    const int x = doors::Zahlenraten::candidateLeft(f.game().digitOfRow(3)) + 20;
    for (auto _ : state)
        f.PaintBox2MouseDown(ui::mbLeft, 0, x, 42 * 3);
}
BENCHMARK(BM_ZahlenratenRightGuess)->Unit(benchmark::kMicrosecond);

DOOR_OPEN_BENCHMARK(doors::TfrmZahlenraten, "BM_ZahlenratenOpenAndFirstPaint");
