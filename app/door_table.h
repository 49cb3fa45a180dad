// The fixed table of the 24 doors: caption and dialog class, in door order.
// Row k shows the numeral k + 1 on its tile.
#pragma once

#include "ui/door_dialog.h"

#include <array>
#include <string>

namespace ui {
class TButton;
}

namespace app {

// Makes a new instance of a door's dialog class with the given owner.
using TFormClass = ui::DoorDialog* (*)(ui::TComponent* owner);

template <class Form>
ui::DoorDialog* FormClassOf(ui::TComponent* owner)
{
    return new Form(owner);
}

struct TRaetselDef {
    const char* Caption;
    TFormClass FormClass;
};

struct TRaetsel {
    int Index = 0;
    std::string Caption;
    TFormClass FormClass = nullptr;
    ui::TButton* Button = nullptr;
};

constexpr int DoorCount = 24;
extern const std::array<TRaetselDef, DoorCount> RaetselDefs;

using TRaetselList = std::array<TRaetsel, DoorCount>;

// The door list in table order: entry i comes from row i.
TRaetselList DoorListFromTable();
// Shuffles the door list in place with 24 draws: for i = 0..23 the entries
// i and Random(24 - i) + i change places.
void ShuffleDoors(TRaetselList& list);

} // namespace app
