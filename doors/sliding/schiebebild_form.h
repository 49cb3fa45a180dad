// The door "Weihnachten": the picture slider in a paint box, pieces dragged
// with the mouse.
#pragma once

#include "doors/sliding/schiebebild.h"
#include "ui/controls.h"
#include "ui/door_dialog.h"

namespace doors {

class TfrmSchiebebild : public ui::DoorDialog {
public:
    explicit TfrmSchiebebild(ui::TComponent* owner);

    static constexpr int ClientWidth = 920, ClientHeight = 604;

    ui::TPanel* Panel2;
    ui::TPanel* Panel1;
    ui::TMemo* Memo1;
    ui::TPanel* Panel3;
    ui::TPanel* Panel4;
    ui::TPaintBox* PaintBox1;
    ui::TImage* ipu0;   // the picture
    ui::TImage* Image2; // one piece, while it is drawn over the others
    ui::TLabel* Label1;
    ui::TLabel* Label2;

    // Loads the picture and mixes the pieces.
    void ListBox1Click();
    // Draws the pieces, counts, and tests.
    void puzzledarstellen();
    void PaintBox1MouseDown(ui::TMouseButton button, ui::TShiftState shift, int x, int y);
    void PaintBox1MouseMove(ui::TShiftState shift, int x, int y);
    void PaintBox1MouseUp(ui::TMouseButton button, ui::TShiftState shift, int x, int y);

    const Schiebebild& game() const { return game_; }
    Schiebebild& game() { return game_; }

protected:
    void FormShow() override;

private:
    Schiebebild game_;
    // Where the drag was pressed and how far the pointer has moved since
    // (press minus pointer): the dragged piece follows the pointer.
    int pressX_ = 0, pressY_ = 0;
    int dx_ = 0, dy_ = 0;
};

} // namespace doors
