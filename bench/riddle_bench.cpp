/*
 * Times painting and opening the riddle doors. RiddlePaint renders the shown window into an
 * offscreen RGB32 image of its size, as an exposure would.
 */
#include "doors/riddles/riddle_form.h"

#include "door_bench.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

// One drawing of a riddle's whole window (texts, pictures, fields), as Qt
// paints it when the window is exposed.
template <class Form>
static void RiddlePaint(benchmark::State& state)
{
    Form f(nullptr);
    f.show();
    // The image is made once; each iteration opens a new painter on it, so painter setup counts in
    // the time.
    QImage target(f.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&target);
        f.render(&p);
    }
}
// Three riddles get paint timings here; the six open timings below come from the template in
// door_bench.h.
BENCHMARK_TEMPLATE(RiddlePaint, doors::TfrmMaerchen)->Name("BM_MaerchenPaint")->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(RiddlePaint, doors::TfrmDoctor)->Name("BM_DoctorPaint")->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(RiddlePaint, doors::TfrmPiFehler)->Name("BM_PiFehlerPaint")->Unit(benchmark::kMicrosecond);

DOOR_OPEN_BENCHMARK(doors::TfrmWichtelTest, "BM_WichtelTestOpenAndFirstPaint");
DOOR_OPEN_BENCHMARK(doors::TfrmPiFehler, "BM_PiFehlerOpenAndFirstPaint");
DOOR_OPEN_BENCHMARK(doors::TfrmMuster, "BM_MusterOpenAndFirstPaint");
DOOR_OPEN_BENCHMARK(doors::TfrmQRCode, "BM_QRCodeOpenAndFirstPaint");
DOOR_OPEN_BENCHMARK(doors::TfrmMaerchen, "BM_MaerchenOpenAndFirstPaint");
DOOR_OPEN_BENCHMARK(doors::TfrmDoctor, "BM_DoctorOpenAndFirstPaint");
