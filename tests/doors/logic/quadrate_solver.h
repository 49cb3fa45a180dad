// A solver for the squares, for the tests: backtracking place by place, row
// by row, over the 24 tiles in each of their four turns. A tile fits a place
// when its left and top edges meet the right edge of the place before it and
// the bottom edge of the place above (the frame's red at the border), and its
// right and bottom edges are red along the frame.
#pragma once

#include "doors/logic/quadrate_sheet.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace quadrate_test {

// Left, top, right, bottom as letters, as in the sheet's design.
using Edges = std::string;

// The edges after q quarter turns clockwise: each turn brings the bottom to
// the left, the left to the top, the top to the right, the right to the
// bottom.
inline Edges turned(Edges e, int q)
{
    for (int i = 0; i < q; ++i)
        std::rotate(e.begin(), e.begin() + 3, e.end());
    return e;
}

struct Placement {
    int tile;  // 1..24
    int turns; // quarter turns clockwise from the sheet
    int c, r;  // the place
};

inline bool fill(int place, std::array<bool, 25>& used, std::array<Edges, 16>& laid, std::vector<Placement>& out)
{
    if (place == 16)
        return true;
    const int c = place % 4 + 1, r = place / 4 + 1;
    const char left = c == 1 ? 'R' : laid[size_t(place - 1)][2];
    const char top = r == 1 ? 'R' : laid[size_t(place - 4)][3];
    for (int k = 1; k <= 24; ++k) {
        if (used[size_t(k)])
            continue;
        for (int q = 0; q < 4; ++q) {
            const Edges e = turned(doors::QuadrateSheet[k - 1], q);
            if (e[0] != left || e[1] != top || (c == 4 && e[2] != 'R') || (r == 4 && e[3] != 'R'))
                continue;
            used[size_t(k)] = true;
            laid[size_t(place)] = e;
            out.push_back({k, q, c, r});
            if (fill(place + 1, used, laid, out))
                return true;
            out.pop_back();
            used[size_t(k)] = false;
        }
    }
    return false;
}

// A full board: which tile, turned how often, goes to which place; empty
// when there is none.
inline std::vector<Placement> solve()
{
    std::array<bool, 25> used{};
    std::array<Edges, 16> laid;
    std::vector<Placement> out;
    fill(0, used, laid, out);
    return out;
}

} // namespace quadrate_test
