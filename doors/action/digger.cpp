#include "doors/action/digger.h"

namespace doors {

using namespace dig;

Digger::Layout Digger::ReadLevel(const LevelText& text)
{
    return text.block(text.find("[Diamanten") + 1, Rows, Cols);
}

// ---------------------------------------------------------------------------
// Games and attempts.

void Digger::newGame()
{
    level = FirstLevelNumber;
    phase = 0;
    total = 0;
    lives = StartLives;
}

void Digger::startAttempt(double now)
{
    // A restart costs a life; the attempt after a won one does not.
    if (!won)
        --lives;
    loadLevel(layout);
    deadline = now + timeAllowance();
    won = false;
    exitOpen = false;
    alive = true;
}

void Digger::restart(double now)
{
    if (lives == 0)
        newGame();
    startAttempt(now);
}

void Digger::loadLevel(const Layout& rows)
{
    map.fill(Margin);
    state.fill(0);
    for (int y = 1; y <= Rows; ++y)
        for (int x = 1; x <= Cols; ++x) {
            const bool given = y <= int(rows.size()) && x <= int(rows[y - 1].size());
            map[x][y] = given ? rows[y - 1][x - 1] : Empty;
        }
    required = Required;
    px = StartColumn;
    py = StartRow;
    collected = 0;
}

double Digger::timeAllowance() const
{
    constexpr double second = 1.0 / 86400.0;
    return (3 * 60 + (level - 1) * 5) * second;
}

void Digger::openExitIfComplete()
{
    if (collected == required)
        exitOpen = true;
}

// ---------------------------------------------------------------------------
// The figure.

void Digger::moveFigureTo(int x, int y)
{
    put(x, y, Figure);
    put(px, py, Empty);
    px = x;
    py = y;
}

Digger::Move Digger::test(int dx, int dy)
{
    if (!alive)
        return Move::None;
    const int tx = px + dx, ty = py + dy;
    const char target = at(tx, ty);

    if (target == Earth || target == Empty) {
        moveFigureTo(tx, ty);
        return Move::Moved;
    }
    if (target == Diamond) {
        ++collected;
        ++total;
        if (total % ExtraLifeEvery == 0)
            ++lives;
        moveFigureTo(tx, ty);
        return Move::Collected;
    }
    // Rocks are pushed sideways only: going up or down, the cell looked at
    // is the figure's own.
    if (at(px + dx, py) == Rock && at(px + 2 * dx, py) == Empty) {
        put(px + 2 * dx, py, Rock);
        moveFigureTo(px + dx, py);
        return Move::Pushed;
    }
    if (target == Exit && exitOpen) {
        moveFigureTo(tx, ty);
        alive = false;
        ++level;
        won = true;
        return Move::Won;
    }
    return Move::None;
}

// ---------------------------------------------------------------------------
// The world step.

void Digger::step(double now)
{
    if (remaining(now) <= 0)
        timeOut();

    // Bottom row first, left to right: whatever falls, rolls or walks left
    // lands on a cell already handled; a monster walking right or up is met
    // again further on, where it only counts down its wait.
    for (int y = Rows; y >= 1; --y)
        for (int x = 1; x <= Cols; ++x)
            switch (map[x][y]) {
            case Rock:
                fallingObject(x, y, true);
                break;
            case Diamond:
                fallingObject(x, y, false);
                break;
            case TurnsRight:
                turningMonster(x, y, true);
                break;
            case TurnsLeft:
                turningMonster(x, y, false);
                break;
            case PatrolsRow:
                patrollingMonster(x, y, true);
                break;
            case PatrolsColumn:
                patrollingMonster(x, y, false);
                break;
            default:
                break;
            }

    phase = (phase + 3) % 27;
    openExitIfComplete();
}

// Time is up: the figure dies where it stands.
void Digger::timeOut()
{
    for (int y = 1; y <= Rows; ++y)
        for (int x = 1; x <= Cols; ++x)
            if (map[x][y] == Figure)
                map[x][y] = DeadFigure;
    alive = false;
}

// The nine cells from the object's own down to two rows below it: the figure
// dies there, everything else, walls included, is blown away.
void Digger::explode(int x, int y)
{
    for (int cx = x - 1; cx <= x + 1; ++cx)
        for (int cy = y; cy <= y + 2; ++cy) {
            if (at(cx, cy) == Figure) {
                put(cx, cy, DeadFigure);
                alive = false;
            } else {
                put(cx, cy, Empty);
            }
        }
}

// A rock or a diamond: it falls, rolls off rocks and diamonds, drops
// through a converter wall (rocks only), and when it was falling it crushes
// the figure or blows up a monster it lands on.
void Digger::fallingObject(int x, int y, bool isRock)
{
    const char self = map[x][y];
    const char below = at(x, y + 1);
    const bool onRound = below == Diamond || below == Rock;
    const bool falling = stateAt(x, y) == 1;

    if (below == Empty) {
        put(x, y, Empty);
        put(x, y + 1, self);
        setState(x, y + 1, 1);
    } else if (onRound && at(x - 1, y) == Empty && at(x - 1, y + 1) == Empty) {
        put(x, y, Empty);
        put(x - 1, y + 1, self);
        setState(x - 1, y + 1, 1);
    } else if (onRound && at(x + 1, y) == Empty && at(x + 1, y + 1) == Empty) {
        put(x, y, Empty);
        put(x + 1, y + 1, self);
        setState(x + 1, y + 1, 1);
    } else if (isRock && below == Converter && at(x, y + 2) == Empty) {
        // Resting or not, the rock comes out below as a diamond.
        put(x, y, Empty);
        put(x, y + 2, Diamond);
    } else if (below == Figure && falling) {
        explode(x, y);
        setState(x, y, 0);
    } else if (IsMonster(below) && falling) {
        explode(x, y);
        setState(x, y, 0);
    } else {
        setState(x, y, 0);
    }
}

// A monster meets the figure in the cell it wants to enter: the figure dies
// and the monster is gone. Once the level is won, monsters do no harm.
bool Digger::catchFigure(int monsterX, int monsterY, int x, int y)
{
    if (at(x, y) != Figure || won)
        return false;
    put(x, y, DeadFigure);
    put(monsterX, monsterY, Empty);
    alive = false;
    return true;
}

namespace {
struct Heading {
    int dx, dy;
};
// Indexed by heading, 1..4.
constexpr Heading kHeading[5] = {{0, 0}, {1, 0}, {0, -1}, {-1, 0}, {0, 1}};

// The state a turning monster stores after a move in each heading; the
// counting down to the next move is what makes it slower or faster.
constexpr int kMoveValueTurnsRight[5] = {0, 13, 6, 7, 8};
constexpr int kMoveValueTurnsLeft[5] = {0, 9, 6, 7, 8};

// A blocked "r" monster tries its two sideways headings in this order, else
// turns back.
struct Turn {
    int first, second, back;
};
constexpr Turn kTurnRight[5] = {
    {0, 0, 0},
    {Down, Up, Left}, // right
    {Right, Left, Down}, // up
    {Up, Down, Right}, // left
    {Left, Right, Up}, // down
};
} // namespace

// Monsters "r" and "o": walk in their heading; after each move they wait a
// number of steps that depends on the direction.
void Digger::turningMonster(int x, int y, bool turnsRight)
{
    int s = stateAt(x, y);
    if (s > 4) {
        setState(x, y, s - 4);
        return;
    }
    if (s < Right)
        s = Right;
    setState(x, y, s);

    const int hx = x + kHeading[s].dx, hy = y + kHeading[s].dy;
    if (catchFigure(x, y, hx, hy))
        return;
    if (at(hx, hy) == Empty) {
        put(hx, hy, map[x][y]);
        put(x, y, Empty);
        setState(hx, hy, turnsRight ? kMoveValueTurnsRight[s] : kMoveValueTurnsLeft[s]);
        if (s == Right)
            setState(x, y, 0);
        return;
    }
    if (turnsRight) {
        // Blocked: the first free sideways heading, else back; it waits one
        // step before moving on.
        const Turn& t = kTurnRight[s];
        const auto free = [&](int h) { return at(x + kHeading[h].dx, y + kHeading[h].dy) == Empty; };
        const int h = free(t.first) ? t.first : free(t.second) ? t.second : t.back;
        setState(x, y, h + 4);
    } else {
        // Blocked: a quarter turn counter-clockwise, and on at the next step.
        setState(x, y, s % 4 + 1);
    }
}

// Monsters "p" (along the row) and "q" (along the column): they walk to and
// fro, turning back when blocked.
void Digger::patrollingMonster(int x, int y, bool alongRow)
{
    int s = stateAt(x, y);
    if (s == 0)
        s = 1;
    if (s == 2 || s == -2) {
        setState(x, y, s / 2);
        return;
    }
    setState(x, y, s);

    const int tx = alongRow ? x + s : x, ty = alongRow ? y : y + s;
    if (catchFigure(x, y, tx, ty))
        return;
    if (at(tx, ty) == Empty) {
        put(tx, ty, map[x][y]);
        put(x, y, Empty);
        setState(tx, ty, 2 * s);
        return;
    }
    setState(x, y, -s);
}

} // namespace doors
