// The Geschenke door: gifts dragged with the mouse, falling and vanishing.
#pragma once

#include "doors/sliding/vexed.h"
#include "ui/controls.h"
#include "ui/door_dialog.h"
#include "ui/input_guard.h"

namespace doors {

class TfrmVexed : public ui::DoorDialog {
public:
    explicit TfrmVexed(ui::TComponent* owner);

    ui::TPanel* Panel1;
    ui::TButton* Button1;
    ui::TMemo* Memo1;
    ui::TPaintBox* Pbox1;
    ui::TImage* Image1; // the wall tile

    void D2Click();
    void Pbox1Paint();
    void Pbox1MouseDown(ui::TMouseButton button, ui::TShiftState shift, int x, int y);
    void Pbox1MouseMove(ui::TShiftState shift, int x, int y);
    void Pbox1MouseUp(ui::TMouseButton button, ui::TShiftState shift, int x, int y);

    const Vexed& board() const { return board_; }
    BoardGeometry geometry() const;

    // The colour, label and label colour of a gift.
    struct GiftLook {
        ui::TColor colour;
        const char* label;
        ui::TColor labelColour;
    };
    static GiftLook Look(char gift);

protected:
    void FormShow() override;

private:
    // A gift fell one row: wait 50 ms and show the board at once.
    void fallStep();
    // A cell vanishes: white squares grow from its centre.
    void vanishCell(int c, int r);
    // No gift left: the door is solved.
    void solvedTest();
    Vexed::Events events();

    Vexed board_;
    LevelText levelText_;
    int level_ = 61;
    // The door's work blocks the window: what comes in while the solved door
    // lets pending events run, just before it closes, is dropped.
    ui::InputGuard guard_{ui::InputGuard::Drop, this};
};

} // namespace doors
