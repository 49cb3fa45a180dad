// Kugel: a tilting maze. A ball lies on a 9 x 9 board with walls between
// some cells; a tilt up, right, down or left rolls it cell by cell in that
// direction until a wall or the board edge stops it. Every tilt counts, also
// one that cannot move the ball. The ball is to be brought to the target.
#pragma once

#include "doors/board.h"
#include "doors/level_text.h"
#include "doors/status.h"

#include <functional>

namespace doors {

// Wall grids, indices 0..20 in both dimensions, [x][y]; a value above 0 is a
// wall. Column 0 and row 0 stand for the left and top board edge.
using VierWalls = Board<int, 19>;

class Vier {
public:
    static constexpr int MaxSize = 20;

    enum Direction { Up, Right, Down, Left };

    int width = 9, height = 9;
    VierWalls vertical;   // wall along the right edge of cell (x, y)
    VierWalls horizontal; // wall along the bottom edge of cell (x, y)
    int ballX = 0, ballY = 0;
    int targetX = 0, targetY = 0;
    int moves = 0; // tilts since the last reset

    // Reads the level from the table (size, ball and target, the walls row by
    // row and column by column) and sets the move count to 0.
    void reset(const LevelText& level);

    // Whether the ball can roll one cell in the direction: no wall and no
    // board edge in the way.
    bool free(Direction d) const;
    // One tilt: counts a move, then rolls the ball cell by cell while the
    // way is free, telling `rolled` after every cell.
    void tilt(Direction d, const std::function<void()>& rolled = {});
    // The ball on the target.
    bool onTarget() const { return ballX == targetX && ballY == targetY; }
    DoorStatus status() const { return onTarget() ? DoorStatus::Won : DoorStatus::Playing; }
};

// The cell size for a paint box of width x height: (width + 1) x (height + 1)
// cells fit with 60 pixels to spare.
constexpr int VierCellSize(int boxWidth, int boxHeight, const Vier& v)
{
    return FittedCell(boxWidth, boxHeight, v.width + 1, v.height + 1, 60);
}
// Where the board lies for a known cell size: centred.
constexpr BoardGeometry VierGeometry(int boxWidth, int boxHeight, const Vier& v, int cell)
{
    return BoardGeometry::Centred(boxWidth, boxHeight, v.width, v.height, cell, CellRounding::Floor);
}

} // namespace doors
