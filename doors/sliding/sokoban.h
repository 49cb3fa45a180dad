// Lager: boxes in a warehouse. The elf, moved one cell at a time, walks on
// the floor and pushes a box ahead of him when the cell beyond it is free; he
// can never pull. The level is solved when every marked place holds a box,
// and a solved level ends the door.
#pragma once

#include "doors/board.h"
#include "doors/level_text.h"
#include "doors/status.h"

#include <string>

namespace doors {

class Sokoban {
public:
    static constexpr int Columns = 23;
    static constexpr int Rows = 16;

    // Cells of the current layer.
    static constexpr char Wall = 'M';
    static constexpr char Floor = ' ';
    static constexpr char Place = '-'; // an empty marked place
    static constexpr char Box = 'X';
    static constexpr char Elf = 's';
    // Only in level rows: a box on a marked place, the elf on a marked place.
    static constexpr char BoxOnPlace = '*';
    static constexpr char ElfOnPlace = ':';

    using Layer = Board<char, Columns, Rows>;
    // What stands in each cell now, [column][row]; the rim around the play
    // area stays a wall.
    Layer current{Wall, Wall};
    // "-" where a box must end, otherwise the level character.
    Layer places{Floor, Floor};
    int level = 52;
    int lastLevel = 0;
    // The elf's cell.
    int elfColumn = 0;
    int elfRow = 0;

    // The header line of a level: "[" and its number, "[a" and the number
    // less 1000 above 1000.
    static std::string header(int level);

    // The last level number, the first line of the level text.
    void readLastLevel(const LevelText& text);
    // Reads the level `level` into both layers, centred vertically, and
    // finds the elf. The text is kept for "Zurücksetzen" and the next level.
    void load(const LevelText& text);
    // Finds the elf: the last "s" row by row (as the drawing meets it).
    void locateElf();
    // "Zurücksetzen": the level loaded again from the kept text, then the
    // end test.
    void restart();

    // The move: one step of the elf by (dc, dr), pushing a box ahead of him
    // into a free cell. Returns whether anything moved; the end test follows
    // a move that did.
    bool move(int dc, int dr);
    bool up() { return move(0, -1); }
    bool down() { return move(0, 1); }
    bool left() { return move(-1, 0); }
    bool right() { return move(1, 0); }

    // Every marked place holds a box.
    bool solved() const;
    // The end test, after every change of the board: a solved level that
    // is not the last one ends the door, and the level is loaded again;
    // after the last level the first one follows. Once the door has ended,
    // nothing more is tested.
    void test();
    // Won once a level ended the door, or while the board is solved.
    DoorStatus status() const { return ended_ || solved() ? DoorStatus::Won : DoorStatus::Playing; }

private:
    // Cell (c, r) left by the elf or a box: a marked place again or floor.
    char uncovered(int c, int r) const { return places.at(c, r) == Place ? Place : Floor; }
    static bool free(char v) { return v == Floor || v == Place; }

    LevelText text_; // the level text last loaded from
    bool ended_ = false;
};

// Cells are 34 pixels apart; cell (c, r) has its corner at (34 c, 34 r), so
// the grid starts one cell in from the paint box's corner. The door is played
// with the keys alone, so no pixel is ever turned back into a cell.
constexpr int SokobanCell = 34;
constexpr BoardGeometry SokobanGeometry{SokobanCell, SokobanCell, SokobanCell, CellRounding::Floor};

} // namespace doors
