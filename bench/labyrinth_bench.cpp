#include "doors/action/labyrinth_form.h"
#include "ui/clock.h"
#include "base/random.h"

#include "door_bench.h"

#include <benchmark/benchmark.h>

// A new maze: the whole grid cleared, 30 x 30 cells grown, start and exit.
static void BM_LabyrinthNewMaze(benchmark::State& state)
{
    doors::Labyrinth m;
    ui::SetRandSeed(1);
    for (auto _ : state) {
        m.newMaze(0.0);
        benchmark::DoNotOptimize(m.exit);
    }
}
BENCHMARK(BM_LabyrinthNewMaze)->Unit(benchmark::kMicrosecond);

// One drawing, with a trail halfway to the exit.
static void BM_LabyrinthPaint(benchmark::State& state)
{
    ui::FakeClock clock;
    ui::SetRandSeed(1);
    doors::TfrmLabyrinth f(nullptr);
    f.Button1Click();
    for (int i = 0; i < 40; ++i)
        for (int d = 0; d < 4; ++d)
            if (f.game().step(d))
                break;
    for (auto _ : state)
        f.pbPaint();
}
BENCHMARK(BM_LabyrinthPaint)->Unit(benchmark::kMicrosecond);

// A step of the player: the move and the new picture.
static void BM_LabyrinthStep(benchmark::State& state)
{
    ui::FakeClock clock;
    ui::SetRandSeed(1);
    doors::TfrmLabyrinth f(nullptr);
    f.Button1Click();
    int d = 0;
    for (auto _ : state) {
        // Back and forth along an open side of the player's cell.
        while (!(f.game().cell(f.game().player.row, f.game().player.col) & doors::maze::Opening(d)))
            d = (d + 1) % 4;
        switch (d) {
        case doors::maze::DirEast:
            f.ost1Click();
            break;
        case doors::maze::DirNorth:
            f.nord1Click();
            break;
        case doors::maze::DirWest:
            f.M12Click();
            break;
        default:
            f.M11Click();
            break;
        }
        d = doors::maze::Opposite(d);
    }
}
BENCHMARK(BM_LabyrinthStep)->Unit(benchmark::kMicrosecond);

DOOR_OPEN_BENCHMARK(doors::TfrmLabyrinth, "BM_LabyrinthOpenAndFirstPaint");
