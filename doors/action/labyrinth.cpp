/*
 * Builds random perfect mazes and lets a player walk them. generate marks one random cell as
 * InMaze and lists its neighbours as frontier; each pass picks a random frontier cell, joins it to
 * the maze and extends a random walk through adjacent frontier cells, each joined cell opening
 * back towards the previous one. The InMaze and Frontier bits are only scaffolding and are
 * stripped at the end. step moves the player through open sides and keeps the trail bit, while
 * status and timeIsUp judge the win and the two-minute limit.
 */
#include "doors/action/labyrinth.h"

#include "base/random.h"

#include <algorithm>
#include <cmath>

using base::Random;

namespace doors {

using namespace maze;

Labyrinth::Labyrinth() = default;

// ---------------------------------------------------------------------------
// A new maze.

void Labyrinth::newMaze(double now)
{
    // Every maze comes from one of 65536 seeds.
    base::SetRandSeed(uint32_t(Random(65536)));
    // After reseeding, all draws follow from the seed, so the maze and the start and exit rows
    // depend on it alone.
    generate(Size, Size);
    start = {Random(rowCount), 0};
    player = start;
    // The start lies in column 0 and the exit in the last column; their rows are drawn
    // independently.
    exit = {Random(rowCount), colCount - 1};
    ready = true;
    startTime = now;
}

void Labyrinth::generate(int rows, int columns)
{
    // Clearing the whole capacity grid also drops the old trail and any scaffolding bits.
    grid_.board->fill(0); // the trail goes with it
    frontier_.clear();
    rowCount = rows;
    colCount = columns;

    TCell first;
    first.row = Random(rowCount);
    first.col = Random(colCount);
    cell(first.row, first.col) |= InMaze;
    addFrontierNeighbours(first);

    while (!frontier_.empty()) {
        // walk removes f from the list first, and cells are listed only once, so the loop ends
        // when every cell is in the maze.
        const TCell f = frontier_[size_t(Random(int(frontier_.size())))];
        walk(f);
    }

    // Keeps only the four opening bits, dropping InMaze and Frontier.
    for (int r = 0; r < rowCount; ++r)
        for (int c = 0; c < colCount; ++c)
            cell(r, c) %= 16;
}

void Labyrinth::addFrontierNeighbours(TCell c)
{
    for (int d = 0; d < 4; ++d) {
        const TCell n{c.row + RowStep[d], c.col + ColumnStep[d]};
        // Cells already in the maze or already listed are skipped, so each cell is listed at most
        // once.
        if (!inside(n.row, n.col) || (cell(n.row, n.col) & (InMaze | Frontier)) != 0)
            continue;
        cell(n.row, n.col) |= Frontier;
        frontier_.push_back(n);
    }
}

void Labyrinth::open(TCell c, int d)
{
    cell(c.row, c.col) |= Opening(d);
    // Both sides are opened, so step only has to test the player's own cell.
    cell(c.row + RowStep[d], c.col + ColumnStep[d]) |= Opening(Opposite(d));
}

void Labyrinth::join(TCell f, int d)
{
    cell(f.row, f.col) &= uint8_t(~Frontier);
    const auto it = std::find(frontier_.begin(), frontier_.end(), f);
    if (it != frontier_.end())
        frontier_.erase(it);
    cell(f.row, f.col) |= InMaze;

    if (d != NoDirection) {
        open(f, d);
        return;
    }
    // A frontier cell was listed as the neighbour of a maze cell, so this search from a random
    // direction always finds a maze neighbour.
    const int r = Random(4);
    for (int t = 0; t < 4; ++t) {
        const int e = (r + t) % 4;
        const int nr = f.row + RowStep[e], nc = f.col + ColumnStep[e];
        if (inside(nr, nc) && (cell(nr, nc) & InMaze) != 0) {
            open(f, e);
            return;
        }
    }
}

void Labyrinth::walk(TCell f)
{
    join(f, NoDirection);
    addFrontierNeighbours(f);
    TCell current = f;
    for (;;) {
        const int r = Random(4);
        bool moved = false;
        // The walk moves only onto frontier cells and stops where none is adjacent.
        for (int t = 0; t < 4 && !moved; ++t) {
            const int d = (r + t) % 4;
            const TCell n{current.row + RowStep[d], current.col + ColumnStep[d]};
            if (inside(n.row, n.col) && (cell(n.row, n.col) & Frontier) != 0) {
                // n opens back towards the cell the walk came from.
                join(n, Opposite(d));
                addFrontierNeighbours(n);
                current = n;
                moved = true;
            }
        }
        if (!moved)
            return;
    }
}

// ---------------------------------------------------------------------------
// Playing.

bool Labyrinth::step(int d)
{
    if ((cell(player.row, player.col) & Opening(d)) == 0)
        return false;
    const TCell target{player.row + RowStep[d], player.col + ColumnStep[d]};
    // Stepping onto an already marked cell means walking back, so the cell left loses its mark.
    // For example, A to B and back to A leaves B unmarked.
    if (cell(target.row, target.col) & Trail)
        cell(player.row, player.col) &= uint8_t(~Trail);
    cell(target.row, target.col) |= Trail;
    player = target;
    return true;
}

DoorStatus Labyrinth::status() const
{
    // ready keeps the default player and exit, both at (0, 0), from counting as a win.
    return ready && player == exit ? DoorStatus::Won : DoorStatus::Playing;
}

bool Labyrinth::timeIsUp(double now) const
{
    constexpr double msPerDay = 86400000.0;
    // Both times are rounded to whole milliseconds, so 120000 ms is not over but 120001 ms is.
    return std::llround(elapsed(now) * msPerDay) > std::llround(TimeLimit * msPerDay);
}

} // namespace doors
