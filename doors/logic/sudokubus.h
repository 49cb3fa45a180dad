// Sudokubus: a sudoku in a 3 x 3 x 3 cube. A lattice of 27 balls is drawn,
// and the player writes the digits 1..9 into the balls so that every one of
// the cube's nine planes (three layers, three planes parallel to the front,
// three parallel to the side wall) holds each digit once. A new puzzle is one
// of three stored solutions with its digits relabelled, of which twelve balls
// are given: four in the top layer, five in the middle, three at the bottom.
//
// Cells are numbered 1..27: 1..9 the top layer, 10..18 the middle, 19..27 the
// bottom. Within a layer, cell i (1..9) lies in depth row (i - 1) div 3 (0 at
// the back) and column (i - 1) mod 3 (0 at the left).
#pragma once

#include "doors/status.h"
#include "base/types.h"

#include <string>

namespace doors {

class Sudokubus {
public:
    static constexpr int Cells = 27;
    static constexpr int Templates = 3;
    // The stored solutions, one digit per cell in cell order.
    static const char* const Template[Templates + 1]; // from 1
    // The nine planes, each nine cells that must hold 1..9 once.
    static const int Groups[9][9];
    // How many givens each layer gets, from the top.
    static constexpr int GivensPerLayer[3] = {4, 5, 3};

    int digitMap[10]{};  // 1..9 -> 1..9, a permutation
    int templateNo = 0;  // 1..3
    std::string solution; // the template, relabelled through the digit map
    bool given[Cells + 1]{};
    std::string text[Cells + 1]; // what each field holds, from 1

    // A fresh puzzle: every field empty, a new digit map, a template and the
    // givens. Draws from Random in this order.
    void newPuzzle();

    // The steps of a new puzzle, one by one.
    void clear();
    // The identity, then 100 swaps of the entries Random(9) + 1 and
    // Random(9) + 1, drawn in that order.
    void shuffleDigits();
    // Template Random(3) + 1, relabelled.
    void chooseTemplate();
    // Layer by layer from the top: positions Random(9) + 1 drawn until the
    // layer has its count of different cells; they get their solution digit.
    void chooseGivens();

    // A field's text changed (typed, deleted, or set by a new puzzle).
    void enter(int cell, const std::string& t) { text[cell] = t; }

    // The digit 1..9 a field's text stands for, or 0 for anything else (empty,
    // "0", a letter).
    static int valueOf(const std::string& t);
    // Every field holds a digit 1..9 and no plane holds a text twice. The
    // stored solution is not consulted: any such arrangement solves it.
    bool solved() const;
    DoorStatus status() const { return solved() ? DoorStatus::Won : DoorStatus::Playing; }
};

// Where the balls of the picture lie and the fields go.
struct SudokubusGeometry {
    static constexpr int PictureWidth = 643, PictureHeight = 602;
    // The centre of cell k's ball in the picture: the top layer's nine
    // centres, the layers below Round(L x 196.5) lower (196 and 393).
    static base::TPoint ballCentre(int cell);
    // The picture centred in a box of width x height (margins divided toward
    // zero).
    static base::TPoint pictureOrigin(int width, int height);
    // The top-left corner of cell k's edit field in the box: 12 left of and
    // 17 above the ball's centre, so the left-aligned digit sits on the ball.
    static base::TPoint fieldAt(int width, int height, int cell);
    static constexpr int FieldWidth = 28, FieldHeight = 34;
};

} // namespace doors
