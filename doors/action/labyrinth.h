// The maze of the "Warehouse" door: a random perfect maze of 30 x 30 cells,
// grown from one cell by random walks into its frontier. The player starts on
// the red cell of the left edge and steers to the blue exit on the right edge;
// the cells walked are marked, and the mark withdraws when the player walks
// back. After two minutes the maze is replaced by a new one.
#pragma once

#include "doors/board.h"
#include "doors/status.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace doors {

// The bits of a maze cell.
namespace maze {
constexpr uint8_t East = 1;      // open towards column + 1
constexpr uint8_t North = 2;     // open towards row - 1
constexpr uint8_t West = 4;      // open towards column - 1
constexpr uint8_t South = 8;     // open towards row + 1
constexpr uint8_t InMaze = 16;   // only while generating
constexpr uint8_t Frontier = 32; // only while generating
constexpr uint8_t Trail = 64;    // walked by the player (drawn yellow)

// Directions 0 = east, 1 = north, 2 = west, 3 = south; the opening bit of
// direction d is 1 << d.
constexpr int DirEast = 0, DirNorth = 1, DirWest = 2, DirSouth = 3;
// No direction: a cell joins towards any neighbour already in the maze.
constexpr int NoDirection = -1;
constexpr int RowStep[4] = {0, -1, 0, 1};
constexpr int ColumnStep[4] = {1, 0, -1, 0};
constexpr int Opposite(int d) { return (d + 2) % 4; }
constexpr uint8_t Opening(int d) { return uint8_t(1 << d); }
} // namespace maze

// A cell of the maze, by row (0 at the top) and column (0 at the left).
struct TCell {
    int row = 0;
    int col = 0;
    friend bool operator==(const TCell&, const TCell&) = default;
};

class Labyrinth {
public:
    // The grid's capacity in rows and columns; a maze uses its top left part,
    // and every cell beyond it is closed on every side.
    static constexpr int Capacity = 1024;
    static constexpr int Size = 30;
    // The time a maze lasts, in days: two minutes.
    static constexpr double TimeLimit = 2.0 / (24 * 60);

    Labyrinth();

    // A new maze ("Zurücksetzen", the start, and the end of the two minutes):
    // reseeds Random with Random(65536), generates 30 x 30 cells, draws the
    // start row and then the exit row, puts the player on the start and
    // starts the clock at `now`.
    void newMaze(double now);
    // Grows a perfect maze of rows x columns cells; draws from Random only.
    void generate(int rows, int columns);

    // One step in direction d, if the current cell is open that way: a
    // step back onto a marked cell withdraws the mark from the cell left,
    // and the cell stepped onto is marked. False for a closed side.
    bool step(int d);
    DoorStatus status() const;

    // The time since the maze was made, in days, and whether its two
    // minutes are over (counted in whole milliseconds, so that a tick at
    // exactly two minutes still shows "02:00").
    double elapsed(double now) const { return now - startTime; }
    bool timeIsUp(double now) const;

    // Cell (row, col) of the maze is cell (col + 1, row + 1) of the board.
    uint8_t cell(int row, int col) const { return grid_.board->at(col + 1, row + 1); }
    uint8_t& cell(int row, int col) { return (*grid_.board)[col + 1][row + 1]; }
    bool inside(int row, int col) const { return row >= 0 && row < rowCount && col >= 0 && col < colCount; }

    int rowCount = 0;
    int colCount = 0;
    TCell start;
    TCell exit;
    TCell player;
    double startTime = 0;
    bool ready = false; // a maze exists

private:
    void addFrontierNeighbours(TCell c);
    // Joins frontier cell f to the maze, opening towards direction d or,
    // with NoDirection, towards a random neighbour already in the maze.
    void join(TCell f, int d);
    void walk(TCell f);
    void open(TCell c, int d);

    // The grid of Capacity x Capacity cells, a megabyte, lives on the heap; a
    // copy of the maze copies it.
    using Grid = Board<uint8_t, Capacity>;
    struct GridBox {
        std::unique_ptr<Grid> board = std::make_unique<Grid>();
        GridBox() = default;
        GridBox(const GridBox& o) : board(std::make_unique<Grid>(*o.board)) {}
        GridBox& operator=(const GridBox& o)
        {
            *board = *o.board;
            return *this;
        }
    };
    GridBox grid_;
    std::vector<TCell> frontier_; // the frontier list, in the order added
};

// Where the maze lies in the paint box: cells of 18 pixels, centred with the
// margins divided towards zero (40 and 49 in the door's paint box). The maze
// never turns pixels into cells.
constexpr int LabyrinthCell = 18;
constexpr BoardGeometry LabyrinthGeometry(int width, int height, int rows, int columns)
{
    return BoardGeometry::Centred(width, height, columns, rows, LabyrinthCell, CellRounding::Floor);
}

} // namespace doors
