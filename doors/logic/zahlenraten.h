// Zahlenraten: a picture riddle of sums. Ten additions and subtractions are
// shown with every digit replaced by a food picture, each digit 0..9 having a
// picture of its own, assigned at random. Beside them the ten pictures are
// listed in a fixed order, each with the ten digits as candidates; the player
// names, picture by picture, the digit it stands for. A right guess reveals
// that digit in every equation and takes it out of the other rows; a wrong
// guess starts the riddle over with the pictures assigned anew.
#pragma once

#include "doors/board.h"
#include "doors/level_text.h"
#include "doors/status.h"

#include <vector>

namespace doors {

// One equation: a - b = c when minus, else a + b = c.
struct Gleichung {
    int a = 0, b = 0, c = 0;
    bool minus = false;
};

// A digit place of the equations: the left edge of its picture and the digit
// it holds.
struct DigitPlace {
    int x = 0;
    int digit = 0;
    friend bool operator==(const DigitPlace&, const DigitPlace&) = default;
};

class Zahlenraten {
public:
    static constexpr int Equations = 10;
    static constexpr int Rows = 10; // one row per picture, row k asks for picture k - 1

    Gleichung equations[Equations + 1]; // from 1
    int largest = 0;                    // the largest result
    int symbol[10]{};                   // digit -> the number 0..9 of its picture
    bool found[10]{};                   // by digit
    bool candidate[Rows + 1][11]{};     // [row 1..10][digit 0..10]; digit 10 is never shown

    // Starts the riddle: reads the equations, assigns the pictures anew and
    // offers every digit in every row again. Draws from Random.
    void start(const LevelText& puzzle);

    // The steps of a start, one by one.
    // The equations after the line "[1" and the two lines that follow it.
    void readPuzzle(const LevelText& puzzle);
    // The identity, then 100 swaps of the pictures of digits Random(10) and
    // Random(10), drawn in that order.
    void shuffle();
    void clearGuesses();

    enum class Guess {
        Right,   // the digit of the row's picture: revealed
        Wrong,   // any other place within the rows, or a digit above or below them
        Nothing, // neither a digit nor a row: the click is ignored
    };
    // The player names digit `column` for the picture of row `row`. A right
    // guess removes the row's other candidates and the digit from the other
    // rows. A wrong guess changes nothing here: the riddle starts over.
    Guess guess(int row, int column);

    bool solved() const;
    DoorStatus status() const { return solved() ? DoorStatus::Won : DoorStatus::Playing; }

    // The picture that stands for digit d (0..9).
    int pictureOf(int d) const { return symbol[d]; }
    // The digit whose picture row `row` shows.
    int digitOfRow(int row) const;
    // How many places the results are laid out for (3 for a largest result of
    // 100..999).
    int resultPlaces() const;
    // Equation k's digit places from left to right: a (tens, units), b (tens,
    // units), c (up to the result places), each only as far as the number
    // reaches.
    std::vector<DigitPlace> places(int k) const;

    // Where things lie in the two paint boxes. Row k (1..10) of the
    // equations and of the candidates starts 42 k - 20 pixels down. The
    // candidates are a grid of 40 x 42 pixels from (80, -20): digit j of row
    // k is its cell in column j + 1 and row k + 1, behind the band above row
    // 1. A click is read dividing towards zero, so the strip just left of
    // digit 0 still counts as digit 0.
    static constexpr BoardGeometry Candidates{40, 80, -20, CellRounding::Truncate, 42};
    static constexpr int candidateLeft(int j) { return Candidates.left(j + 1); } // digit j's disc in a row
    static constexpr int candidateTop(int k) { return Candidates.top(k + 1); }   // the discs and signs of row k
    static constexpr int rowTop(int k) { return candidateTop(k) + 4; }           // pictures of equation or row k
    static constexpr int signLeft = 130, equalsLeft = 270, pictureLeft = 20;
    // The row and column of a click on the candidates.
    static constexpr int rowAt(int y) { return Candidates.rowAt(y) - 1; }
    static constexpr int columnAt(int x) { return Candidates.columnAt(x) - 1; }
};

} // namespace doors
