// The door "Puzzle": the jigsaw on the sprite scene. The picture is cut into
// pieces that lie scattered round the board; the player drags them home, or
// sends one home with a Shift- or Ctrl-click.
#pragma once

#include "doors/action/puzzle.h"
#include "doors/action/sprites_draw.h"
#include "ui/controls.h"
#include "ui/door_dialog.h"
#include "ui/input_guard.h"
#include "ui/menus.h"

#include <memory>

namespace doors {

class TfrmPuzzle : public ui::DoorDialog {
public:
    explicit TfrmPuzzle(ui::TComponent* owner);
    ~TfrmPuzzle() override;

    static constexpr int ClientWidth = 924, ClientHeight = 634;
    // A flying piece shows one step every this many milliseconds.
    static constexpr int FlightStepMs = 10;

    ui::TMainMenu* MM1;
    ui::TMenuItem* M1;  // "Ende"
    ui::TMenuItem* N12; // "Zurücksetzen"
    ui::TMenuItem* N10; // "Bild anzeigen" / "Bild verstecken"
    ui::TPaintBox* PB1;
    ui::TLabel* Label2;
    ui::TPanel* Panel1;
    ui::TImage* Image1;
    ui::TImage* Image2;

    void QuitterClick();
    // Puts every piece back on the place where it was first scattered.
    void N12Click();
    // Shows or hides the whole picture.
    void N10Click();
    void PB1Paint();
    void PB1MouseDown(ui::TMouseButton button, ui::TShiftState shift, int x, int y);
    void PB1MouseMove(ui::TShiftState shift, int x, int y);
    void PB1MouseUp(ui::TMouseButton button, ui::TShiftState shift, int x, int y);

    const Jigsaw& game() const { return game_; }
    TAlbum& album() { return *album_; }
    // The pieces and the scene that shows them, once they are in play (else
    // nullptr).
    const TPool* pool() const { return game_.inPlay() ? &game_.pieces : nullptr; }
    TPoolView* view() const { return game_.inPlay() ? view_ : nullptr; }
    bool dragging() const { return game_.dragging(); }
    bool flying() const { return guard_.busy(); }
    int depthCounter() const { return game_.depthCounter; }
    int placedCount() const { return game_.placedCount(); }
    const ui::TBitmap& picture() const { return picture_; }

protected:
    void FormShow() override;

private:
    // The start routine: the picture (once), the cut and the scatter.
    void start();
    void cutAndScatter();
    // Piece k flies to its place by itself and is placed there.
    void flyHome(int k);
    // Every piece placed: the picture is shown, and the door is solved.
    void winCheck();
    void showPreview();

    Jigsaw game_;
    ui::TBitmap picture_;
    ui::TBitmap area_;
    std::unique_ptr<TAlbum> album_;
    TPoolView* view_ = nullptr; // the pieces in the album
    bool pictureLoaded_ = false; // it is decoded once, at the first start
    bool reported_ = false;      // the solution was announced
    // A flight lets pending events run; mouse input meanwhile is dropped,
    // while the menu commands still run.
    ui::InputGuard guard_{ui::InputGuard::Drop, this};
};

} // namespace doors
