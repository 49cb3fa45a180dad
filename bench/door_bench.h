// What every door's benchmarks share.
#pragma once

#include "base/random.h"

#include <benchmark/benchmark.h>

// Opening a door: its dialog is created and shown (which draws it the first
// time), then closed again.
template <class Form>
void OpenAndFirstPaint(benchmark::State& state)
{
    ui::SetRandSeed(1);
    for (auto _ : state) {
        Form f(nullptr);
        f.show();
        f.hide();
    }
}

#define DOOR_OPEN_BENCHMARK(form, label)                                                                               \
    BENCHMARK_TEMPLATE(OpenAndFirstPaint, form)->Name(label)->Unit(benchmark::kMillisecond)
