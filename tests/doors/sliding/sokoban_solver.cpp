// The warehouse solver of the tests: the search over pushes from milestone
// to milestone that sokoban_solver.h describes.
#include "sokoban_solver.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <queue>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace sokoban_test {

namespace {

// The search itself, built for one level.
class PushSearch {
public:
    static constexpr int MaxCells = 256;
    using Bits = std::array<uint64_t, MaxCells / 64>;

    explicit PushSearch(const Sokoban& game) : game_(game) { index(); }

    Solution solve(const std::vector<Milestone>& plan, size_t budget, int ways)
    {
        Solution result;
        if (cells_ == 0 || boxCount_ != goalCount_ || !packingOrder())
            return result;
        std::vector<Target> milestones;
        for (const Milestone& m : plan) {
            const int box = m.box.c == 0 ? -1 : cellAt(m.box.c, m.box.r), to = cellAt(m.to.c, m.to.r);
            if (to < 0 || (m.box.c != 0 && box < 0))
                return result;
            milestones.push_back({box, to});
        }
        for (int g : order_)
            if (std::none_of(milestones.begin(), milestones.end(), [g](const Target& t) { return t.to == g; }))
                milestones.push_back({-1, g});

        std::vector<Push> pushes;
        if (!stages(milestones, 0, startBoxes_, Bits{}, start_, budget, ways, pushes, result.explored))
            return result;
        Bits boxes = startBoxes_;
        int elf = start_;
        for (const Push& p : pushes) {
            result.moves += path(boxes, elf, next(p.box, opposite(p.direction)));
            result.moves += char(step[p.direction] - 'a' + 'A');
            clear(boxes, p.box);
            put(boxes, next(p.box, p.direction));
            elf = p.box;
        }
        result.pushes = pushes.size();
        result.solved = true;
        return result;
    }

    // The places in the order they are filled, as cells.
    std::vector<Cell> order() const
    {
        std::vector<Cell> out;
        for (int g : order_)
            out.push_back({coords_[size_t(g)].first, coords_[size_t(g)].second});
        return out;
    }

private:
    static constexpr int dc[4] = {-1, 1, 0, 0};
    static constexpr int dr[4] = {0, 0, -1, 1};
    static constexpr char step[4] = {'l', 'r', 'u', 'd'};
    static int opposite(int d) { return d ^ 1; }

    struct Push {
        int box, direction;
    };
    // A milestone as cells: the box to bring (-1: any) and where.
    struct Target {
        int box, to;
    };
    struct Key {
        Bits boxes;
        int elf;
        int tracked = -1;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const
        {
            uint64_t h = (uint64_t(k.elf) * 257 + uint64_t(k.tracked + 1)) * 0x9E3779B97F4A7C15ull;
            for (uint64_t w : k.boxes)
                h = (h ^ w) * 0xBF58476D1CE4E5B9ull + (h >> 29);
            return size_t(h);
        }
    };
    struct Node {
        Bits boxes;
        int elf; // the first cell of the elf's area
        int parent;
        Push push; // the push that led here
        int g;
        int tracked; // where the box of the milestone stands (-1: any box will do)
    };

    static bool has(const Bits& b, int i) { return (b[size_t(i) / 64] >> (i % 64)) & 1; }
    static void put(Bits& b, int i) { b[size_t(i) / 64] |= uint64_t(1) << (i % 64); }
    static void clear(Bits& b, int i) { b[size_t(i) / 64] &= ~(uint64_t(1) << (i % 64)); }
    static Bits both(Bits a, const Bits& b)
    {
        for (size_t w = 0; w < a.size(); ++w)
            a[w] |= b[w];
        return a;
    }
    static bool within(const Bits& a, const Bits& b)
    {
        for (size_t w = 0; w < a.size(); ++w)
            if (a[w] & ~b[w])
                return false;
        return true;
    }
    int next(int i, int d) const { return next_[size_t(i)][size_t(d)]; }
    int cellAt(int c, int r) const
    {
        for (size_t i = 0; i < coords_.size(); ++i)
            if (coords_[i].first == c && coords_[i].second == r)
                return int(i);
        return -1;
    }
    std::vector<int> goalList() const
    {
        std::vector<int> all;
        for (int i = 0; i < int(coords_.size()); ++i)
            if (has(goals_, i))
                all.push_back(i);
        return all;
    }

