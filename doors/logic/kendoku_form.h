// The Kendoku door: the grid in a paint box, digits set by clicking.
#pragma once

#include "doors/logic/kendoku.h"
#include "ui/controls.h"
#include "ui/door_dialog.h"
#include "ui/input_guard.h"

namespace doors {

class TfrmKendoku : public ui::DoorDialog {
public:
    explicit TfrmKendoku(ui::TComponent* owner);

    ui::TPanel* Panel3;
    ui::TPanel* Panel2;
    ui::TPanel* Panel1;
    ui::TButton* Button2;
    ui::TMemo* Memo1;
    ui::TPaintBox* PBox;

    void Button2Click();
    void PBoxPaint();
    void PBoxMouseDown(ui::TMouseButton button, ui::TShiftState shift, int x, int y);

    const Kendoku& game() const { return game_; }
    Kendoku& game() { return game_; }
    int cellSize() const { return cell_; }
    int digitFontSize() const { return fontSize_; }

protected:
    void FormShow() override;

private:
    // Where the grid lies, with the cell size of the last drawing.
    BoardGeometry geometry() const;

    Kendoku game_;
    LevelText table_; // the puzzle table, as the hidden list box held it
    int cell_ = 80;
    int fontSize_ = 34;
    // A new puzzle asked for while one is being built is dropped.
    ui::InputGuard guard_{ui::InputGuard::Drop, this};
};

} // namespace doors
