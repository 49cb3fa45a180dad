// The door "Lager": the warehouse in a paint box, the elf moved with the
// arrow keys.
#pragma once

#include "doors/sliding/sokoban.h"
#include "ui/controls.h"
#include "ui/door_dialog.h"

namespace doors {

class TfrmSokoban : public ui::DoorDialog {
public:
    explicit TfrmSokoban(ui::TComponent* owner);

    static constexpr int ClientWidth = 861, ClientHeight = 576;

    ui::TPanel* Panel1;
    ui::TPanel* Panel2;
    ui::TButton* Button1;
    ui::TMemo* Memo1;
    ui::TPanel* Panel3;
    ui::TPaintBox* PB1;

    // Loads the level again ("Zurücksetzen").
    void D1C();
    // Draws the warehouse, then runs the test.
    void P1P();
    // The arrow keys: up, down, left, right.
    void x5Click();
    void x2Click();
    void x1Click();
    void x4Click();
    // The rules say the door is won: it closes.
    void test();

    const Sokoban& game() const { return game_; }
    Sokoban& game() { return game_; }
    const ui::TBitmap& workBitmap() const { return work_; }

private:
    // One step of the elf; what moved is drawn.
    void move(int dc, int dr);

    Sokoban game_;
    ui::TBitmap wall_;     // 3779
    ui::TBitmap box_;      // 3777
    ui::TBitmap elf_;      // 3778, on white
    ui::TBitmap elfPlace_; // 3780, on a marked place
    ui::TBitmap work_;
};

} // namespace doors
