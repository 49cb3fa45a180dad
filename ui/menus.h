// A door's main menu: a bar across the top of the window, above the client
// area of its window description. The window grows by the bar's height and
// the controls below move down with it, so every control keeps the
// coordinates its description gives, counted from ClientTop().
#pragma once

#include "ui/text.h"

#include <QAction>
#include <QMenuBar>
#include <functional>

namespace ui {

class DoorDialog;

// An entry of the menu; its shortcut runs it while the window is active.
class TMenuItem : public QAction {
public:
    TMenuItem(QObject* parent, const TText& caption, int shortcut, std::function<void()> onClick);
    QString Caption() const { return text(); }
    void SetCaption(const TText& caption) { setText(caption); }
};

class TMainMenu : public QMenuBar {
public:
    explicit TMainMenu(DoorDialog* form);

    // A top-level entry that runs onClick when chosen or when its shortcut
    // is pressed (a shortcut value: 13 is Enter, on either Enter key).
    TMenuItem* AddItem(const TText& caption, int shortcut, std::function<void()> onClick);

    // The top of the client area in window coordinates: the bar's height.
    int ClientTop() const { return barHeight_; }

private:
    void fit();
    DoorDialog* form_;
    int barHeight_ = 0;
};

} // namespace ui