    // Numbers every cell the elf could reach on an empty floor.
    void index()
    {
        constexpr int stride = Sokoban::Columns + 2;
        std::vector<int> id(size_t(stride * (Sokoban::Rows + 2)), -1);
        auto at = [](int c, int r) { return size_t(r * stride + c); };
        const int ec = game_.elfColumn, er = game_.elfRow;
        if (game_.current.at(ec, er) != Sokoban::Elf)
            return;
        id[at(ec, er)] = 0;
        coords_.push_back({ec, er});
        for (size_t k = 0; k < coords_.size(); ++k)
            for (int d = 0; d < 4; ++d) {
                const int c = coords_[k].first + dc[d], r = coords_[k].second + dr[d];
                const char v = game_.current.at(c, r);
                if (!Sokoban::Layer::onBoard(c, r) || id[at(c, r)] >= 0 ||
                    (v != Sokoban::Floor && v != Sokoban::Place && v != Sokoban::Box))
                    continue;
                if (int(coords_.size()) == MaxCells)
                    return;
                id[at(c, r)] = int(coords_.size());
                coords_.push_back({c, r});
            }
        next_.assign(coords_.size(), {-1, -1, -1, -1});
        for (size_t i = 0; i < coords_.size(); ++i) {
            const auto [c, r] = coords_[i];
            for (int d = 0; d < 4; ++d)
                if (Sokoban::Layer::onBoard(c + dc[d], r + dr[d]))
                    next_[i][size_t(d)] = id[at(c + dc[d], r + dr[d])];
            if (game_.current[c][r] == Sokoban::Box) {
                put(startBoxes_, int(i));
                ++boxCount_;
            }
            if (game_.places[c][r] == Sokoban::Place) {
                put(goals_, int(i));
                ++goalCount_;
            }
        }
        cells_ = coords_.size();
        // A marked place the elf cannot reach on an empty floor can never
        // be filled.
        for (int r = 1; r <= Sokoban::Rows; ++r)
            for (int c = 1; c <= Sokoban::Columns; ++c)
                if (game_.places[c][r] == Sokoban::Place && id[at(c, r)] < 0)
                    goalCount_ = -1;
    }

    // The fewest pushes that take a lone box from each cell onto one of the
    // targets, the walls standing; INT_MAX where no push leads there.
    std::vector<int> pullDistances(const std::vector<int>& targets, const Bits& walls) const
    {
        std::vector<int> dist(cells_, INT_MAX);
        std::vector<int> todo;
        for (int t : targets) {
            dist[size_t(t)] = 0;
            todo.push_back(t);
        }
        for (size_t k = 0; k < todo.size(); ++k)
            for (int d = 0; d < 4; ++d) {
                // A push in direction d moved the box from x to here, the
                // elf standing behind x.
                const int x = next(todo[k], opposite(d));
                if (x < 0 || has(walls, x) || dist[size_t(x)] != INT_MAX)
                    continue;
                const int behind = next(x, opposite(d));
                if (behind < 0 || has(walls, behind))
                    continue;
                dist[size_t(x)] = dist[size_t(todo[k])] + 1;
                todo.push_back(x);
            }
        return dist;
    }

    void reachable(const Bits& blocked, int from, std::vector<char>& reach) const
    {
        reach.assign(cells_, 0);
        std::vector<int> todo = {from};
        reach[size_t(from)] = 1;
        for (size_t k = 0; k < todo.size(); ++k)
            for (int d = 0; d < 4; ++d) {
                const int j = next(todo[k], d);
                if (j >= 0 && !reach[size_t(j)] && !has(blocked, j)) {
                    reach[size_t(j)] = 1;
                    todo.push_back(j);
                }
            }
    }

