// Parkhaus: a sliding-block puzzle on a 6 x 6 car park. Vehicles two or three
// cells long move only along their own direction; the player drags them with
// the mouse. The red car, the target, must reach the exit on the edge of the
// car park; the moment it stands at its exit position the door is solved.
//
// The levels ("cases") come from a level text of lines such as
//     CASE Lehrling-6
//     4,3,r,2,red,r
// one vehicle a line: column and row of its top or left end, its direction
// (l, r, u, d), its length, its colour and, for the target only, the side of
// the exit.
#pragma once

#include "doors/board.h"
#include "doors/level_text.h"
#include "doors/status.h"
#include "base/types.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace doors {

// Directions of vehicles and sides of the exit.
enum ParkDirection { pdLeft = 0, pdRight = 1, pdUp = 2, pdDown = 3 };

struct Tvehicle {
    int number = 0;       // 1..16, its place in the case
    int col = 0, row = 0; // the cell of its top or left end
    int direction = pdLeft;
    int size = 2;
    bool active = true; // false once it has left the car park
    base::TColor colour = 16711680;
    std::string colourName = "blue";
    int shape = 2;      // a rounded rectangle
    int brushStyle = 0; // solid

    bool horizontal() const { return direction == pdLeft || direction == pdRight; }
    // The cell it covers as its i-th, counted from 0 at the top or left end.
    int cellCol(int i) const { return horizontal() ? col + i : col; }
    int cellRow(int i) const { return horizontal() ? row : row + i; }
};

// One level: its vehicles, the target and its exit, and the board.
class TCase {
public:
    static constexpr int Size = 6;
    static constexpr int MaxVehicles = 16;

    std::string name; // up to 255 characters
    int count = 0;
    std::array<Tvehicle, MaxVehicles + 1> vehicles{}; // from 1
    int target = 0; // the number of the vehicle that must get out
    int exitSide = pdLeft;
    int exitCol = 0, exitRow = 0; // where the target's top-left cell must get to
    Board<int, Size> board;       // 0, or the number of the vehicle on the cell
    bool solved = false;

    TCase();

    // Copies count, the vehicles, target, exit, name and board of another
    // case; the copy is not solved.
    void assignCase(const TCase& other);

    // Every cell becomes empty.
    void clearBoard();
    // Puts vehicle n on the board at its cell, or fails when it has left,
    // would stand off the board or on another vehicle. On success its cells
    // hold its number; with the win test the case is solved if the target
    // now stands at the exit position.
    bool place(int n, bool winTest);

    Tvehicle& vehicle(int n) { return vehicles[size_t(n)]; }
    const Tvehicle& vehicle(int n) const { return vehicles[size_t(n)]; }
    // Whether vehicle n stands at the exit position.
    bool atExit(int n) const;
};

using TCaseList = std::vector<TCase>;

// A colour by its name in any letter case; unknown names give 128, "MAROON".
struct NamedColour {
    base::TColor colour;
    std::string name; // upper case
};
NamedColour ColourByName(const std::string& name);
// L, R, U, D by the first letter in any case; -1 for anything else.
int DirectionOf(const std::string& field);

// All cases of the level text in text order, each placed on an empty board.
// Lines are read as fields (LevelText::fields). A case in which a vehicle
// cannot be placed is dropped whole: one whose line does not give its cell
// and length as numbers, one off the board or on another vehicle, and one
// of more than 16 vehicles. Why each was dropped goes into `dropped`, the
// line named.
TCaseList ParseCases(const LevelText& text, std::vector<std::string>* dropped = nullptr);

// Where the car park lies in its square paint box of `width` pixels: cells
// of width div 6 with a gap of width div 100, the first one gap + 1 in from
// the corner; a vehicle covers its cells less one gap, and an empty cell
// shows as a square as large as a cell less its gap.
struct ParkGeometry {
    int cell = 0, gap = 0, inner = 0;
    BoardGeometry board; // the corners of the cells

    static ParkGeometry ForWidth(int width);

