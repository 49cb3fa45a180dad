// The application object: its title, its main window, the default handler
// for errors that escape a handler, and the message box.
#pragma once

#include "ui/text.h"

#include <QApplication>
#include <QPalette>
#include <QString>
#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace ui {

class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    // Every event goes through here: key events feed the key-state tracker,
    // and an exception that escapes a handler is shown in a message box; the
    // program keeps running.
    bool notify(QObject* receiver, QEvent* event) override;
};

QString ApplicationTitle();
void SetApplicationTitle(const TText& title);
// The name of the program's desktop entry (without ".desktop"): on Wayland
// it is the windows' app id, by which docks and task bars show the
// program's own icon and name.
void SetDesktopEntry(const TText& id);
// The icon of every window, a picture of the built-in resources.
void SetApplicationIcon(const char* pictureName);

// The program's own look: the Fusion style with its light palette, whatever
// colour scheme the desktop has. The doors fix every colour they show, so
// nothing of a dark scheme may leak in: every window of ours takes this
// palette, and clBtnFace is its button colour.
const QPalette& ProgramPalette();

// Whether the program runs as a native Wayland client. There no window can
// restore itself from minimised, no program may move the pointer, and the
// compositor places every window.
bool NativeWayland();
// On Wayland, makes a window about to be shown a transient of `over` (or of
// the program's active window), so the compositor places it above that;
// elsewhere windows keep their own place.
void KeepOver(QWidget* window, QWidget* over = nullptr);

// The calendar window; doors that open centred on it use its normal geometry.
QWidget* MainForm();
void SetMainForm(QWidget* w);

// Moves a window so that its frame is centred on the primary screen's
// available area, or on the normal geometry of another window. Where the
// window system places windows itself (Wayland), this changes nothing.
void CenterOnScreen(QWidget* window);
void CenterOn(QWidget* window, const QWidget* other);

// The default error handler: shows the error's text in a message box.
void HandleException(std::exception_ptr e);

// Runs one of our handlers on Qt's behalf (an event, a signal, a timer): an
// error it raises goes to the default handler right here, so no exception
// ever unwinds through Qt's own code, which is not built to pass them on.
template <class Handler>
void Handled(Handler&& handler) noexcept
{
    try {
        handler();
    } catch (...) {
        HandleException(std::current_exception());
    }
}

// A modal box with the application title, the text and one OK button.
void ShowMessage(const TText& text);

// Replaces the message box while it lives (tests record messages with it).
class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    std::vector<QString> messages;
    // The messages that reported an error caught by the default handler
    // (they are among `messages` too).
    std::vector<QString> errors;
    // Runs for every message, after it is recorded (a test may act there,
    // as a player would while the box is open).
    std::function<void(const QString&)> onMessage;

private:
    MessageRecorder* previous_;
};

} // namespace ui
