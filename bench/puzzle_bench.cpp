#include "doors/action/puzzle_draw.h"
#include "doors/action/puzzle_form.h"
#include "ui/pictures.h"
#include "base/random.h"

#include "door_bench.h"

#include <benchmark/benchmark.h>

DOOR_OPEN_BENCHMARK(doors::TfrmPuzzle, "Puzzle/OpenAndFirstPaint");

// One paint: the background into the work picture and onto the paint box,
// then every piece composed and shown.
static void BM_PuzzlePaint(benchmark::State& state)
{
    ui::SetRandSeed(1);
    doors::TfrmPuzzle f(nullptr);
    f.show();
    for (auto _ : state)
        f.PB1Paint();
}
BENCHMARK(BM_PuzzlePaint)->Unit(benchmark::kMicrosecond);

// Cutting all 48 pieces from the picture area: stencils, flood fills, the
// picture with AND, contours, frames and masks.
static void BM_PuzzleCutAllPieces(benchmark::State& state)
{
    ui::SetRandSeed(1);
    ui::TBitmap picture;
    picture.Assign(ui::LoadResourcePicture("PUZ72"));
    doors::Jigsaw game;
    game.setLayout(doors::LayoutFor(640, 480, 924, 634, 240));
    game.newEdges();
    ui::TBitmap area;
    doors::PrepareArea(picture, game.layout.aw, game.layout.ah, area);
    ui::TBitmap surface(924, 634), empty(924, 634);
    doors::TAlbum album(surface.Canvas, empty);
    for (auto _ : state)
        doors::CutPieces(album, area, game);
}
BENCHMARK(BM_PuzzleCutAllPieces)->Unit(benchmark::kMillisecond);

// One step of a drag: the piece on top moved by a few pixels over its
// scattered neighbours and redrawn by its old and new place.
static void BM_PuzzleDragStep(benchmark::State& state)
{
    ui::SetRandSeed(1);
    doors::TfrmPuzzle f(nullptr);
    f.show();
    doors::TPoolView& view = *f.view();
    doors::TPool& pool = view.Pool();
    const int k = pool.Order().back();
    const ui::TPoint at = pool.Position(k);
    int step = 0;
    for (auto _ : state) {
        pool.SetPosition(k, at.X + (step % 2 ? 3 : 0), at.Y + (step % 2 ? 2 : 0));
        view.RedrawSprite(k);
        ++step;
    }
}
BENCHMARK(BM_PuzzleDragStep)->Unit(benchmark::kMicrosecond);