    // The first cell of the elf's area: one name for every cell of it.
    int normalise(const Bits& blocked, int from) const
    {
        std::vector<char> reach;
        reachable(blocked, from, reach);
        return int(std::find(reach.begin(), reach.end(), 1) - reach.begin());
    }

    // ---------------------------------------------------------------------
    // The packing order.

    bool packingOrder()
    {
        const std::vector<int> live = pullDistances(goalList(), Bits{});
        if (!unpack(goals_, live))
            return false;
        std::reverse(order_.begin(), order_.end());
        return true;
    }

    // Takes the boxes out of the full set of places one by one, the place
    // nearest to the outside first; a choice that leads nowhere is taken
    // back. A place that holds its box from the start may keep it.
    bool unpack(const Bits& filled, const std::vector<int>& live)
    {
        std::vector<std::pair<int, int>> candidates; // pushes, place
        for (int g : goalList())
            if (has(filled, g)) {
                const int pushes = fillableLast(filled, g, live);
                if (pushes >= 0)
                    candidates.push_back({pushes, g});
                else if (has(startBoxes_, g))
                    candidates.push_back({INT_MAX, g}); // its box may simply stay: filled first
            }
        if (candidates.empty())
            return filled == Bits{};
        std::sort(candidates.begin(), candidates.end());
        for (const auto& [pushes, g] : candidates) {
            Bits rest = filled;
            clear(rest, g);
            order_.push_back(g);
            if (unpack(rest, live))
                return true;
            order_.pop_back();
        }
        return false;
    }

    // The fewest pushes that take a lone box from a cell off the places into
    // g while the other places of `filled` hold boxes (-1: none do): a
    // breadth-first search over the box and the elf's area.
    int fillableLast(const Bits& filled, int g, const std::vector<int>& live) const
    {
        Bits walls = filled;
        clear(walls, g);
        struct Position {
            int box, area, pushes;
        };
        std::unordered_set<int64_t> seen;
        std::vector<Position> todo;
        auto visit = [&](int box, int from, int pushes) {
            Bits with = walls;
            put(with, box);
            const int area = normalise(with, from);
            if (seen.insert(int64_t(box) * MaxCells + area).second)
                todo.push_back({box, area, pushes});
        };
        for (int x = 0; x < int(cells_); ++x)
            if (!has(goals_, x) && live[size_t(x)] != INT_MAX)
                for (int d = 0; d < 4; ++d)
                    if (next(x, d) >= 0 && !has(walls, next(x, d)))
                        visit(x, next(x, d), 0);
        std::vector<char> reach;
        for (size_t k = 0; k < todo.size(); ++k) {
            const Position p = todo[k];
            if (p.box == g)
                return p.pushes;
            Bits with = walls;
            put(with, p.box);
            reachable(with, p.area, reach);
            for (int d = 0; d < 4; ++d) {
                const int from = next(p.box, opposite(d)), to = next(p.box, d);
                if (from >= 0 && to >= 0 && reach[size_t(from)] && !has(with, to))
                    visit(to, p.box, p.pushes + 1);
            }
        }
        return -1;
    }

    // ---------------------------------------------------------------------
    // The stages.

    // What a stage knows: the filled places (walls), the places still open,
    // where a box may stand, and how far each cell is from the milestone.
    struct Stage {
        Bits walls{};
        Bits open{}; // open places and the milestone: a box may rest there
        std::vector<int> live;
        std::vector<int> toMilestone;
        int milestone = 0;
        int box = -1; // the box to bring there, or -1
    };

    Stage stageFor(const std::vector<Target>& milestones, size_t k, const Bits& walls) const
    {
        Stage st;
        st.walls = walls;
        st.milestone = milestones[k].to;
        st.box = milestones[k].box;
        std::vector<int> open = {st.milestone};
        put(st.open, st.milestone);
        for (int g : order_)
            if (!has(walls, g)) {
                open.push_back(g);
                put(st.open, g);
            }
        st.live = pullDistances(open, walls);
        st.toMilestone = pullDistances({st.milestone}, walls);
        return st;
    }