    // The vehicle's rectangle in the paint box.
    base::TRect rect(const Tvehicle& v) const;
    base::TPoint centre(const Tvehicle& v) const;
    // An empty cell's square.
    base::TRect cellArea(int c, int r) const { return base::Bounds(board.left(c), board.top(r), inner, inner); }
    // The first active vehicle, in number order, whose rectangle holds the
    // point; 0 for none.
    int vehicleAt(const TCase& c, int x, int y) const;
    // The cell a pointer position asks for: column and row of the vehicle's
    // top-left cell if its centre were at the pointer, counted from the
    // paint box's corner, dividing towards zero; both 0 when one lies
    // outside 0..6.
    void targetCell(const Tvehicle& v, int x, int y, int& col, int& row) const;
};

// The pointer of a drag, in paint box pixels. A vehicle picked up is to
// take the pointer to its centre; the drag measures from there, or from
// where the pointer really is when the window system keeps programs from
// moving it, so the vehicle keeps its place under the pointer. A move counts
// once the pointer is 6 pixels or more from where the last one counted,
// along either axis.
struct ParkPointer {
    base::TPoint last;   // the last pointer position that counted
    base::TPoint offset; // from the pointer to the dragged vehicle's centre

    // A vehicle was picked up: the pointer goes to its centre.
    void grab(base::TPoint centre);
    // Where the pointer really is once it was to be taken to the centre.
    void grabbedAt(base::TPoint pointer);
    // The pointer moved to (x, y) while vehicle v is dragged: whether the
    // move counts, and then the cell it asks for.
    bool moveTo(const ParkGeometry& g, const Tvehicle& v, int x, int y, int& col, int& row);
};

// Where the car park's frame and exit sign stand in the window, for a paint
// box at `box` (window pixels). The frame is two closed rectangles, the
// inner one 4 pixels inside the outer; each is given by its corner points,
// both drawn. The sign is a square as large as a cell without its gap,
// beside the exit.
struct ParkFrame {
    base::TRect outer, inner;
};
ParkFrame FrameAround(const ParkGeometry& g, const base::TRect& box);
base::TRect ExitSign(const TCase& c, const ParkGeometry& g, const base::TRect& box);

// The hidden selectors: the groups of the cases (the part of a name before
// its first "-") in order of first appearance, and one entry a case of a
// group: its 1-based number in two digits, a blank, its name.
std::vector<std::string> CaseGroups(const TCaseList& cases);
std::vector<std::string> GroupEntries(const TCaseList& cases, const std::string& group);
// The case number an entry names.
int EntryCase(const std::string& entry);

// The game in the window: the parsed cases, the one being played and the
// drag in progress.
class Parken {
public:
    TCaseList cases;
    std::vector<std::string> dropped; // why cases of the text were dropped
    TCase current;
    int caseNumber = 0; // 1-based
    bool dragging = false;
    bool blockedLow = false, blockedHigh = false;
    int selected = 0;
    int stepDirection = pdLeft;

    // A vehicle moved one cell in this direction (its board cells, col and
    // row are already the new ones).
    using Stepped = std::function<void(const Tvehicle&, int direction)>;

    // Parses the level text into the cases (the earlier ones are forgotten).
    void parse(const LevelText& text);
    // Copies case n (1-based) into the current case and places its vehicles.
    void load(int n);

    // Picks up vehicle n, if it is still in the car park and the case is
    // not solved.
    bool pickUp(int n);
    // The drag asks for the vehicle's top-left cell to be (col, row): it
    // follows along its own direction, one cell at a time, as far as the way
    // is free. A direction once blocked stays refused until a step the other
    // way. The target at its exit solves the case.
    void dragTo(int col, int row, const Stepped& stepped);
    // The vehicle is let go. One other than the target that stands at the
    // exit position, pointing to the exit side, leaves the car park;
    // returns whether one did.
    bool release();

    // Slides vehicle n by up to `cells` cells (negative: towards lower
    // columns or rows) along its direction, one cell at a time, stopping
    // before the first cell that is not free; returns how far it went.
    int slide(int n, int cells, const Stepped& stepped);

    DoorStatus status() const { return current.solved ? DoorStatus::Won : DoorStatus::Playing; }
};

} // namespace doors
