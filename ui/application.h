// The application object: its title, its main window, the default handler
// for errors that escape a handler, and the message box.
#pragma once

#include <QApplication>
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
void SetApplicationTitle(const QString& title);

// The calendar window; doors that open centred on it use its normal geometry.
QWidget* MainForm();
void SetMainForm(QWidget* w);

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
void ShowMessage(const QString& text);
inline void ShowMessage(const std::string& text) { ShowMessage(QString::fromStdString(text)); }
inline void ShowMessage(const char* text) { ShowMessage(QString::fromUtf8(text)); }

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
