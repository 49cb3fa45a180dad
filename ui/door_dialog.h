// The frame every door shares: a modal dialog with a fixed client size and
// only the close box, centred on the screen or on the calendar, captioned
// with the application title, ending with a modal result.
#pragma once

#include "ui/types.h"

#include <QDialog>
#include <QPointer>
#include <functional>

class QAction;

namespace ui {

// What owns a window or a control: a door is made with no owner (nullptr),
// a control with the window or panel that holds it.
using TComponent = QWidget;

enum TPosition { poScreenCenter, poMainFormCenter };
enum TCloseAction { caNone, caHide, caFree };

class DoorDialog : public QDialog {
public:
    DoorDialog(QWidget* owner, int clientWidth, int clientHeight, TPosition position = poScreenCenter);
    ~DoorDialog() override;

    // Shows the dialog modally and returns its modal result.
    int ShowModal();

    // The colour of the client area.
    void SetColor(TColor c);

    int ModalResult() const { return modalResult_; }
    // A value other than mrNone ends the dialog with that result as soon as
    // control returns to its message loop (the handler that set it runs to its
    // end first). FormCloseQuery and FormClose are asked on the way out and
    // may change the result or keep the dialog open.
    void SetModalResult(int result);
    // Closes the dialog as its close box does: the result becomes mrCancel
    // unless FormClose decides otherwise.
    void Close();

    // Adds a keyboard shortcut (a shortcut value: virtual-key code plus
    // scShift, scCtrl, scAlt) that runs the handler while the dialog is active.
    QAction* AddAction(int shortcut, std::function<void()> onExecute);

    // The control that has the keyboard focus when the door opens. A door
    // that names none opens with the focus on its playing area: the first
    // field the player types into, else its first paint box; never on a
    // button, which Space would press.
    void SetActiveControl(QWidget* control);

protected:
    // Run each time the window becomes visible.
    virtual void FormShow() {}
    // Run each time the window becomes the active window of the program:
    // when it is shown, and when it gets the focus back from another of the
    // program's windows; not when the player comes back from another program.
    virtual void FormActivate() {}
    // Asked before the dialog closes; set canClose to false to stay open.
    virtual void FormCloseQuery(bool& canClose) { (void)canClose; }
    // Told that the dialog closes; caNone keeps it open.
    virtual void FormClose(TCloseAction& action) { (void)action; }

    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;
    void reject() override;

private:
    void closeModal();
    QWidget* playingArea() const;
    QPointer<QWidget> activeControl_;
    int modalResult_ = mrNone;
    bool closePending_ = false;
    bool closing_ = false;
    bool leftProgram_ = false; // deactivated by a switch to another program
    TPosition position_;
};

} // namespace ui
