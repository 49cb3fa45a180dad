// Licht: a lamp-placing puzzle on a 10 x 10 board of white and black cells.
// A lamp lights its own cell and every white cell in its row and column up to
// the nearest black cell or the board edge. Lamps go on white cells so that
// every white cell is lit, no lamp lights another lamp, and each numbered
// black cell has exactly that many lamps on its four orthogonal neighbours.
// The board is one stored level, shown in one of eight orientations.
#pragma once

#include "doors/board.h"
#include "doors/level_text.h"
#include "doors/status.h"

namespace doors {

// Cell types of the board.
namespace akari {
constexpr int Black = 0;       // black, no number
constexpr int Numbered = 1;    // 1..5: black with the number type - 1 (0..4)
constexpr int White = 9;
constexpr int SolutionLamp = 10; // white; a lamp of the stored solution, plays as White
} // namespace akari

// Grids of 16 x 16 entries, indices 0..15, the board at 1..n; cells outside
// stay 0 (black, no lamp, dark).
using AkariGrid = Board<int, 14>;

class Akari {
public:
    static constexpr int Size = 10;
    static constexpr int MaxSize = AkariGrid::columns;

    int n = Size;
    AkariGrid type;  // [column][row]: the cell types above
    AkariGrid lamp;  // 1 where a lamp stands
    AkariGrid light; // > 0 where a white cell is lit

    // The type of a level character: "x" white, "o" white (a solution lamp),
    // "0".."4" black with that number, anything else black.
    static int CellType(char ch);

    // A fresh board: n := 10, the first level of the table, no lamps, and a
    // random orientation from three draws of Random().
    void build(const LevelText& table);

    // Clears the type, lamp and light grids.
    void clear();
    // Reads a level of the table (1 = the first): the n lines after its
    // opening "[", line i being column i and its k-th character row k. A
    // line of another length is an error.
    void read(const LevelText& table, int level = 1);
    // Turns the board: transposed, then flipped top to bottom, then left to
    // right, each where asked.
    void orient(bool transpose, bool flipTopBottom, bool flipLeftRight);
    // One of the eight orientations: three draws of Random(), each step taken
    // when its draw is below 0.5.
    void orientAtRandom();

    bool white(int c, int r) const { return type.at(c, r) == akari::White || type.at(c, r) == akari::SolutionLamp; }
    bool numbered(int c, int r) const { return type.at(c, r) >= akari::Numbered && type.at(c, r) <= akari::Numbered + 4; }
    // The number of a numbered cell.
    int number(int c, int r) const { return type.at(c, r) - 1; }
    bool lit(int c, int r) const { return light.at(c, r) > 0; }
    bool hasLamp(int c, int r) const { return lamp.at(c, r) == 1; }

    // The move: on a white cell of the board a lamp is removed, or put where
    // the cell is not lit. Anything else changes nothing. Relights the board
    // either way; returns whether a lamp was put or removed.
    bool click(int c, int r);
    // Lights every lamp's cell and the white cells it sees in its row and
    // column, up to the first cell that is not white.
    void relight();
    // Lamps on the four orthogonal neighbours (beyond the edge: none).
    int lampsAround(int c, int r) const;
    // Every white cell lit and every number met.
    bool solved() const;
    DoorStatus status() const { return solved() ? DoorStatus::Won : DoorStatus::Playing; }
};

// Where the n x n board lies in a paint box for a known cell size: centred,
// 5 pixels above the middle. A pixel left of or above the board rounds down
// to cell 0 or less.
constexpr BoardGeometry AkariGeometry(int width, int height, int n, int cell)
{
    return BoardGeometry::Centred(width, height, n, n, cell, CellRounding::Floor, -5);
}

} // namespace doors
