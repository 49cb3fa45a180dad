// The board of a grid door and where it lies on the screen.
//
// A Board holds the cells of a grid indexed [column][row], both counted from
// 1, with a ring of border cells around the playing area at index 0 and
// Columns + 1, Rows + 1. The rules read the ring instead of testing bounds: a
// tile slides until it meets a non-empty cell, a neighbour on the ring is
// never equal to a tile. Whatever lies beyond the array reads as the ring's
// value and cannot be written.
//
// A BoardGeometry turns cells into pixels and pixels into cells. How a pixel
// left of or above the board becomes a cell number differs from door to door,
// so every door names its rounding.
#pragma once

#include "base/types.h"

#include <cassert>

namespace doors {

template <class T, int Columns, int Rows = Columns>
class Board {
public:
    static_assert(Columns > 0 && Rows > 0);
    static constexpr int columns = Columns;
    static constexpr int rows = Rows;

    explicit Board(T ring = T{}, T inside = T{}) { reset(ring, inside); }

    // Every cell becomes `ring`, then the playing cells of the first
    // `usedColumns` x `usedRows` become `inside` (a smaller board in a larger
    // array: everything past it is border too).
    void reset(T ring, T inside, int usedColumns = Columns, int usedRows = Rows)
    {
        assert(usedColumns <= Columns && usedRows <= Rows);
        ring_ = ring;
        for (auto& column : cells_)
            for (T& cell : column)
                cell = ring;
        for (int c = 1; c <= usedColumns; ++c)
            for (int r = 1; r <= usedRows; ++r)
                cells_[c][r] = inside;
    }
    // Every cell of the array, the ring included.
    void fill(T value)
    {
        for (auto& column : cells_)
            for (T& cell : column)
                cell = value;
    }

    // board[c][r]: the cell itself, for rules that stay within the ring.
    T* operator[](int c)
    {
        assert(c >= 0 && c <= Columns + 1);
        return cells_[c];
    }
    const T* operator[](int c) const
    {
        assert(c >= 0 && c <= Columns + 1);
        return cells_[c];
    }

    static constexpr bool onBoard(int c, int r) { return c >= 1 && c <= Columns && r >= 1 && r <= Rows; }
    static constexpr bool inArray(int c, int r) { return c >= 0 && c <= Columns + 1 && r >= 0 && r <= Rows + 1; }

    // Any cell; beyond the ring it reads as the ring's value.
    T at(int c, int r) const { return inArray(c, r) ? cells_[c][r] : ring_; }
    // Any cell of the array, the ring included; beyond it nothing happens.
    void set(int c, int r, T value)
    {
        if (inArray(c, r))
            cells_[c][r] = value;
    }
    T ring() const { return ring_; }

    friend bool operator==(const Board& a, const Board& b)
    {
        for (int c = 0; c <= Columns + 1; ++c)
            for (int r = 0; r <= Rows + 1; ++r)
                if (!(a.cells_[c][r] == b.cells_[c][r]))
                    return false;
        return true;
    }

private:
    T cells_[Columns + 2][Rows + 2];
    T ring_{};
};

// How a pixel offset from the board's origin becomes a cell number.
enum class CellRounding {
    // floor(offset / cell) + 1: the cell strip left of the board is column 0.
    Floor,
    // offset div cell + 1, dividing towards zero: the strip of one cell left
    // of the board still counts as column 1.
    Truncate,
    // (offset + cell) div cell, dividing towards zero: as Floor within one
    // cell of the board, closer to 0 further out.
    TruncateShifted,
};

// The largest whole cell size at which `columns` x `rows` cells fit into a
// box of width x height with `spare` pixels left over on each axis (the
// smaller of the two quotients, dividing towards zero).
constexpr int FittedCell(int width, int height, int columns, int rows, int spare)
{
    const int byHeight = (height - spare) / rows, byWidth = (width - spare) / columns;
    return byWidth < byHeight ? byWidth : byHeight;
}

struct BoardGeometry {
    int cell = 0;
    int x0 = 0; // the left edge of column 1
    int y0 = 0; // the top edge of row 1
    CellRounding rounding = CellRounding::Floor;
    // Rows of another height than the cells' width (0: square cells).
    int rowHeight = 0;

    // A board of columns x rows cells of `cell` pixels centred in a box of
    // width x height, dividing the margins towards zero, then moved by dy.
    static constexpr BoardGeometry Centred(int width, int height, int columns, int rows, int cell,
                                           CellRounding rounding, int dy = 0)
    {
        return {cell, (width - columns * cell) / 2, (height - rows * cell) / 2 + dy, rounding};
    }

    constexpr int height() const { return rowHeight != 0 ? rowHeight : cell; }
    constexpr int left(int c) const { return x0 + (c - 1) * cell; }
    constexpr int top(int r) const { return y0 + (r - 1) * height(); }
    // The pixels of cell (c, r).
    constexpr base::TRect cellRect(int c, int r) const { return base::Bounds(left(c), top(r), cell, height()); }
    // The cell's outline: one pixel more to the right and below, so that
    // neighbouring cells drawn with a pen share their border lines.
    constexpr base::TRect cellOutline(int c, int r) const
    {
        return base::Bounds(left(c), top(r), cell + 1, height() + 1);
    }
    constexpr int columnAt(int x) const { return toCell(x - x0, cell); }
    constexpr int rowAt(int y) const { return toCell(y - y0, height()); }

private:
    constexpr int toCell(int offset, int size) const
    {
        switch (rounding) {
        case CellRounding::Truncate:
            return offset / size + 1;
        case CellRounding::TruncateShifted:
            return (offset + size) / size;
        case CellRounding::Floor:
            break;
        }
        const int q = offset / size;
        return (offset % size != 0 && offset < 0 ? q - 1 : q) + 1;
    }
};

} // namespace doors
