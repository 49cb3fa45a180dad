// Geschenke: gifts on a board seen from the side. A gift is dragged left or
// right along its row, falls while the cell below it is empty, and vanishes
// together with the gifts of the same address that touch it in an unbroken
// line along its row or column. The door is solved when no gift is left.
#pragma once

#include "doors/board.h"
#include "doors/level_text.h"
#include "doors/status.h"

#include <functional>

namespace doors {

class Vexed {
public:
    static constexpr int Columns = 10;
    static constexpr int Rows = 8;

    // What the board tells its window while it changes, so the window can
    // animate: a dragged gift moved along its row; a gift fell one row; a cell
    // is about to vanish; a group has vanished.
    struct Events {
        std::function<void()> moved;
        std::function<void()> fellOneRow;
        std::function<void(int c, int r)> vanishing;
        std::function<void()> vanished;
    };

    // Cells: ' ' empty, 'x' wall, 'a'..'m' a gift addressed to that letter.
    // Outside the board every cell is empty, and cannot be set.
    char cell(int c, int r) const { return cells_.at(c, r); }
    void setCell(int c, int r, char v);
    static bool isGift(char v) { return v >= 'a' && v <= 'm'; }
    bool anyGift() const;
    // Solved when no gift is left.
    DoorStatus status() const { return anyGift() ? DoorStatus::Playing : DoorStatus::Won; }

    // Fills the board with spaces.
    void clear();
    // Clears the board, then reads the eight rows of ten cells after the
    // line "[" + level of the level text.
    void load(const LevelText& levelText, int level = 61);

    // The gift picked up by the mouse, and whether it is being dragged.
    int selectedColumn = 0;
    int selectedRow = 0;
    bool dragging = false;

    // The three mouse gestures, in board cells.
    // Picks up the cell; a drag starts only on a gift.
    void pickUp(int c, int r);
    // The pointer moved to (c, r) while dragging: over an empty cell with an
    // empty cell below, the gift is let go there; otherwise it moves along
    // its row to column c if the way is free, and the board settles around it.
    void dragOver(int c, int r, const Events& events);
    // The gift is let go with the pointer at (c, r): it moves to that column
    // if the way is free (told as `moved`), drops, its group vanishes, and
    // the board settles.
    void release(int c, int r, const Events& events);

    // Moves the picked-up gift along its row to column `target` when every
    // cell from its neighbour up to the target is empty.
    bool moveTo(int target);
    // The picked-up gift falls while the cell below it is empty.
    void drop(const Events& events);
    // Marks the unbroken runs of the cell's letter through it along its row
    // and its column; returns how many cells are marked. The held gift is
    // never marked.
    int check(int c, int r);
    bool marked(int c, int r) const { return marks_[c][r]; }
    // Empties every marked cell.
    void vanishMarked(const Events& events);
    // Eight passes over the board, column by column from the top: a gift
    // over an empty cell falls, then its group is checked and vanishes. The
    // held gift stays in place.
    void settle(const Events& events);
    // A gift is held while it is dragged.
    bool isHeld(int c, int r) const { return dragging && c == selectedColumn && r == selectedRow; }

private:
    // The gift at (c, r) falls while the cell below it is empty, one row at
    // a time; returns the row it lands in.
    int fall(int c, int r, const Events& events);

    Board<char, Columns, Rows> cells_{' ', ' '};
    Board<bool, Columns, Rows> marks_;
};

// Where the board lies in the paint box: cells of 64 pixels, centred as a
// picture of 640 x 576 (ten columns, nine rows high). A point's column is
// (X - x0) div 64 + 1, dividing towards zero; only cells on the board count.
constexpr int VexedCell = 64;
constexpr BoardGeometry VexedGeometry(int width, int height)
{
    return BoardGeometry::Centred(width, height, Vexed::Columns, Vexed::Rows + 1, VexedCell, CellRounding::Truncate);
}

} // namespace doors
