// A solver for the car park, for the tests: a breadth-first search over the
// positions of a case, where one move slides one vehicle any number of free
// cells along its direction. It finds a shortest solution and tells, for
// every move, the vehicle and the cell its top or left end goes to.
#pragma once

#include "doors/sliding/parken.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

namespace parken_test {

struct CarMove {
    int vehicle;
    int col, row; // where its top or left end goes
};

struct Solution {
    bool solved = false;
    std::vector<CarMove> moves;
    size_t positions = 0; // how many positions the search saw
};

// A position: the column of every horizontal and the row of every vertical
// vehicle, three bits a vehicle (number n at bits 3(n-1)).
inline int along(uint64_t s, int n) { return int((s >> (3 * (n - 1))) & 7); }
inline uint64_t with(uint64_t s, int n, int v)
{
    const int shift = 3 * (n - 1);
    return (s & ~(uint64_t(7) << shift)) | (uint64_t(v) << shift);
}

inline Solution solve(const doors::TCase& c)
{
    const int count = c.count;
    uint64_t start = 0;
    for (int n = 1; n <= count; ++n) {
        const doors::Tvehicle& v = c.vehicle(n);
        start = with(start, n, v.horizontal() ? v.col : v.row);
    }
    const doors::Tvehicle& target = c.vehicle(c.target);
    const int goal = target.horizontal() ? c.exitCol : c.exitRow;

    struct Seen {
        uint64_t parent;
        CarMove move;
    };
    std::unordered_map<uint64_t, Seen> seen;
    std::deque<uint64_t> open;
    seen[start] = {start, {0, 0, 0}};
    open.push_back(start);
    Solution result;
    uint64_t found = 0;
    bool done = c.target > 0 && along(start, c.target) == goal;
    if (done)
        found = start;
    while (!open.empty() && !done) {
        const uint64_t s = open.front();
        open.pop_front();
        int board[8][8] = {};
        for (int n = 1; n <= count; ++n) {
            const doors::Tvehicle& v = c.vehicle(n);
            for (int i = 0; i < v.size; ++i) {
                if (v.horizontal())
                    board[along(s, n) + i][v.row] = n;
                else
                    board[v.col][along(s, n) + i] = n;
            }
        }
        for (int n = 1; n <= count && !done; ++n) {
            const doors::Tvehicle& v = c.vehicle(n);
            const int p = along(s, n);
            for (int step : {-1, 1}) {
                for (int q = p + step; q >= 1 && q + v.size - 1 <= 6; q += step) {
                    const int entered = step < 0 ? q : q + v.size - 1;
                    if ((v.horizontal() ? board[entered][v.row] : board[v.col][entered]) != 0)
                        break;
                    const uint64_t t = with(s, n, q);
                    if (seen.count(t))
                        continue;
                    seen[t] = {s, {n, v.horizontal() ? q : v.col, v.horizontal() ? v.row : q}};
                    if (n == c.target && q == goal) {
                        found = t;
                        done = true;
                        break;
                    }
                    open.push_back(t);
                }
                if (done)
                    break;
            }
        }
    }
    result.positions = seen.size();
    if (!done)
        return result;
    result.solved = true;
    for (uint64_t s = found; s != start; s = seen[s].parent)
        result.moves.push_back(seen[s].move);
    std::reverse(result.moves.begin(), result.moves.end());
    return result;
}

} // namespace parken_test
