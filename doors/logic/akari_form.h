// The "Licht" door: the light-up board in a paint box, lamps put and removed
// by clicking.
#pragma once

#include "doors/logic/akari.h"
#include "ui/controls.h"
#include "ui/door_dialog.h"
#include "ui/input_guard.h"

namespace doors {

class TfrmAkari : public ui::DoorDialog {
public:
    explicit TfrmAkari(ui::TComponent* owner);

    static constexpr int ClientWidth = 780, ClientHeight = 564;

    ui::TPanel* Panel2;
    ui::TPanel* Panel3;
    ui::TPanel* Panel1;
    ui::TButton* Button1;
    ui::TMemo* Memo1;
    ui::TImage* I1; // the lamp
    ui::TPaintBox* pb1;

    void Button1Click();
    void pb1Paint();
    void pb1MouseDown(ui::TMouseButton button, ui::TShiftState shift, int x, int y);

    const Akari& game() const { return game_; }
    Akari& game() { return game_; }
    int cellSize() const { return cell_; }
    int numberFontSize() const { return fontSize_; }
    // Where the board lies, with the cell size of the last drawing.
    BoardGeometry geometry() const;

protected:
    void FormShow() override;

private:
    Akari game_;
    LevelText table_; // the level table, as the hidden list box held it
    int cell_ = 44;
    int fontSize_ = 34;
    // A reset asked for while the board is being built is dropped.
    ui::InputGuard guard_{ui::InputGuard::Drop, this};
};

} // namespace doors