    // One stage's search; next() gives its ways to the milestone one by one.
    class Search {
    public:
        Search(const PushSearch& solver, const Stage& stage, const Bits& boxes, int elf) : s_(solver), st_(stage)
        {
            nodes_.push_back({boxes, s_.normalise(both(boxes, st_.walls), elf), -1, {}, 0, st_.box});
            seen_.insert({nodes_[0].boxes, nodes_[0].elf, st_.box});
            queue_.push({estimate(nodes_[0]), 0, 0});
        }

        bool next(size_t budget, std::vector<Push>& pushes, Bits& boxes, int& elf, size_t& explored)
        {
            std::vector<char> reach;
            while (!queue_.empty() && spent_ < budget) {
                const Entry e = queue_.top();
                queue_.pop();
                ++spent_;
                ++explored;
                const Node node = nodes_[size_t(e.node)];
                if (node.tracked >= 0 ? node.tracked == st_.milestone : has(node.boxes, st_.milestone)) {
                    pushes.clear();
                    for (int i = e.node; nodes_[size_t(i)].parent >= 0; i = nodes_[size_t(i)].parent)
                        pushes.push_back(nodes_[size_t(i)].push);
                    std::reverse(pushes.begin(), pushes.end());
                    boxes = node.boxes;
                    if (!pushes.empty())
                        elf = pushes.back().box;
                    return true;
                }
                const Bits blocked = both(node.boxes, st_.walls);
                s_.reachable(blocked, node.elf, reach);
                for (int b = 0; b < int(s_.cells_); ++b) {
                    if (!has(node.boxes, b))
                        continue;
                    for (int d = 0; d < 4; ++d) {
                        const int from = s_.next(b, opposite(d)), to = s_.next(b, d);
                        if (from < 0 || to < 0 || !reach[size_t(from)] || has(blocked, to) ||
                            st_.live[size_t(to)] == INT_MAX)
                            continue;
                        Bits moved = node.boxes;
                        clear(moved, b);
                        put(moved, to);
                        if (s_.frozenOffPlace(moved, st_, to))
                            continue;
                        const int tracked = node.tracked == b ? to : node.tracked;
                        const Key key{moved, s_.normalise(both(moved, st_.walls), b), tracked};
                        if (!seen_.insert(key).second || s_.corralClosed(moved, st_, b))
                            continue;
                        const Node child{moved, key.elf, e.node, {b, d}, node.g + 1, tracked};
                        queue_.push({node.g + 1 + 2 * estimate(child), node.g + 1, int(nodes_.size())});
                        nodes_.push_back(child);
                    }
                }
            }
            return false;
        }

    private:
        struct Entry {
            int f, g, node;
            bool operator<(const Entry& o) const { return f != o.f ? f > o.f : g < o.g; }
        };
        // The pushes the milestone's box, or the nearest box, still needs.
        int estimate(const Node& n) const
        {
            if (n.tracked >= 0)
                return std::min(st_.toMilestone[size_t(n.tracked)], INT_MAX / 4);
            int nearest = INT_MAX / 4;
            for (int i = 0; i < int(s_.cells_); ++i)
                if (has(n.boxes, i))
                    nearest = std::min(nearest, st_.toMilestone[size_t(i)]);
            return nearest;
        }

        const PushSearch& s_;
        const Stage& st_;
        std::vector<Node> nodes_;
        std::unordered_set<Key, KeyHash> seen_;
        std::priority_queue<Entry> queue_;
        size_t spent_ = 0;
    };

