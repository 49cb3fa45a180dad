// A solver for the maze, for the tests: a breadth-first search along the
// openings from the player to the exit, and a survey of the maze's shape.
#pragma once

#include "doors/action/labyrinth.h"

#include <algorithm>
#include <queue>
#include <vector>

namespace labyrinth_test {

// The directions that lead the player to the exit, in order; empty when
// there is no way (or the player stands on it).
inline std::vector<int> WayOut(const doors::Labyrinth& m)
{
    using namespace doors::maze;
    const int R = m.rowCount, C = m.colCount;
    std::vector<int> cameBy(size_t(R * C), -1);
    std::vector<bool> seen(size_t(R * C), false);
    auto id = [C](int r, int c) { return r * C + c; };
    std::queue<doors::TCell> todo;
    todo.push(m.player);
    seen[size_t(id(m.player.row, m.player.col))] = true;
    while (!todo.empty()) {
        const doors::TCell here = todo.front();
        todo.pop();
        if (here == m.exit)
            break;
        for (int d = 0; d < 4; ++d) {
            if (!(m.cell(here.row, here.col) & Opening(d)))
                continue;
            const int r = here.row + RowStep[d], c = here.col + ColumnStep[d];
            if (!m.inside(r, c) || seen[size_t(id(r, c))])
                continue;
            seen[size_t(id(r, c))] = true;
            cameBy[size_t(id(r, c))] = d;
            todo.push({r, c});
        }
    }
    std::vector<int> way;
    for (doors::TCell at = m.exit; !(at == m.player);) {
        const int d = cameBy[size_t(id(at.row, at.col))];
        if (d < 0)
            return {};
        way.push_back(d);
        at = {at.row - RowStep[d], at.col - ColumnStep[d]};
    }
    std::reverse(way.begin(), way.end());
    return way;
}

struct Survey {
    int openings = 0;         // walls opened between two cells of the area
    int reachable = 0;        // cells reachable from the top left cell
    int oneSided = 0;         // openings without their partner on the neighbour
    int outward = 0;          // openings that lead out of the area
    int leftoverBits = 0;     // cells with a bit above the four openings
};

inline Survey SurveyOf(const doors::Labyrinth& m)
{
    using namespace doors::maze;
    Survey s;
    const int R = m.rowCount, C = m.colCount;
    for (int r = 0; r < R; ++r)
        for (int c = 0; c < C; ++c) {
            if (m.cell(r, c) >= 16)
                ++s.leftoverBits;
            for (int d = 0; d < 4; ++d) {
                if (!(m.cell(r, c) & Opening(d)))
                    continue;
                const int nr = r + RowStep[d], nc = c + ColumnStep[d];
                if (!m.inside(nr, nc)) {
                    ++s.outward;
                    continue;
                }
                if (!(m.cell(nr, nc) & Opening(Opposite(d))))
                    ++s.oneSided;
                if (d == DirEast || d == DirSouth)
                    ++s.openings;
            }
        }
    std::vector<bool> seen(size_t(R * C), false);
    std::vector<doors::TCell> todo{{0, 0}};
    seen[0] = true;
    while (!todo.empty()) {
        const doors::TCell here = todo.back();
        todo.pop_back();
        ++s.reachable;
        for (int d = 0; d < 4; ++d) {
            const int r = here.row + RowStep[d], c = here.col + ColumnStep[d];
            if ((m.cell(here.row, here.col) & Opening(d)) && m.inside(r, c) && !seen[size_t(r * C + c)]) {
                seen[size_t(r * C + c)] = true;
                todo.push_back({r, c});
            }
        }
    }
    return s;
}

} // namespace labyrinth_test
