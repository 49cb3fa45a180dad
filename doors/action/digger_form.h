// The "Diamanten" door: the digger level in a paint box, the world moved by
// one timer and the figure by the arrow keys, read by another.
#pragma once

#include "doors/action/digger.h"
#include "ui/clock.h"
#include "ui/controls.h"
#include "ui/door_dialog.h"
#include "ui/input_guard.h"
#include "ui/menus.h"

#include <array>

namespace doors {

class TfrmDigger : public ui::DoorDialog {
public:
    explicit TfrmDigger(ui::TComponent* owner);

    static constexpr int ClientWidth = 789, ClientHeight = 592;
    // The picture is drawn 40 pixels higher than the paint box and shown
    // from its 30th row on.
    static constexpr int ExtraHeight = 40, ShownFrom = 30;
    static constexpr int WorldInterval = 55, KeyInterval = 100;

    ui::TMainMenu* MM1;
    ui::TMenuItem* Zurcksetzen1;
    ui::TPanel* Panel1;
    ui::TPaintBox* PB1;
    ui::TTimer Timer1; // the world: one step and a new picture
    ui::TTimer Timer2; // the arrow keys

    // Starts an attempt (the menu command).
    void stufeein();
    // One attempted step of the figure.
    void test(int dx, int dy);
    // Game over.
    void schluss();
    void Timer1Timer();
    void Timer2Timer();
    void PB1Paint();

    const Digger& game() const { return game_; }
    Digger& game() { return game_; }

    // Where the cell (column, row) is drawn on the paint box.
    ui::TPoint CellOrigin(int column, int row) const;
    // Where the cells lie in the picture, which is drawn 40 pixels higher
    // than the paint box and shown from its 30th row on.
    BoardGeometry geometry() const;

protected:
    void FormClose(ui::TCloseAction& action) override;

private:
    const ui::TBitmap* CellPicture(char code) const;

    Digger game_;
    // Bitmaps 4400..4410: exit, figure, wall, diamond, converter wall, earth,
    // rock, turning monster, dead figure, patrolling monster, life.
    std::array<ui::TBitmap, 11> pictures_;
    bool keyHeld_ = false;
    // The world keeps stepping while the game-over message is open; it must
    // not announce the same game over again.
    ui::InputGuard guard_{ui::InputGuard::Drop};
};

} // namespace doors
