// The door "512": the board in a paint box, moved with the arrow keys.
#pragma once

#include "doors/sliding/spiel512.h"
#include "ui/controls.h"
#include "ui/door_dialog.h"
#include "ui/input_guard.h"

namespace doors {

class Tfrm2048 : public ui::DoorDialog {
public:
    explicit Tfrm2048(ui::TComponent* owner);

    ui::TPanel* Panel3;
    ui::TPanel* Panel2;
    ui::TPanel* Panel1;
    ui::TButton* Button1;
    ui::TLabel* Label1;
    ui::TLabel* Label2;
    ui::TMemo* Memo1;
    ui::TPaintBox* PaintBox1;

    void Button1Click();
    void links1Click();
    void rechts1Click();
    void hoch1Click();
    void runter1Click();
    void PaintBox1Paint();

    Spiel512& game() { return game_; }
    const Spiel512& game() const { return game_; }
    bool solved() const { return game_.solved; }
    bool reportPending() const { return game_.reportPending; }

    static ui::TColor TileColour(int value);

protected:
    void FormShow() override;
    void FormClose(ui::TCloseAction& action) override;

private:
    // A move in the stored direction: merge, slide, draw, pending events,
    // new tile, draw again, score.
    void auswertung();
    // A key: stores its direction and evaluates the move.
    void key(Spiel512::Direction d);

    Spiel512 game_;
    Spiel512::Direction direction_ = Spiel512::Left;
    // Keys and clicks that arrive while a move lets pending events run are
    // taken after that move, in their order; none once the door is closing.
    ui::InputGuard guard_{ui::InputGuard::Queue, this};
};

} // namespace doors
