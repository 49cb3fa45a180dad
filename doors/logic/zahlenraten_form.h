// The "Zahlen" door: the equations of pictures on the left, the pictures with
// their candidate digits on the right; a click on a digit is a guess.
#pragma once

#include "doors/logic/zahlenraten.h"
#include "ui/controls.h"
#include "ui/door_dialog.h"

namespace doors {

class TfrmZahlenraten : public ui::DoorDialog {
public:
    explicit TfrmZahlenraten(ui::TComponent* owner);

    static constexpr int ClientWidth = 997, ClientHeight = 583;

    ui::TPanel* Panel8;
    ui::TPanel* Panel5;
    ui::TPanel* Panel3;
    ui::TPanel* Panel4;
    ui::TPaintBox* PaintBox1;
    ui::TPanel* Panel6;
    ui::TPanel* Panel9;
    ui::TPaintBox* PaintBox2;
    ui::TPanel* Panel2;
    ui::TButton* b_beispiele;
    ui::TMemo* beschreibung;

    void SpeedButton1Click();
    void PaintBox1Paint();
    void PaintBox2Paint();
    void PaintBox2MouseDown(ui::TMouseButton button, ui::TShiftState shift, int x, int y);

    const Zahlenraten& game() const { return game_; }

protected:
    void FormShow() override;

private:
    // The digit of a place: its picture while unknown, its disc once found.
    void drawDigit(ui::TCanvas& c, int x, int y, int d) const;

    Zahlenraten game_;
    LevelText puzzle_;        // the puzzle lines, as the hidden list box held them
    ui::TBitmap digits_[10];  // bitmaps 14040..14049: the digit discs
    ui::TBitmap pictures_[10]; // bitmaps 14050..14059: the food pictures
};

} // namespace doors
