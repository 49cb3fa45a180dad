// The door "Loyd-Puzzle": the fifteen puzzle in a paint box, moved by clicks.
#pragma once

#include "doors/sliding/loyd.h"
#include "ui/controls.h"
#include "ui/door_dialog.h"

namespace doors {

class TfrmLoyd : public ui::DoorDialog {
public:
    explicit TfrmLoyd(ui::TComponent* owner);

    ui::TPanel* Panel1;
    ui::TButton* Button1;
    ui::TLabel* Label1;
    ui::TLabel* Label2;
    ui::TMemo* Memo1;
    ui::TPaintBox* PBox1;

    void Button1Click();
    void p8button3click();
    void PBox1MouseDown(ui::TMouseButton button, ui::TShiftState shift, int x, int y);
    void PBox1Paint();

    Loyd& game() { return game_; }
    const Loyd& game() const { return game_; }
    BoardGeometry geometry() const { return LoydGeometry(PBox1->Width(), PBox1->Height()); }

private:
    Loyd game_;
    ui::TBitmap tile_; // bitmap 7002
};

} // namespace doors
