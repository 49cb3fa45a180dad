// Spiel 512: tiles on a 4 x 4 board are pushed with the arrow keys; two
// equal tiles that meet merge into one of twice the value, and after every
// key a new 2 or 4 appears on a free cell. Whoever makes a 512 has won.
#pragma once

#include "doors/board.h"
#include "doors/status.h"

#include <functional>

namespace doors {

class Spiel512 {
public:
    // Every cell outside the playing area holds this value (each byte of the
    // board set to 1): not empty, so tiles stop there, and equal to no tile.
    static constexpr int Border = 16843009;
    static constexpr int Goal = 512;
    static constexpr int MaxN = 9; // the board array has indices 0..10

    enum Direction { Left = 0, Right = 1, Up = 2, Down = 3 };

    int n = 4;
    Board<int, MaxN> board{Border}; // [column][row]; playing cells 1..n
    // The end of the game in hand is still to be told; every new game arms it.
    bool reportPending = true;
    // The win has been told: the door is solved, whatever ends it.
    bool solved = false;

    Spiel512();

    // The door is shown: nothing told, nothing solved yet.
    void opened();
    // A fresh board with two 2-tiles on random cells (column first, then
    // row); the score is then 4; the end is to be told again. Draws from
    // Random, does not reseed.
    void newGame();
    // Only the empty board inside its border.
    void clear();

    // The move: merge, slide, then `pushed` (the window shows the pushed
    // board and handles pending events), then a new tile.
    void move(Direction d, const std::function<void()>& pushed);

    // The two passes of a move: first equal neighbours merge, scanning from
    // the side the tiles move to, then every tile slides as far as it goes.
    void merge(Direction d);
    void slide(Direction d);
    // A 2 (or a 4 when the drawn fraction is at most 0.1) on a random empty
    // cell; nothing when the board is full. Returns whether a tile was put.
    bool addTile();

    // The sum of all tiles on the board.
    int score() const;
    bool won() const;      // some tile is 512
    bool gameOver() const; // full, and no tile equals a neighbour
    bool hasEmptyCell() const;
    // Won with a 512, lost when full and stuck.
    DoorStatus status() const;

    // What the end test after a drawing tells: a win, the end of the game,
    // or both (a full board with a 512). Each game's end is told once; a win
    // told solves the door.
    struct Announcement {
        bool won = false;
        bool over = false;
    };
    Announcement endTest();

private:
    // The cell at place i of line `line` counted from the side the tiles
    // move to: i = 1..n are playing cells, 0 and n + 1 the border.
    int& at(Direction d, int line, int i);
};

// Where the board lies in a paint box: square cells as large as fit with 40
// pixels to spare, centred.
BoardGeometry Spiel512Geometry(int width, int height, int n);

} // namespace doors
