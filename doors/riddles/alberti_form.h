// The door "Weisheit": the cipher disc in a paint box, its rings turned with
// the mouse, a riddle with an enciphered note, and a memo for the answer.
#pragma once

#include "doors/riddles/alberti.h"
#include "ui/controls.h"
#include "ui/door_dialog.h"

namespace doors {

class TfrmAlberti : public ui::DoorDialog {
public:
    explicit TfrmAlberti(ui::TComponent* owner);

    static constexpr int ClientWidth = 710, ClientHeight = 389;
    // The note on the riddle's seventh line.
    static constexpr const char* Note = "ITJVAEBTJWXEV";

    ui::TPaintBox* Pbox1;
    ui::TLabel* Label1;
    ui::TLabel* Label2;
    ui::TMemo* Memo1;
    ui::TButton* Button1;
    ui::TButton* Button2;

    void Button1Click();
    void Button2Click();
    void Pbox1Paint();
    void Pbox1MouseDown(ui::TMouseButton button, ui::TShiftState shift, int x, int y);
    void Pbox1MouseMove(ui::TShiftState shift, int x, int y);
    void Pbox1MouseUp(ui::TMouseButton button, ui::TShiftState shift, int x, int y);

    const AlbertiDisc& disc() const { return disc_; }
    AlbertiGeometry geometry() const { return AlbertiGeometry::ForBox(Pbox1->Width(), Pbox1->Height()); }

protected:
    void FormShow() override;

private:
    double mouseAngle(int x, int y) const { return MouseAngle(x, y, Pbox1->Width(), Pbox1->Height()); }
    // What the paint box shows: the rings are picked by their colours.
    PixelReader screen() const
    {
        return [this](int x, int y) { return Pbox1->Canvas().Pixel(x, y); };
    }

    AlbertiDisc disc_;
};

} // namespace doors
