// The "Kugel" door: the tilting maze in a paint box, tilted with the arrow
// keys; the ball's roll is drawn cell by cell.
#pragma once

#include "doors/action/vier.h"
#include "ui/controls.h"
#include "ui/door_dialog.h"
#include "ui/input_guard.h"

namespace doors {

class TfrmVier : public ui::DoorDialog {
public:
    explicit TfrmVier(ui::TComponent* owner);

    static constexpr int ClientWidth = 700, ClientHeight = 504;
    // The pause after each cell of a roll, in which no input is handled.
    static constexpr int RollPause = 15;

    ui::TPanel* Panel1;
    ui::TPanel* Panel2;
    ui::TPanel* p7;
    ui::TButton* Button1;
    ui::TLabel* Label1; // "Züge n"
    ui::TMemo* Memo1;
    ui::TPaintBox* pb1;

    // Reset: the button and Enter.
    void b2click();
    // The tilts: up, right, down, left.
    void l1Click();
    void r1Click();
    void d1Click();
    void l2Click();
    void pb1Paint();

    const Vier& game() const { return game_; }
    Vier& game() { return game_; }
    int cellSize() const { return cell_; }
    BoardGeometry geometry() const;

private:
    void tilt(Vier::Direction d);

    Vier game_;
    LevelText level_; // the level, as the hidden list box held it
    int cell_ = 64;
    // A roll sleeps between its cells; keys pressed meanwhile are taken
    // after it, one after another, unless the roll ended the door.
    ui::InputGuard guard_{ui::InputGuard::Queue, this};
};

} // namespace doors
