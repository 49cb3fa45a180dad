// The "Kubus" door: the drawing of the cube lattice with an edit field of one
// character over each of its 27 balls.
#pragma once

#include "doors/logic/sudokubus.h"
#include "ui/controls.h"
#include "ui/door_dialog.h"
#include "ui/input_guard.h"

namespace doors {

class TfrmSudokubus : public ui::DoorDialog {
public:
    explicit TfrmSudokubus(ui::TComponent* owner);

    static constexpr int ClientWidth = 871, ClientHeight = 652;

    ui::TPanel* Panel1;
    ui::TPanel* Panel2;
    ui::TLabel* Label1;
    ui::TButton* Button1;
    ui::TImage* I1; // the lattice, not shown itself
    ui::TPaintBox* PB1;
    ui::TEdit* E[Sudokubus::Cells + 1]; // the edit table: E[k] is the field E<k>

    void PB1Paint();
    void E1Change();

    const Sudokubus& game() const { return game_; }

protected:
    // Also the handler of "Neuer Versuch": a new puzzle.
    void FormShow() override;

private:
    Sudokubus game_;
    // The fields take a new puzzle one by one: their changes meanwhile are
    // dropped, and the solution test runs once, when all of them are set.
    ui::InputGuard guard_{ui::InputGuard::Drop, this};
};

} // namespace doors
