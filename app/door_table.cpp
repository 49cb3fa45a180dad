#include "app/door_table.h"

#include "doors/action/digger_form.h"
#include "doors/cylinder/walze_form.h"
#include "doors/logic/kendoku_form.h"
#include "doors/placeholder.h"
#include "doors/sliding/loyd_form.h"
#include "doors/sliding/spiel512_form.h"
#include "doors/sliding/vexed_form.h"
#include "ui/random.h"

#include <utility>

namespace app {

using namespace doors;

const std::array<TRaetselDef, DoorCount> RaetselDefs = {{
    {"Geschenke", FormClassOf<TfrmVexed>},
    {"Quadrate", FormClassOf<TfrmQuadrate>},
    {"Diamanten", FormClassOf<TfrmDigger>},
    {"Test", FormClassOf<TfrmWichtelTest>},
    {"Puzzle", FormClassOf<TfrmPuzzle>},
    {"Walze", FormClassOf<TfrmRubik3>},
    {"Licht", FormClassOf<TfrmAkari>},
    {"Ziffern", FormClassOf<TfrmPiFehler>},
    {"Lager", FormClassOf<TfrmSokoban>},
    {"512", FormClassOf<Tfrm2048>},
    {"Kubus", FormClassOf<TfrmSudokubus>},
    {"Muster", FormClassOf<TfrmMuster>},
    {"Tannenbaum", FormClassOf<TfrmPentomino>},
    {"Warehouse", FormClassOf<TfrmLabyrinth>},
    {"Weisheit", FormClassOf<TfrmAlberti>},
    {"Parkhaus", FormClassOf<TfrmParken>},
    {"Zahlen", FormClassOf<TfrmZahlenraten>},
    {"Kendoku", FormClassOf<TfrmKendoku>},
    {"Kugel", FormClassOf<TfrmVier>},
    {"Code", FormClassOf<TfrmQRCode>},
    {"Märchen", FormClassOf<TfrmMaerchen>},
    {"Loyd-Puzzle", FormClassOf<TfrmLoyd>},
    {"Doctor", FormClassOf<TfrmDoctor>},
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
