// Kendoku: an arithmetic Latin square. A hidden solution square is built,
// shuffled by whole rows and columns, and covered with one of the stored cage
// layouts; every cage shows the result of an operation on its solution digits.
// The player fills in 1..n so that every row and column holds each digit once.
#pragma once

#include "doors/board.h"
#include "doors/level_text.h"
#include "doors/status.h"

#include <string>

namespace doors {

// Grids larger than the board, used from index 1; the ring and the unused
// cells hold 0.
using KendokuGrid = Board<int, 10>;

// One cage: its label cell first, then up to three more cells (0 when absent).
struct KendokuCage {
    int c1 = 0, r1 = 0;
    int op = 0; // 0: single digit, 1..4: + - * : of two, 5..6: + * of three, 7..8: + * of four
    int c2 = 0, r2 = 0;
    int c3 = 0, r3 = 0;
    int c4 = 0, r4 = 0;
};

class Kendoku {
public:
    static constexpr int MaxCages = 40;

    int n = 6;
    KendokuGrid solution;    // [column][row]
    KendokuGrid entry;       // [column][row]; 0 = empty
    KendokuGrid rightBorder; // [row][column]: thick line right of the cell
    KendokuGrid lowerBorder; // [column][row]: thick line below the cell
    KendokuCage cages[MaxCages + 1]{}; // from 1
    int cageCount = 0;
    int layout = 0;

    // A fresh puzzle of size 6 from the puzzle table: base square, shuffle,
    // a random layout, random operations. Draws from Random in this order.
    void newPuzzle(const LevelText& table);

    // The steps of a new puzzle, one by one.
    void buildBaseSquare();
    void shuffle();
    void clearBoard();
    // Picks layout Random(count) + 1 of the size's block.
    void chooseLayout(const LevelText& table);
    // Reads layout k's border marks and cages and chooses the operations.
    void readLayout(const LevelText& table, int k);

    // The move: a click on a cell gives 1, 2, ..., n, then empty again.
    void cycle(int c, int r);
    // Every row and column holds every digit 1..n (the cages do not count).
    bool solved() const;
    DoorStatus status() const { return solved() ? DoorStatus::Won : DoorStatus::Playing; }

    // The cage's result followed by its sign ("11+", "-3-", "2:"), or the
    // digit alone for a single cell.
    std::string label(const KendokuCage& cage) const;
    // How many cells a cage of this operation has.
    static int cellsOf(int op);
};

// The cell size for a paint box of width x height: as large as fits with 60
// pixels to spare.
int KendokuCellSize(int width, int height, int n);
// Where the n x n grid lies for a known cell size: centred, 5 pixels above
// the middle. A pixel left of or above the grid rounds down to cell 0 or less.
BoardGeometry KendokuGeometry(int width, int height, int n, int cell);

} // namespace doors