    bool stages(const std::vector<Target>& milestones, size_t k, const Bits& boxes, const Bits& walls, int elf,
                size_t budget, int ways, std::vector<Push>& pushes, size_t& explored) const
    {
        if (k == milestones.size())
            return true;
        const Stage st = stageFor(milestones, k, walls);
        Search search(*this, st, boxes, elf);
        std::vector<Push> more;
        for (int way = 0; way < ways; ++way) {
            Bits after;
            int elfAfter = elf;
            if (!search.next(budget, more, after, elfAfter, explored))
                return false;
            Bits filled = walls;
            if (has(goals_, st.milestone)) {
                // A filled place stands for good.
                clear(after, st.milestone);
                put(filled, st.milestone);
            }
            const size_t mark = pushes.size();
            pushes.insert(pushes.end(), more.begin(), more.end());
            if (stages(milestones, k + 1, after, filled, elfAfter, budget, ways, pushes, explored))
                return true;
            pushes.resize(mark);
        }
        return false;
    }

    // ---------------------------------------------------------------------
    // Positions that can never be solved.

    // Whether the box at b is held along the axis (0: left-right, 1:
    // up-down): by a wall, by dead squares on both sides, or by a box that
    // is itself frozen (the boxes in `held` counting as walls meanwhile).
    bool blocked(const Bits& boxes, const Stage& st, int b, int axis, std::vector<int>& held, Bits& frozen) const
    {
        const int a = next(b, 2 * axis), z = next(b, 2 * axis + 1);
        if (a < 0 || z < 0 || has(st.walls, a) || has(st.walls, z))
            return true;
        if (st.live[size_t(a)] == INT_MAX && st.live[size_t(z)] == INT_MAX)
            return true;
        for (int n : {a, z})
            if (has(boxes, n) &&
                (std::find(held.begin(), held.end(), n) != held.end() || isFrozen(boxes, st, n, held, frozen)))
                return true;
        return false;
    }

    bool isFrozen(const Bits& boxes, const Stage& st, int b, std::vector<int>& held, Bits& frozen) const
    {
        held.push_back(b);
        const bool f = blocked(boxes, st, b, 0, held, frozen) && blocked(boxes, st, b, 1, held, frozen);
        held.pop_back();
        if (f)
            put(frozen, b);
        return f;
    }

    bool frozenOffPlace(const Bits& boxes, const Stage& st, int b) const
    {
        std::vector<int> held;
        Bits frozen{};
        return isFrozen(boxes, st, b, held, frozen) && !within(frozen, st.open);
    }

    bool corralClosed(const Bits& boxes, const Stage& st, int elf) const
    {
        std::vector<char> reach, seen(cells_, 0);
        reachable(both(boxes, st.walls), elf, reach);
        for (int c0 = 0; c0 < int(cells_); ++c0) {
            if (reach[size_t(c0)] || seen[size_t(c0)] || has(boxes, c0) || has(st.walls, c0))
                continue;
            // One corral and the boxes along it.
            std::vector<int> area = {c0};
            seen[size_t(c0)] = 1;
            Bits inside{}, border{};
            int count = 0;
            bool openPlace = false;
            for (size_t k = 0; k < area.size(); ++k) {
                put(inside, area[k]);
                openPlace = openPlace || has(st.open, area[k]);
                for (int d = 0; d < 4; ++d) {
                    const int j = next(area[k], d);
                    if (j < 0 || has(st.walls, j))
                        continue;
                    if (has(boxes, j)) {
                        if (!has(border, j)) {
                            put(border, j);
                            ++count;
                        }
                    } else if (!reach[size_t(j)] && !seen[size_t(j)]) {
                        seen[size_t(j)] = 1;
                        area.push_back(j);
                    }
                }
            }
            if (count > 6 || (!openPlace && within(border, st.open)))
                continue;
            if (!corralOpens(border, st, elf, inside))
                return true;
        }
        return false;
    }

