// The "Warehouse" door: the maze in a paint box, walked with the arrow keys,
// with a clock that renews the maze after two minutes.
#pragma once

#include "doors/action/labyrinth.h"
#include "ui/clock.h"
#include "ui/controls.h"
#include "ui/door_dialog.h"

namespace doors {

class TfrmLabyrinth : public ui::DoorDialog {
public:
    explicit TfrmLabyrinth(ui::TComponent* owner);

    static constexpr int ClientWidth = 793, ClientHeight = 664;

    ui::TPanel* Panel1;
    ui::TPanel* Panel3;
    ui::TButton* Button1;
    ui::TLabel* Label1;
    ui::TMemo* Memo1;
    ui::TPanel* Panel2;
    ui::TPaintBox* pb;
    ui::TTimer Timer1; // the clock and the two-minute renewal

    // A new maze.
    void Button1Click();
    void pbPaint();
    void Timer1Timer();
    // The arrow keys: left, down, right, up.
    void M12Click();
    void M11Click();
    void ost1Click();
    void nord1Click();

    const Labyrinth& game() const { return game_; }
    Labyrinth& game() { return game_; }
    BoardGeometry geometry() const;

protected:
    void FormShow() override;
    void FormClose(ui::TCloseAction& action) override;

private:
    // A step in direction d, then the exit test.
    void move(int d);

    Labyrinth game_;
};

} // namespace doors
