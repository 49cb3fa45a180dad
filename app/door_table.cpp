#include "app/door_table.h"

#include "app/door_forms.h"
#include "base/random.h"

#include <utility>

namespace app {

using namespace doors;

// Row k shows the numeral k + 1. Each comment names the door's files and its
// game.
const std::array<TRaetselDef, DoorCount> RaetselDefs = {{
    // doors/sliding/vexed: gifts dragged along their rows, falling and vanishing in groups
    {"Geschenke", FormClassOf<TfrmVexed>},
    // doors/logic/quadrate: squares, an edge-matching puzzle of 24 tiles
    {"Quadrate", FormClassOf<TfrmQuadrate>},
    // doors/action/digger: the diamond digger, timed, with rocks and monsters
    {"Diamanten", FormClassOf<TfrmDigger>},
    // doors/riddles/riddle_form: the elves' test, a letter sum
    {"Test", FormClassOf<TfrmWichtelTest>},
    // doors/action/puzzle, sprites: the jigsaw of 48 pieces on the sprite scene
    {"Puzzle", FormClassOf<TfrmPuzzle>},
    // doors/cylinder/walze: the turning cylinder cube in 3D
    {"Walze", FormClassOf<TfrmRubik3>},
    // doors/logic/akari: light-up, lamps on a grid
    {"Licht", FormClassOf<TfrmAkari>},
    // doors/riddles/riddle_form: the one wrong digit of pi
    {"Ziffern", FormClassOf<TfrmPiFehler>},
    // doors/sliding/sokoban: warehouse boxes pushed onto their places
    {"Lager", FormClassOf<TfrmSokoban>},
    // doors/sliding/spiel512: tiles merged up to 512
    {"512", FormClassOf<Tfrm2048>},
    // doors/logic/sudokubus: the cube sudoku of 27 fields over the balls of a lattice
    {"Kubus", FormClassOf<TfrmSudokubus>},
    // doors/riddles/riddle_form, muster_pattern: the circle pattern
    {"Muster", FormClassOf<TfrmMuster>},
    // doors/logic/pentomino: twelve pentominoes laid into a tree
    {"Tannenbaum", FormClassOf<TfrmPentomino>},
    // doors/action/labyrinth: the maze with its trail and clock
    {"Warehouse", FormClassOf<TfrmLabyrinth>},
    // doors/riddles/alberti: the cipher disc of two rings
    {"Weisheit", FormClassOf<TfrmAlberti>},
    // doors/sliding/parken: the car park, cars slid until the red one leaves
    {"Parkhaus", FormClassOf<TfrmParken>},
    // doors/logic/zahlenraten: the number riddle, digits drawn as pictures
    {"Zahlen", FormClassOf<TfrmZahlenraten>},
    // doors/logic/kendoku: the arithmetic Latin square
    {"Kendoku", FormClassOf<TfrmKendoku>},
    // doors/action/vier: the rolling ball tilted through a walled board
    {"Kugel", FormClassOf<TfrmVier>},
    // doors/riddles/riddle_form: the two-dimensional code
    {"Code", FormClassOf<TfrmQRCode>},
    // doors/riddles/riddle_form: the fairy tale with shuffled letters
    {"Märchen", FormClassOf<TfrmMaerchen>},
    // doors/sliding/loyd: the fifteen puzzle
    {"Loyd-Puzzle", FormClassOf<TfrmLoyd>},
    // doors/riddles/riddle_form: the doctor's note of signs
    {"Doctor", FormClassOf<TfrmDoctor>},
    // doors/sliding/schiebebild: the picture slider of 48 pieces
    {"Weihnachten", FormClassOf<TfrmSchiebebild>},
}};

TRaetselList DoorListFromTable()
{
    TRaetselList list;
    for (int i = 0; i < DoorCount; ++i)
        list[i] = {i, RaetselDefs[i].Caption, RaetselDefs[i].FormClass, nullptr};
    return list;
}

void ShuffleDoors(TRaetselList& list)
{
    for (int i = 0; i < DoorCount; ++i) {
        const int j = ui::Random(DoorCount - i) + i;
        std::swap(list[i], list[j]);
    }
}

} // namespace app
