/*
 * Holds the picture puzzle's state. mix deals a random arrangement and resets the move count,
 * pickUp and drop exchange two pieces' places, and correct counts the pieces whose place matches
 * their own cell.
 */
#include "doors/sliding/schiebebild.h"

#include "base/random.h"

#include <algorithm>
#include <utility>

namespace doors {

void Schiebebild::mix()
{
    int list[Pieces + 1];
    for (int i = 1; i <= Pieces; ++i)
        list[i] = i;
    // Only swaps are applied, so the list stays a permutation of 1..48 and each place holds one
    // piece.
    for (int k = 0; k < 200; ++k) {
        const int a = base::Random(Pieces) + 1;
        const int b = base::Random(Pieces) + 1;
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
    // c and r are themselves the loop counters, so returning leaves them at the match.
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
    const BoardGeometry& g = SchiebebildGeometry;
    return placeOf(std::clamp(g.columnAt(x), 1, Cols), std::clamp(g.rowAt(y), 1, Rows));
}

void Schiebebild::pickUp(int s)
{
    pieceAt(s, selectedColumn, selectedRow);
    dragging = true;
}

bool Schiebebild::drop(int t)
{
    if (!dragging)
        return false;
    dragging = false;
    int c = 0, r = 0;
    pieceAt(t, c, r);
    if (c != selectedColumn || r != selectedRow)
        std::swap(places[selectedColumn][selectedRow], places[c][r]);
    ++moves;
    return true;
}

} // namespace doors
