// The diamond digger: a figure digs through earth, collects diamonds, pushes
// rocks and dodges falling rocks and monsters on one level of 20 x 14 cells.
// Rocks and diamonds fall and roll, a rock resting on a converter wall drops
// through as a diamond, and with enough diamonds the exit opens.
//
// The world moves in steps (one every 55 ms in the dialog); the figure moves
// one cell per call of test(). Time comes in from outside as a date-time
// value, so the rules never read a clock themselves.
#pragma once

#include "doors/board.h"
#include "doors/level_text.h"
#include "doors/status.h"

#include <cstdint>
#include <string>
#include <vector>

namespace doors {

// The codes of the map; the level text uses the same characters.
namespace dig {
constexpr char Margin = 0;        // the ring around the level: solid for everything
constexpr char Empty = ' ';
constexpr char Earth = '.';
constexpr char Wall = 'm';
constexpr char Rock = 'k';
constexpr char Diamond = 'd';
constexpr char Converter = 'f';   // a rock resting on it drops through as a diamond
constexpr char Exit = 'a';
constexpr char Figure = 'x';
constexpr char DeadFigure = 't';
constexpr char TurnsRight = 'r';  // monster: when blocked, tries the turn to its right first
constexpr char TurnsLeft = 'o';   // monster: when blocked, turns left
constexpr char PatrolsRow = 'p';  // monster: left and right
constexpr char PatrolsColumn = 'q'; // monster: up and down

constexpr bool IsMonster(char c)
{
    return c == TurnsRight || c == TurnsLeft || c == PatrolsRow || c == PatrolsColumn;
}

// Headings of the turning monsters; a stored value above 4 means "wait".
constexpr int Right = 1, Up = 2, Left = 3, Down = 4;
} // namespace dig

class Digger {
public:
    static constexpr int Cols = 20, Rows = 14;
    // Indices of the grids: 0 and Cols + 1, 0 and Rows + 1 are the margin.
    static constexpr int GridCols = Cols + 2, GridRows = Rows + 2;
    static constexpr int Required = 21;
    static constexpr int StartColumn = 2, StartRow = 13;
    static constexpr int FirstLevelNumber = 5;
    static constexpr int StartLives = 5;
    static constexpr int ExtraLifeEvery = 250;

    // A level as its 14 rows of 20 cell codes, the top row first.
    using Layout = std::vector<std::string>;
    // The level of the level text: the 14 rows after the line "[Diamanten".
    static Layout ReadLevel(const LevelText& text);
    // The level every attempt starts from.
    Layout layout;

    // The map and the state of every cell, [column][row]. The state belongs
    // to whatever object stands in the cell: for a rock or diamond 1 while it
    // is falling; for a turning monster its heading (plus 4 while it waits);
    // for a patrolling monster its step, +-1, or +-2 just after a move. It is
    // left behind when the object moves on.
    Board<char, Cols, Rows> map{dig::Margin};
    Board<int8_t, Cols, Rows> state;

    int px = StartColumn, py = StartRow; // the figure's cell
    int required = Required;
    int collected = 0; // diamonds taken in this attempt
    int total = 0;     // diamonds taken since the last game over
    int lives = StartLives;
    int level = FirstLevelNumber; // sets the time allowance
    int phase = 0;                // animation phase: 0, 3, ..., 24
    double deadline = 0;          // date-time at which the attempt is lost
    bool alive = false;
    bool exitOpen = false;
    bool won = false;

    // Cells outside the grid are solid: reading gives the margin code, and
    // writing does nothing.
    char at(int x, int y) const { return map.at(x, y); }
    void put(int x, int y, char c) { map.set(x, y, c); }
    int stateAt(int x, int y) const { return state.at(x, y); }
    void setState(int x, int y, int value) { state.set(x, y, int8_t(value)); }
    static bool InGrid(int x, int y) { return decltype(map)::inArray(x, y); }

    // A new game: level number 5, animation phase 0, no diamonds, 5 lives.
    void newGame();
    // Starts an attempt at time now: costs a life unless the last one was
    // won, then lays out the level afresh with its time allowance.
    void startAttempt(double now);

    // The menu command ("Zurücksetzen", Enter): a new attempt at time now.
    // Once the last life is used up it starts a new game instead.
    void restart(double now);
    // A restart in the last attempt of a game in which diamonds were taken
    // since the last game over ends that game: the game over is announced
    // (and endGame called) before the restart.
    bool restartEndsGame() const { return lives == 0 && total != 0; }
    // The game over has been announced: the diamonds towards an extra life
    // are counted from 0 again.
    void endGame() { total = 0; }
    // Clears both grids and copies the rows into the map (cells they do not
    // reach are empty); the figure at its start cell, no diamonds collected.
    void loadLevel(const Layout& rows);
    // 3 minutes plus 5 seconds for every level number above 1, in days.
    double timeAllowance() const;
    double remaining(double now) const { return deadline - now; }

    // The move: one attempted step of the figure by (dx, dy).
    enum class Move { None, Moved, Collected, Pushed, Won };
    Move test(int dx, int dy);

    // One world step: the time-out test, the scan of all cells from the
    // bottom row up and left to right, the animation phase, and the exit,
    // which opens once every required diamond is collected.
    void step(double now);

    // With every required diamond collected the exit opens.
    void openExitIfComplete();
    // The attempt was lost and no life is left.
    bool gameOver() const { return !alive && !won && lives == 0; }
    DoorStatus status() const
    {
        return won ? DoorStatus::Won : gameOver() ? DoorStatus::Lost : DoorStatus::Playing;
    }

private:
    void timeOut();
    void fallingObject(int x, int y, bool isRock);
    void turningMonster(int x, int y, bool turnsRight);
    void patrollingMonster(int x, int y, bool alongRow);
    bool catchFigure(int monsterX, int monsterY, int x, int y);
    void explode(int x, int y);
    void moveFigureTo(int x, int y);
};

// Where the cells lie in the door's picture: cells of 32 pixels, the level
// with its margin ring centred across the picture (the margins divided
// towards zero), row y at 50 + 32 y. The door never turns pixels into cells.
constexpr int DiggerCell = 32;
constexpr BoardGeometry DiggerGeometry(int pictureWidth)
{
    const BoardGeometry withRing =
        BoardGeometry::Centred(pictureWidth, 0, Digger::GridCols, 0, DiggerCell, CellRounding::Floor);
    // Column 1 of the ringed board is the ring.
    return {DiggerCell, withRing.left(2), 50 + DiggerCell, CellRounding::Floor};
}

} // namespace doors
