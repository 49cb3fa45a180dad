/*
 * Carries out the board rules behind the mouse gestures. pickUp records the cell, dragOver and
 * release move the held gift along its row through moveTo, drop and fall let it down, check marks
 * its straight runs and vanishMarked empties them, and settle repeats falling and vanishing over
 * the whole board. selectedColumn, selectedRow, dragging and the mark board are state shared
 * between these steps, and changes are reported through the Events callbacks, any of which may be
 * empty.
 */
#include "doors/sliding/vexed.h"

namespace doors {

void Vexed::setCell(int c, int r, char v)
{
    // Writes outside the board are dropped without notice.
    if (cells_.onBoard(c, r))
        cells_[c][r] = v;
}

bool Vexed::anyGift() const
{
    for (int c = 1; c <= Columns; ++c)
        for (int r = 1; r <= Rows; ++r)
            if (isGift(cells_[c][r]))
                return true;
    return false;
}

void Vexed::clear() { cells_.fill(' '); }

void Vexed::load(const LevelText& levelText, int level)
{
    clear();
    // For level 61 the header searched for is "[61", and the block is read from the line after it.
    const std::vector<std::string> rows =
        levelText.block(levelText.find("[" + std::to_string(level)) + 1, Rows, Columns);
    for (int r = 1; r <= Rows; ++r)
        for (int c = 1; c <= Columns; ++c)
            cells_[c][r] = rows[r - 1][c - 1];
}

void Vexed::pickUp(int c, int r)
{
    selectedColumn = c;
    selectedRow = r;
    // Any cell, even an empty one or a wall, becomes the selection; only a gift sets dragging, and
    // without it dragOver and release return at once.
    if (isGift(cell(c, r)))
        dragging = true;
}

void Vexed::dragOver(int c, int r, const Events& events)
{
    // A pointer off the board or still in the gift's own column changes nothing.
    if (!dragging || c < 1 || c > Columns || r < 1 || r > Rows || c == selectedColumn)
        return;
    // An empty cell with an empty one below is a gap: the gift is let go there, which moves it to
    // that column and drops it.
    if (cell(c, r) == ' ' && cell(c, r + 1) == ' ') {
        release(c, r, events);
        return;
    }
    // When any cell on the way is taken the gift stays where it is and nothing is told.
    if (moveTo(c)) {
        if (events.moved)
            events.moved();
        settle(events);
    }
}

void Vexed::release(int c, int r, const Events& events)
{
    if (!dragging)
        return;
    // A gift let go one column away moves there without a drag event in
    // between; the window is told, as for a move while dragging.
    if (c >= 1 && c <= Columns && r >= 1 && r <= Rows && c != selectedColumn && moveTo(c) && events.moved)
        events.moved();
    // dragging is cleared before check, so the released gift is no longer held and can be marked
    // together with its neighbours.
    dragging = false;
    drop(events);
    // The count includes the gift itself, so 2 or more means at least one gift of its letter lies
    // in line with it.
    if (check(selectedColumn, selectedRow) >= 2)
        vanishMarked(events);
    selectedColumn = 0;
    selectedRow = 0;
    settle(events);
}

bool Vexed::moveTo(int target)
{
    const int c = selectedColumn, r = selectedRow;
    if (target == c)
        return false;
    const int step = target > c ? 1 : -1;
    // Every cell from the neighbour through the target is tested: from column 3 to 6 these are 4,
    // 5 and 6.
    for (int i = c + step; i != target + step; i += step)
        if (cell(i, r) != ' ')
            return false;
    setCell(target, r, cell(c, r));
    setCell(c, r, ' ');
    selectedColumn = target;
    return true;
}

int Vexed::fall(int c, int r, const Events& events)
{
    while (r < Rows && cell(c, r + 1) == ' ') {
        setCell(c, r + 1, cell(c, r));
        setCell(c, r, ' ');
        ++r;
        if (events.fellOneRow)
            events.fellOneRow();
    }
    return r;
}

void Vexed::drop(const Events& events) { selectedRow = fall(selectedColumn, selectedRow, events); }

int Vexed::check(int c, int r)
{
    marks_.fill(false);
    const char letter = cell(c, r);
    auto matches = [&](int i, int j) { return cell(i, j) == letter && !isHeld(i, j); };
    // When the start cell is the held gift nothing is marked, nothing spreads, and the count is 0.
    if (!isHeld(c, r))
        marks_[c][r] = true;
    // Ten sweeps along the row and the column spread the mark through the
    // unbroken runs of the letter.
    for (int sweep = 0; sweep < 10; ++sweep) {
        // In one sweep a mark runs rightward along a whole run but leftward by only one cell, so
        // the sweep is repeated; only row r and column c are followed, not runs branching off
        // them.
        for (int i = 1; i <= Columns - 1; ++i) {
            if (marks_[i][r] && matches(i + 1, r))
                marks_[i + 1][r] = true;
            if (marks_[i + 1][r] && matches(i, r))
                marks_[i][r] = true;
        }
        for (int j = 1; j <= Rows - 1; ++j) {
            if (marks_[c][j] && matches(c, j + 1))
                marks_[c][j + 1] = true;
            if (marks_[c][j + 1] && matches(c, j))
                marks_[c][j] = true;
        }
    }
    int count = 0;
    for (int i = 1; i <= Columns; ++i)
        for (int j = 1; j <= Rows; ++j)
            count += marks_[i][j];
    return count;
}

void Vexed::vanishMarked(const Events& events)
{
    for (int c = 1; c <= Columns; ++c)
        for (int r = 1; r <= Rows; ++r)
            if (marks_[c][r]) {
                // vanishing is told before the cell is emptied, so the window can still draw over
                // it.
                if (events.vanishing)
                    events.vanishing(c, r);
                cells_[c][r] = ' ';
                marks_[c][r] = false;
            }
    if (events.vanished)
        events.vanished();
}

void Vexed::settle(const Events& events)
{
    // A group that vanishes can open gaps above it, which a later pass lets fall; the number of
    // passes is fixed at eight.
    for (int pass = 0; pass < 8; ++pass)
        for (int c = 1; c <= Columns; ++c)
            for (int r = 1; r <= Rows - 1; ++r) {
                if (isHeld(c, r) || !isGift(cell(c, r)) || cell(c, r + 1) != ' ')
                    continue;
                // The group is checked from the row the gift lands in.
                const int row = fall(c, r, events);
                if (check(c, row) >= 2)
                    vanishMarked(events);
            }
}

} // namespace doors
