// The "Tannenbaum" door: the tree and the twelve pentominoes in a paint box,
// moved, turned and mirrored with the mouse.
#pragma once

#include "doors/logic/pentomino.h"
#include "ui/clock.h"
#include "ui/controls.h"
#include "ui/door_dialog.h"

namespace doors {

class TfrmPentomino : public ui::DoorDialog {
public:
    explicit TfrmPentomino(ui::TComponent* owner);

    static constexpr int ClientWidth = 932, ClientHeight = 636;

    ui::TPanel* Panel2;
    ui::TPanel* Panel3;
    ui::TPanel* Panel1;
    ui::TPanel* Panel5;
    ui::TPaintBox* PB1;
    ui::TPanel* Panel4;
    ui::TButton* Button1;
    ui::TLabel* Label1;
    ui::TTimer Timer1; // ends the door once the tree is covered

    // "Zurücksetzen".
    void D1Click();
    void PB1Paint();
    void PB1MouseDown(ui::TMouseButton button, ui::TShiftState shift, int x, int y);
    void PB1MouseMove(ui::TShiftState shift, int x, int y);
    void PB1MouseUp(ui::TMouseButton button, ui::TShiftState shift, int x, int y);
    void Timer1Timer();

    const Pentomino& game() const { return game_; }
    Pentomino& game() { return game_; }

protected:
    void FormShow() override;

private:
    Pentomino game_;
    LevelText pieceTable_; // liste1: the pieces
    LevelText outline_;    // ListBox1: the tree
};

} // namespace doors
