#include "doors/cylinder/walze_form.h"
#include "ui/clock.h"

#include <benchmark/benchmark.h>

// One animation frame in the middle of a turn of the right slab: the working
// copy with the layer turned, the view rotation and preparation of the
// display array, the full drawing and its copy to the paint box.
static void BM_WalzeFrame(benchmark::State& state)
{
    doors::TfrmRubik3 f(nullptr);
    f.model().scramble();
    double t = 0;
    for (auto _ : state) {
        f.model().turnBy(doors::Rechts, t);
        f.model().showWorking();
        f.pb1Paint();
        t -= 0.04;
        if (t < -1.56)
            t = 0;
    }
}
BENCHMARK(BM_WalzeFrame)->Unit(benchmark::kMicrosecond);

// The drawing alone, of the scrambled start position.
static void BM_WalzePaint(benchmark::State& state)
{
    doors::TfrmRubik3 f(nullptr);
    f.model().scramble();
    f.model().showResting();
    for (auto _ : state)
        f.pb1Paint();
}
BENCHMARK(BM_WalzePaint)->Unit(benchmark::kMicrosecond);

// A whole activation ("Zurücksetzen"): building, the 15 animated turns of the
// scramble (600 frames) and the last drawing, with the frame pacing taken out
// by a fake clock.
static void BM_WalzeActivation(benchmark::State& state)
{
    ui::FakeClock clock;
    doors::TfrmRubik3 f(nullptr);
    for (auto _ : state)
        f.D1Click();
}
BENCHMARK(BM_WalzeActivation)->Unit(benchmark::kMillisecond);
