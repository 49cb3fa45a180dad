#include "doors/action/digger_form.h"
#include "ui/clock.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

// The dialog on the screen, with time standing still so its timers never
// fire by themselves and the attempt never runs out.
struct ShownDigger {
    ui::FakeClock clock;
    doors::TfrmDigger dlg{nullptr};
    ShownDigger()
    {
        dlg.show();
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
    }
};

} // namespace

// What Timer1 does every 55 ms: one world step and the whole picture.
static void BM_DiggerWorldStepAndPaint(benchmark::State& state)
{
    ShownDigger d;
    for (auto _ : state)
        d.dlg.Timer1Timer();
    benchmark::DoNotOptimize(d.dlg.PB1->Screen().Image().constBits());
}
BENCHMARK(BM_DiggerWorldStepAndPaint)->Unit(benchmark::kMicrosecond);

static void BM_DiggerWorldStep(benchmark::State& state)
{
    doors::Digger g;
    g.newGame();
    g.startAttempt(0.0);
    for (auto _ : state) {
        g.step(0.0);
        benchmark::DoNotOptimize(g.map);
    }
}
BENCHMARK(BM_DiggerWorldStep)->Unit(benchmark::kMicrosecond);

static void BM_DiggerPaint(benchmark::State& state)
{
    ShownDigger d;
    for (auto _ : state)
        d.dlg.PB1Paint();
    benchmark::DoNotOptimize(d.dlg.PB1->Screen().Image().constBits());
}
BENCHMARK(BM_DiggerPaint)->Unit(benchmark::kMicrosecond);

static void BM_DiggerOpen(benchmark::State& state)
{
    ui::FakeClock clock;
    for (auto _ : state) {
        doors::TfrmDigger dlg(nullptr);
        dlg.show();
        dlg.PB1Paint();
        benchmark::DoNotOptimize(dlg.PB1->Screen().Image().constBits());
    }
}
BENCHMARK(BM_DiggerOpen)->Unit(benchmark::kMillisecond);
