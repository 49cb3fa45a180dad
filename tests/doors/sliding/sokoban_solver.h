// A solver for the warehouse, for the tests. It searches over pushes, not
// steps: a position is the set of boxes and the area the elf can reach
// without pushing, and its successors are the pushes he can make from there.
//
// The search goes from milestone to milestone: each is a cell that must come
// to hold a box (a given box, or any), and each stage is an A* search over
// pushes (pushes made plus twice the pushes the box still needs) until it
// does. A milestone on a marked place is filled for good: from then on its box
// counts as a wall. The milestones are the marked places in a packing order,
// found backwards from the full set of places: the place filled last is one
// that a lone box from outside can still be pushed into while all other places
// hold boxes, and so on; a plan may put milestones of its own before them. A
// stage that leads nowhere is taken back, and the stage before it looks for
// its next way (a few at most).
//
// Positions that can never be solved are cut off on the way:
//  - a box on a dead square, from which no push leads to an open place or to
//    the milestone (found by pulling a box backwards from each of them);
//  - a frozen box off the open places: one that can move along neither axis,
//    held by walls, dead squares or other frozen boxes;
//  - a closed corral: an area the elf cannot reach whose bordering boxes,
//    pushed alone on an empty floor (which only helps), can neither let him
//    in nor all reach open places.
//
// A solution is a proof that the level can be solved (the tests replay it on
// the game); a search that finds none proves nothing. The walk is told as
// letters: l r u d for a step, L R U D for a push.
#pragma once

#include "doors/sliding/sokoban.h"

#include <cstddef>
#include <string>
#include <vector>

namespace sokoban_test {

using doors::Sokoban;

struct Cell {
    int c, r;
};

// A step of a plan: the box standing on `box` is to be brought onto `to`
// (any box, when `box` is {0, 0}).
struct Milestone {
    Cell box;
    Cell to;
};

struct Solution {
    bool solved = false;
    // The steps and pushes, as letters; empty when none was found.
    std::string moves;
    size_t pushes = 0;
    // Positions taken from the queues of all stages.
    size_t explored = 0;
};

class Solver {
public:
    explicit Solver(const Sokoban& game);

    // Fills the marked places in the packing order. `budget` bounds each
    // stage's search, `ways` how many ways a stage tries before it gives up.
    Solution solve(size_t budget = 200000, int ways = 3) const { return solve(std::vector<Milestone>{}, budget, ways); }
    // First follows the plan, milestone by milestone, then fills the places
    // still open in the packing order.
    Solution solve(const std::vector<Milestone>& plan, size_t budget = 200000, int ways = 3) const;
    // The places in the order they are filled, as cells.
    std::vector<Cell> order() const;

private:
    const Sokoban& game_;
};

// The opening of level 52: the first boxes out of the corner where the elf
// starts, as milestones.
std::vector<Milestone> Level52Opening();

// Plays the letters on the game: steps and pushes alike are one move each.
bool play(Sokoban& game, const std::string& moves);

} // namespace sokoban_test
