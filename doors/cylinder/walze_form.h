// The door "Walze": the cylinder cube in a fixed oblique view, its layers
// turned with buttons, every quarter turn animated; solved when eight probe
// points of the picture show the colours of the solved puzzle.
#pragma once

#include "doors/cylinder/walze.h"
#include "ui/controls.h"
#include "ui/door_dialog.h"
#include "ui/input_guard.h"

#include <array>

namespace doors {

class TfrmRubik3 : public ui::DoorDialog {
  public:
    explicit TfrmRubik3(ui::TComponent* owner);

    ui::TPanel* Panel1;
    ui::TPanel* Panel3;
    ui::TPaintBox* pb1;
    ui::TPanel* Panel2;
    ui::TMemo* Memo1;
    ui::TImage* Image1;
    ui::TButton* Button1;
    ui::TLabel* Label1;
    ui::TButton* D3;
    ui::TButton* D4;
    ui::TLabel* Label2;
    ui::TButton* D11;
    ui::TButton* D12;
    ui::TButton* D13;
    ui::TButton* D21;
    ui::TButton* D22;
    ui::TButton* D23;
    ui::TButton* D31;
    ui::TButton* D32;
    ui::TButton* D33;

    // "Zurücksetzen": the activation again, then a drawing.
    void D1Click();
    // The whole puzzle about the vertical axis ("waagerecht") and about the
    // left-right axis ("senkrecht").
    void D3Click();
    void D4Click();
    // The slabs: front/back, left/right, bottom/top; the layer by the button
    // that was pressed.
    void D5Click(ui::TButton* Sender);
    void D6Click(ui::TButton* Sender);
    void D7Click(ui::TButton* Sender);
    void pb1Paint();
    // The solved test on the picture on the screen; nothing while a turn is
    // under way.
    void auswerten();

    // Milliseconds per animation frame.
    static constexpr int FrameTime = 12;

    Walze& model() { return model_; }
    const Walze& model() const { return model_; }
    int sortMode() const { return sortMode_; }
    bool busy() const { return guard_.busy(); }
    bool scrambling() const { return model_.scrambling; }
    // The twelve buttons the activation disables.
    std::array<ui::TButton*, 12> buttons() const;

  protected:
    void FormActivate() override;

  private:
    // Disables the buttons, builds the solved puzzle and runs the fixed
    // scramble through the turn procedure, then enables the buttons again.
    void activation();
    // The activation, asked for by the button or the window: during a turn it
    // waits for the turn to end (once, however often it was asked); during
    // the scramble it is dropped, the scramble under way being the one asked
    // for.
    void requestActivation(bool thenPaint);
    // The turn procedure: the frames of the turn, then the exact quarter
    // turn, the pieces moved, and the solved test.
    void drehen(Turn turn);
    // The frames of a turn, then the exact quarter turn and the pieces moved.
    void turnLayers(Turn turn);
    // The rules' solved test on the probe pixels of the screen, unless the
    // door is closing.
    void probeTest();
    bool closing() const { return ModalResult() != ui::mrNone; }

    Walze model_;
    int sortMode_ = 1;
    // A turn lets pending events run between its frames; a turn asked for
    // meanwhile is dropped.
    ui::InputGuard guard_{ui::InputGuard::Drop, this};
    // The activation, asked for by the button or by the window.
    ui::InputGuard::Source activationRequests_;
};

} // namespace doors
