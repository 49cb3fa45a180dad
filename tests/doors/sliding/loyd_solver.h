// A solver for the fifteen puzzle, for the tests: weighted A* over the
// positions with the tiles' Manhattan distance as the estimate. It finds a
// short solution (not always the shortest) quickly and tells the cells to
// click, one per move.
#pragma once

#include "doors/sliding/loyd.h"

#include <cstdint>
#include <cstdlib>
#include <queue>
#include <unordered_map>
#include <utility>
#include <vector>

namespace loyd_test {

// The two boards hold the same tiles in the same cells, border included.
inline bool sameBoard(const doors::Loyd& a, const doors::Loyd& b) { return a.board == b.board; }

struct CellClick {
    int c, r;
};

inline int tileAt(uint64_t s, int i) { return int((s >> (4 * i)) & 15); }

inline int distanceHome(uint64_t s)
{
    int d = 0;
    for (int i = 0; i < 16; ++i) {
        const int t = tileAt(s, i);
        if (t > 0)
            d += std::abs(i % 4 - (t - 1) % 4) + std::abs(i / 4 - (t - 1) / 4);
    }
    return d;
}

// The clicks that solve the board, in order; empty when it is solved or
// when the node budget runs out on an unsolvable position.
inline std::vector<CellClick> solve(const doors::Loyd& game, size_t budget = 3000000)
{
    uint64_t start = 0;
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c)
            start |= uint64_t(game.board[c][r] & 15) << (4 * ((r - 1) * 4 + c - 1));
    uint64_t goal = 0;
    for (int i = 0; i < 15; ++i)
        goal |= uint64_t(i + 1) << (4 * i);

    struct Node {
        uint64_t parent;
        int g;
        int8_t clicked; // the cell whose tile moved into the gap
    };
    std::unordered_map<uint64_t, Node> seen;
    using Entry = std::pair<int, uint64_t>; // (estimate, position)
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    seen[start] = {start, 0, -1};
    open.push({3 * distanceHome(start), start});
    while (!open.empty() && seen.size() < budget) {
        const uint64_t s = open.top().second;
        open.pop();
        if (s == goal) {
            std::vector<CellClick> clicks;
            for (uint64_t p = s; p != start; p = seen[p].parent) {
                const int i = seen[p].clicked;
                clicks.insert(clicks.begin(), {i % 4 + 1, i / 4 + 1});
            }
            return clicks;
        }
        const int g = seen[s].g;
        int gap = 0;
        while (tileAt(s, gap) != 0)
            ++gap;
        const int gc = gap % 4, gr = gap / 4;
        const int dc[4] = {-1, 1, 0, 0}, dr[4] = {0, 0, -1, 1};
        for (int k = 0; k < 4; ++k) {
            const int c = gc + dc[k], r = gr + dr[k];
            if (c < 0 || c > 3 || r < 0 || r > 3)
                continue;
            const int i = r * 4 + c;
            const uint64_t t = uint64_t(tileAt(s, i));
            const uint64_t next = (s & ~(uint64_t(15) << (4 * i))) | (t << (4 * gap));
            auto it = seen.find(next);
            if (it != seen.end() && it->second.g <= g + 1)
                continue;
            seen[next] = {s, g + 1, int8_t(i)};
            open.push({g + 1 + 3 * distanceHome(next), next});
        }
    }
    return {};
}

} // namespace loyd_test
