// Weihnachten: a picture cut into 8 x 6 square pieces that lie in mixed-up
// places. A piece dragged with the mouse and dropped on another place changes
// places with the piece shown there. The picture is whole again when every
// piece is back in its own place.
#pragma once

#include "doors/board.h"
#include "doors/status.h"

namespace doors {

class Schiebebild {
public:
    static constexpr int Cols = 8;
    static constexpr int Rows = 6;
    static constexpr int Pieces = Cols * Rows;
    static constexpr int Piece = 80; // pixels

    // places[c][r]: the place (1..48) where the piece cut from column c and
    // row r of the picture is shown. Place s is the cell in row
    // (s - 1) div 8 + 1 and column (s - 1) mod 8 + 1.
    Board<int, Cols, Rows> places;
    int moves = 0; // drops since the last mixing

    // The drag in progress: the piece picked up.
    bool dragging = false;
    int selectedColumn = 0;
    int selectedRow = 0;

    static constexpr int placeOf(int c, int r) { return (r - 1) * Cols + c; }
    static constexpr int columnOf(int s) { return (s - 1) % Cols + 1; }
    static constexpr int rowOf(int s) { return (s - 1) / Cols + 1; }

    // 200 exchanges of two random places of the list 1..48, which is then
    // dealt column by column; moves start at 0. Draws from Random.
    void mix();
    // Every piece in its own place.
    void solve();

    // The piece shown at place s.
    void pieceAt(int s, int& c, int& r) const;
    bool inPlace(int c, int r) const { return places[c][r] == placeOf(c, r); }
    // How many pieces are in their own place.
    int correct() const;
    DoorStatus status() const { return correct() == Pieces ? DoorStatus::Won : DoorStatus::Playing; }

    // The place under a point of the picture. A point outside the picture
    // counts for the nearest place along its edge.
    static int placeAt(int x, int y);

    // The moves. Picks up the piece shown at place s.
    void pickUp(int s);
    // Drops the piece picked up on place t: it changes places with the piece
    // shown there, and the drop counts a move even when that is itself.
    // Returns whether a piece was dropped.
    bool drop(int t);
};

// The picture and its places: cells of 80 pixels from the paint box's corner.
constexpr BoardGeometry SchiebebildGeometry{Schiebebild::Piece, 0, 0, CellRounding::Floor};

} // namespace doors
