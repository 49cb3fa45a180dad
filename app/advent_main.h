// The calendar window: 24 door tiles in a random arrangement, each with a
// button that opens its door.
#pragma once

#include "app/door_table.h"
#include "ui/controls.h"
#include "ui/main_form.h"

#include <array>

namespace app {

inline const char* const AppTitle = "Zwirnel-Adventskalender 2014";
// The name of the desktop entry (data/<AppId>.desktop), the windows' app id.
inline const char* const AppId = "de.zwirnel.Adventskalender";

class TfrmAdventMain : public ui::TMainForm {
public:
    TfrmAdventMain();

    ui::TImage* imgKalender;
    ui::TImage* imgSterne;
    ui::TPanel* paSteuerung;
    ui::TLabel* lbTitle;

    // The door list, by grid place 0..23.
    TRaetselList Raetsel;

    // The click handler of every door button.
    void RaetselButtonHandler(ui::TButton* sender);

    // Where the button of place i goes.
    static ui::TRect ButtonPlace(int i);

private:
    void FormCreate();
};

} // namespace app
