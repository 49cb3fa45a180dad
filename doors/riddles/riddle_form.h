// The six doors that ask for a typed answer. Each is a thin class that lays
// out its window; the riddle's texts, its answer and what a wrong answer does
// come from its text in the resources, and RiddleDoor does the check.
#pragma once

#include "doors/riddles/riddle.h"
#include "ui/controls.h"
#include "ui/door_dialog.h"

#include <string>
#include <vector>

namespace doors {

class RiddleDoor : public ui::DoorDialog {
public:
    const Riddle& riddle() const { return riddle_; }

protected:
    // The window of a riddle: its client size, place and colour, the door's
    // name for error messages and the name of its text (texts/<name>.txt).
    RiddleDoor(ui::TComponent* owner, int clientWidth, int clientHeight, ui::TPosition position, ui::TColor colour,
               const char* door, const char* textName);

    // A read-only memo holding a text of the riddle.
    ui::TMemo* TextMemo(const ui::TRect& bounds, const std::string& section, ui::TColor colour, bool border = false);
    // A label holding a text of the riddle, wrapped at the label's width.
    ui::TLabel* TextLabel(const ui::TRect& bounds, const std::string& section);
    // A label with a fixed caption.
    ui::TLabel* Caption(int left, int top, const char* caption);
    // A picture of the resources, shown in the given bounds.
    ui::TImage* Picture(const ui::TRect& bounds, const char* name, bool stretch = false, bool transparent = false);
    // An answer field; the fields are compared in the order they are made.
    ui::TEdit* AnswerField(const ui::TRect& bounds);
    // The button that checks the answer; Enter presses it when it is default.
    ui::TButton* CheckButton(const ui::TRect& bounds, const char* caption, bool isDefault = true);

    // The check: solved closes the door with mrOk; a wrong answer is told
    // and the door stays open, or the door ends as failed (mrAbort).
    void check();

private:
    Riddle riddle_;
    std::vector<ui::TEdit*> answers_;
};

// "Test": the elves' letter sum.
class TfrmWichtelTest : public RiddleDoor {
public:
    explicit TfrmWichtelTest(ui::TComponent* owner);
    ui::TMemo* Memo1;
    ui::TLabel *Label1, *Label2, *Label3, *Label4;
    ui::TEdit *Edit1, *Edit2, *Edit3, *Edit4;
    ui::TButton* Button1;
    void Button1Click() { check(); }
};

// "Ziffern": the one wrong decimal of pi.
class TfrmPiFehler : public RiddleDoor {
public:
    explicit TfrmPiFehler(ui::TComponent* owner);
    ui::TMemo* Memo1;
    ui::TLabel* Label1;
    ui::TLabel* Label2;
    ui::TEdit* Edit1;
    ui::TButton* Button1;
    void Button1Click() { check(); }
};

// "Muster": the radius of the white circle.
class TfrmMuster : public RiddleDoor {
public:
    explicit TfrmMuster(ui::TComponent* owner);
    ui::TImage* Image1;
    ui::TLabel* Label1;
    ui::TLabel* Label2;
    ui::TEdit* Edit1;
    ui::TButton* Button1;
    void Button1Click() { check(); }
};

// "Code": the word in the square code.
class TfrmQRCode : public RiddleDoor {
public:
    explicit TfrmQRCode(ui::TComponent* owner);
    ui::TImage* Image1;
    ui::TLabel* Label1;
    ui::TLabel* Label2;
    ui::TEdit* Edit1;
    ui::TButton* Button1;
    void Button1Click() { check(); }
};

// "Märchen": the fairy tale whose opening is jumbled. A wrong answer ends
// the door.
class TfrmMaerchen : public RiddleDoor {
public:
    explicit TfrmMaerchen(ui::TComponent* owner);
    ui::TLabel* Label1;
    ui::TMemo* Memo1;
    ui::TImage* Image1;
    ui::TLabel* Label2;
    ui::TEdit* edLoesung;
    ui::TButton* btnCheck;
    void btnCheckClick() { check(); }
};

// "Doctor": the date that opens the door.
class TfrmDoctor : public RiddleDoor {
public:
    explicit TfrmDoctor(ui::TComponent* owner);
    ui::TMemo* Memo1;
    ui::TImage* Image1; // the signs on the note
    ui::TImage* Image2; // the portrait
    ui::TLabel* Label1;
    ui::TLabel* Label2;
    ui::TEdit* Edit1;
    ui::TButton* Button1;
    void Button1Click() { check(); }
};

} // namespace doors
