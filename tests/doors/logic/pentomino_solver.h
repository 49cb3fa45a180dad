// A solver for the pentomino tree, for the tests: the unit squares of each
// piece's outline in each of its orientations (made with the door's own turn
// and mirror), and a backtracking search over bit masks of the tree's cells
// that covers the first free cell first and gives up on a board whose free
// cells fall into patches that no set of pentominoes fills. It counts the
// tilings and keeps the first one as the moves a player makes: mirror or not,
// how many quarter turns, and the whole grid position to drop the piece at.
#pragma once

#include "doors/logic/pentomino.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstdint>
#include <cstddef>
#include <set>
#include <utility>
#include <vector>

namespace pentomino_test {

// The unit squares inside a piece's outline, by their lower left vertex
// (grid units, y up).
inline std::vector<base::TPoint> Squares(const doors::PentominoPiece& p)
{
    int x0 = p.vertices[0].X, x1 = x0, y0 = p.vertices[0].Y, y1 = y0;
    for (int i = 0; i < p.m; ++i) {
        x0 = std::min(x0, p.vertices[i].X);
        x1 = std::max(x1, p.vertices[i].X);
        y0 = std::min(y0, p.vertices[i].Y);
        y1 = std::max(y1, p.vertices[i].Y);
    }
    std::vector<base::TPoint> squares;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // Even-odd ray to the right from the square's centre.
            const double cx = x + 0.5, cy = y + 0.5;
            bool inside = false;
            for (int i = 0, j = p.m - 1; i < p.m; j = i++) {
                const base::TPoint a = p.vertices[i], b = p.vertices[j];
                if ((a.Y > cy) != (b.Y > cy) && cx < a.X + (cy - a.Y) * (b.X - a.X) / double(b.Y - a.Y))
                    inside = !inside;
            }
            if (inside)
                squares.push_back({x, y});
        }
    return squares;
}

// The grid cell (column, row; row down) that a square covers with the piece
// at whole position (px, py): one unit right of the position, y turned.
inline base::TPoint CellOf(base::TPoint square, int px, int py) { return {px + square.X + 1, py - square.Y - 1}; }

struct Placement {
    int piece = 0;
    bool mirrored = false; // mirrored first (Ctrl + right click) ...
    int turns = 0;         // ... then turned by right clicks
    int px = 0, py = 0;    // the whole position to drop it at
};

// The piece k of the game after the moves of an orientation.
inline doors::PentominoPiece Oriented(const doors::Pentomino& game, int k, bool mirrored, int turns)
{
    doors::Pentomino g = game;
    if (mirrored)
        g.mirror(k);
    for (int t = 0; t < turns; ++t)
        g.turn(k);
    return g.pieces[k];
}

class Solver {
public:
    // The tree of a game after reset, placed as in a paint box of
    // width x height. The cells are numbered from the trunk up, row by row
    // (the search is quickest that way round); every placement of every
    // piece inside the tree is listed once, as a bit mask over the cells,
    // under the first cell that it covers.
    Solver(const doors::Pentomino& game, int width, int height)
    {
        std::vector<std::pair<int, int>> cells; // (row, column)
        for (base::TPoint c : game.treeCells(width, height))
            cells.push_back({c.Y, c.X});
        assert(cells.size() <= 64);
        std::sort(cells.begin(), cells.end(),
                  [](auto a, auto b) { return std::pair{-a.first, a.second} < std::pair{-b.first, b.second}; });
        auto bitOf = [&cells](int row, int col) {
            const auto it = std::find(cells.begin(), cells.end(), std::pair{row, col});
            return it != cells.end() ? int(it - cells.begin()) : -1;
        };
        full_ = cells.size() == 64 ? ~0ull : (1ull << cells.size()) - 1;
        byCell_.resize(cells.size());
        neighbours_.resize(cells.size());
        for (size_t i = 0; i < cells.size(); ++i)
            for (auto [dr, dc] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                const int b = bitOf(cells[i].first + dr, cells[i].second + dc);
                if (b >= 0)
                    neighbours_[i] |= 1ull << b;
            }

        for (int k = 1; k <= game.pieceCount; ++k) {
            std::set<uint64_t> seen;
            for (int mirrored = 0; mirrored < 2; ++mirrored)
                for (int turns = 0; turns < 4; ++turns) {
                    const std::vector<base::TPoint> squares = Squares(Oriented(game, k, bool(mirrored), turns));
                    for (const auto& [row, col] : cells) {
                        // The position that puts the first square here.
                        const base::TPoint at = CellOf(squares.front(), 0, 0);
                        const int px = col - at.X, py = row - at.Y;
                        uint64_t mask = 0;
                        bool inside = true;
                        for (base::TPoint q : squares) {
                            const base::TPoint c = CellOf(q, px, py);
                            const int b = bitOf(c.Y, c.X);
                            inside = inside && b >= 0;
                            if (b >= 0)
                                mask |= 1ull << b;
                        }
                        if (!inside || !seen.insert(mask).second)
                            continue;
                        const Option o{mask, {k, bool(mirrored), turns, px, py}};
                        byCell_[size_t(std::countr_zero(mask))].push_back(o);
                    }
                }
        }
    }

    // Counts every tiling (up to `limit`); keeps the first.
    long count(long limit = 1000000)
    {
        limit_ = limit;
        found_ = 0;
        current_.clear();
        search(0, 0);
        return found_;
    }
    const std::vector<Placement>& first() const { return first_; }

private:
    struct Option {
        uint64_t mask;
        Placement placement;
    };

    void search(uint64_t covered, unsigned used)
    {
        if (found_ >= limit_)
            return;
        if (covered == full_) {
            if (found_++ == 0)
                first_ = current_;
            return;
        }
        // Every walled-off patch of free cells must take whole pieces.
        for (uint64_t rest = full_ & ~covered; rest != 0;) {
            uint64_t patch = rest & -rest, grown = 0;
            while (grown != patch) {
                grown = patch;
                for (uint64_t b = grown; b != 0; b &= b - 1)
                    patch |= neighbours_[size_t(std::countr_zero(b))];
                patch &= rest;
            }
            if (std::popcount(patch) % 5 != 0)
                return;
            rest &= ~patch;
        }
        // The first free cell.
        for (const Option& o : byCell_[size_t(std::countr_zero(full_ & ~covered))]) {
            if (!fits(o, covered, used))
                continue;
            current_.push_back(o.placement);
            search(covered | o.mask, used | (1u << o.placement.piece));
            current_.pop_back();
        }
    }

    static bool fits(const Option& o, uint64_t covered, unsigned used)
    {
        return !(used & (1u << o.placement.piece)) && !(covered & o.mask);
    }

    uint64_t full_ = 0;
    std::vector<std::vector<Option>> byCell_; // by the first cell they cover
    std::vector<uint64_t> neighbours_;
    std::vector<Placement> current_, first_;
    long found_ = 0, limit_ = 0;
};

} // namespace pentomino_test
