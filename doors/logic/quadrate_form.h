// The door "Quadrate": 24 tile images dragged into a red frame and turned
// with the right mouse button.
#pragma once

#include "doors/logic/quadrate.h"
#include "ui/controls.h"
#include "ui/door_dialog.h"

#include <array>

namespace doors {

class TfrmQuadrate : public ui::DoorDialog {
public:
    explicit TfrmQuadrate(ui::TComponent* owner);

    static constexpr int ClientWidth = 936, ClientHeight = 684;

    ui::TPanel* Panel5;
    ui::TPanel* Panel6;
    std::array<ui::TImage*, Quadrate::Tiles + 1> I{}; // I[1] .. I[24], the tiles
    ui::TPanel* Panel3;
    ui::TPanel* Panel1;
    ui::TPanel* Panel2;
    ui::TPanel* Panel4;
    ui::TLabel* Label1;
    ui::TPanel* Panel7;
    ui::TLabel* Label2;
    ui::TButton* Button1;
    ui::TImage* I25; // the tile sheet

    // The tiles' mouse handlers; Sender is the tile's image.
    void I1D(ui::TImage* Sender, ui::TMouseButton button, ui::TShiftState shift, int x, int y);
    void I1M(ui::TImage* Sender, ui::TShiftState shift, int x, int y);
    void I1U(ui::TImage* Sender, ui::TMouseButton button, ui::TShiftState shift, int x, int y);

    // The colours of a tile's edges, read from its picture.
    TileEdges edgesOf(int tile) const;
    // A quarter turn clockwise of a tile's picture.
    void turn(int tile);

    const Quadrate& game() const { return game_; }
    Quadrate& game() { return game_; }

    // Starts the puzzle, also for "Zurücksetzen".
    void FormShow() override;

private:
    int tileOf(const ui::TImage* image) const;
    // The count of mismatches into Label1, then the solved test.
    void count();

    Quadrate game_;
};

} // namespace doors
