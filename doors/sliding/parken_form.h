// The Parkhaus door: the car park in a paint box, its vehicles dragged with
// the mouse until the red car reaches the exit.
#pragma once

#include "doors/sliding/parken.h"
#include "ui/controls.h"
#include "ui/door_dialog.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace doors {

class TfrmParken : public ui::DoorDialog {
public:
    explicit TfrmParken(ui::TComponent* owner);
    ~TfrmParken() override;

    // A list the player never sees: its lines and the selected one.
    struct THiddenList {
        std::vector<std::string> Items;
        int ItemIndex = -1;
    };

    ui::TPaintBox* Surface; // the window's own drawing area, under its controls
    ui::TPanel* Panel2;
    ui::TPanel* Panel1;
    ui::TButton* Button1;
    ui::TMemo* Memo1;
    THiddenList C1;  // the level groups
    THiddenList LB1; // the levels of the selected group
    ui::TPaintBox* PB1;
    ui::TLabel* Label2; // the exit sign

    void FormPaint();
    void IPaint();
    void PB1MD(ui::TMouseButton button, ui::TShiftState shift, int x, int y);
    void PB1MM(ui::TShiftState shift, int x, int y);
    void PB1MU(ui::TMouseButton button, ui::TShiftState shift, int x, int y);
    void C1C();
    void LB1C();

    // A vehicle's picture, width x height: a rounded rectangle in its colour.
    static void makeimage(const Tvehicle& v, int width, int height, ui::TBitmap& picture);

    const Parken& game() const { return game_; }
    // Where the car park lies in PB1.
    const ParkGeometry& geometry() const { return geometry_; }
    bool ready() const { return ready_; }

protected:
    void FormShow() override;

private:
    // The vehicle's picture, made on its first drawing.
    const ui::TBitmap& image(const Tvehicle& v);
    // One step of a dragged vehicle: it is drawn at its new place and the
    // cell it left is painted empty.
    void drawStep(const Tvehicle& v, int direction);

    Parken game_;
    ParkGeometry geometry_;
    ParkPointer pointer_;
    LevelText levelText_; // the lines of the hidden list box
    std::array<std::unique_ptr<ui::TBitmap>, TCase::MaxVehicles + 1> images_;
    bool ready_ = false;
};

} // namespace doors