    // Whether the corral's boxes alone can let the elf into it, or all come
    // to rest on open places (a few thousand positions at most; beyond that
    // the corral counts as open).
    bool corralOpens(const Bits& border, const Stage& st, int elf, const Bits& inside) const
    {
        std::unordered_set<Key, KeyHash> seen;
        std::vector<Key> todo = {{border, normalise(both(border, st.walls), elf)}};
        seen.insert(todo[0]);
        std::vector<char> reach;
        for (size_t k = 0; k < todo.size(); ++k) {
            if (k == 3000)
                return true;
            const Key cur = todo[k];
            if (within(cur.boxes, st.open))
                return true;
            reachable(both(cur.boxes, st.walls), cur.elf, reach);
            for (int i = 0; i < int(cells_); ++i)
                if (reach[size_t(i)] && has(inside, i))
                    return true;
            for (int b = 0; b < int(cells_); ++b) {
                if (!has(cur.boxes, b))
                    continue;
                for (int d = 0; d < 4; ++d) {
                    const int from = next(b, opposite(d)), to = next(b, d);
                    if (from < 0 || to < 0 || !reach[size_t(from)] || has(cur.boxes, to) || has(st.walls, to) ||
                        st.live[size_t(to)] == INT_MAX)
                        continue;
                    Bits moved = cur.boxes;
                    clear(moved, b);
                    put(moved, to);
                    if (frozenOffPlace(moved, st, to))
                        continue;
                    const Key key{moved, normalise(both(moved, st.walls), b)};
                    if (seen.insert(key).second)
                        todo.push_back(key);
                }
            }
        }
        return false;
    }

    // The steps from `from` to `to` around the blocked cells, as letters.
    std::string path(const Bits& blocked, int from, int to) const
    {
        std::vector<int> previous(cells_, -2);
        std::vector<int> todo = {from};
        previous[size_t(from)] = -1;
        for (size_t k = 0; k < todo.size() && previous[size_t(to)] == -2; ++k)
            for (int d = 0; d < 4; ++d) {
                const int j = next(todo[k], d);
                if (j >= 0 && previous[size_t(j)] == -2 && !has(blocked, j)) {
                    previous[size_t(j)] = todo[k];
                    todo.push_back(j);
                }
            }
        std::string steps;
        for (int i = to; previous[size_t(i)] >= 0; i = previous[size_t(i)])
            for (int d = 0; d < 4; ++d)
                if (next(previous[size_t(i)], d) == i)
                    steps += step[d];
        return {steps.rbegin(), steps.rend()};
    }

    const Sokoban& game_;
    std::vector<std::pair<int, int>> coords_; // column and row of each cell
    size_t cells_ = 0;
    std::vector<std::array<int, 4>> next_; // the neighbour in each direction, -1 for a wall
    Bits startBoxes_{}, goals_{};
    int boxCount_ = 0, goalCount_ = 0;
    int start_ = 0;
    std::vector<int> order_; // the places in the order they are filled
};

} // namespace

Solver::Solver(const Sokoban& game) : game_(game) {}

Solution Solver::solve(const std::vector<Milestone>& plan, size_t budget, int ways) const
{
    return PushSearch(game_).solve(plan, budget, ways);
}

std::vector<Cell> Solver::order() const { return PushSearch(game_).order(); }

// The opening of level 52. The elf starts shut in with three boxes, and
// column 11 is the only way out of the corner for him and for them. The box
// above him goes up the column first, high enough that the ring of passages
// round the warehouse stays open behind it; the box at the top right is
// pushed across the top, out of the way of the boxes that will come down the
// column; the box at the far right of the corner follows the first up the
// column; then the middle one can leave the corner the only way it has, into
// the places, and fills the deepest of them.
std::vector<Milestone> Level52Opening()
{
    return {{{11, 11}, {11, 4}}, {{13, 3}, {9, 3}}, {{13, 13}, {11, 7}}, {{12, 12}, {7, 14}}};
}

// Plays the letters on the game: steps and pushes alike are one move each.
bool play(Sokoban& game, const std::string& moves)
{
    for (char m : moves) {
        const bool moved = m == 'l' || m == 'L'   ? game.left()
                           : m == 'r' || m == 'R' ? game.right()
                           : m == 'u' || m == 'U' ? game.up()
                                                  : game.down();
        if (!moved)
            return false;
    }
    return true;
}

} // namespace sokoban_test
