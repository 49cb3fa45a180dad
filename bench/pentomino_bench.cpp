#include "doors/logic/pentomino_form.h"
#include "ui/clock.h"

#include "door_bench.h"

#include <benchmark/benchmark.h>

namespace {

// The dialog as shown: the grid unit from the paint box, the pieces reset.
struct ShownPentomino {
    ui::FakeClock clock;
    doors::TfrmPentomino f{nullptr};
    ShownPentomino()
    {
        f.game().fitTo(f.PB1->Height());
        f.D1Click();
    }
};

} // namespace

// One drawing with its solved test.
static void BM_PentominoPaint(benchmark::State& state)
{
    ShownPentomino s;
    for (auto _ : state)
        s.f.PB1Paint();
}
BENCHMARK(BM_PentominoPaint)->Unit(benchmark::kMicrosecond);

// A frame of a drag: the piece follows the mouse and everything is drawn.
static void BM_PentominoDragFrame(benchmark::State& state)
{
    ShownPentomino s;
    const doors::Pentomino& g = s.f.game();
    // The middle square of the X covers the cell of its position.
    const int x = ui::Round(g.u * g.pieces[1].px) + g.u / 2, y = ui::Round(g.u * g.pieces[1].py) + g.u / 2;
    s.f.PB1MouseDown(ui::mbLeft, ui::ssLeft, x, y);
    if (g.selected != 1)
        state.SkipWithError("the X was not grabbed");
    int i = 0;
    for (auto _ : state) {
        ++i;
        s.f.PB1MouseMove(ui::ssLeft, x + i % 300, y + i % 200);
    }
    s.f.PB1MouseUp(ui::mbLeft, 0, x, y);
}
BENCHMARK(BM_PentominoDragFrame)->Unit(benchmark::kMicrosecond);

DOOR_OPEN_BENCHMARK(doors::TfrmPentomino, "BM_PentominoOpenAndFirstPaint");
