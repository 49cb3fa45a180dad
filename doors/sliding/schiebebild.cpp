#include "doors/sliding/schiebebild.h"

#include "ui/random.h"

#include <algorithm>
#include <utility>

namespace doors {

void Schiebebild::mix()
{
    int list[Pieces + 1];
    for (int i = 1; i <= Pieces; ++i)
        list[i] = i;
    for (int k = 0; k < 200; ++k) {
        const int a = ui::Random(Pieces) + 1;
        const int b = ui::Random(Pieces) + 1;
        std::swap(list[a], list[b]);
    }
    for (int c = 1; c <= Cols; ++c)
        for (int r = 1; r <= Rows; ++r)
            places[c][r] = list[(c - 1) * Rows + r];
    moves = 0;
}

void Schiebebild::solve()
{
    for (int c = 1; c <= Cols; ++c)
        for (int r = 1; r <= Rows; ++r)
            places[c][r] = placeOf(c, r);
}

void Schiebebild::pieceAt(int s, int& c, int& r) const
{
    for (c = 1; c <= Cols; ++c)
        for (r = 1; r <= Rows; ++r)
            if (places[c][r] == s)
                return;
    c = r = 0;
}

int Schiebebild::correct() const
{
    int n = 0;
    for (int c = 1; c <= Cols; ++c)
        for (int r = 1; r <= Rows; ++r)
            n += inPlace(c, r);
    return n;
}

int Schiebebild::placeAt(int x, int y)
{
    const int c = std::clamp(x / Piece, 0, Cols - 1), r = std::clamp(y / Piece, 0, Rows - 1);
    return r * Cols + c + 1;
}

void Schiebebild::press(ui::TMouseButton button, int x, int y)
{
    if (button != ui::mbLeft)
        return;
    pieceAt(placeAt(x, y), selectedColumn, selectedRow);
    pressX = x;
    pressY = y;
    dx = dy = 0;
    dragging = true;
}

bool Schiebebild::drag(int x, int y)
{
    if (!dragging)
        return false;
    dx = pressX - x;
    dy = pressY - y;
    return true;
}

bool Schiebebild::release(int x, int y)
{
    if (!dragging)
        return false;
    dragging = false;
    int c = 0, r = 0;
    pieceAt(placeAt(x, y), c, r);
    if (c != selectedColumn || r != selectedRow)
        std::swap(places[selectedColumn][selectedRow], places[c][r]);
    ++moves;
    return true;
}

} // namespace doors
