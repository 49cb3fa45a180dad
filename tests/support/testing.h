// Helpers for dialog tests: mouse input in a control's own coordinates and
// running a door's message loop without waiting.
#pragma once

#include "ui/controls.h"
#include "ui/door_dialog.h"

#include <QTest>
#include <functional>
#include <string>

namespace testing_support {

// A press and release of a mouse button at (x, y) of a control.
void Click(QWidget* w, int x, int y, Qt::MouseButton button = Qt::LeftButton);
void Press(QWidget* w, int x, int y, Qt::MouseButton button = Qt::LeftButton);
void Move(QWidget* w, int x, int y, Qt::MouseButtons held = Qt::LeftButton);
void Release(QWidget* w, int x, int y, Qt::MouseButton button = Qt::LeftButton);
// A key pressed and released on a window (its shortcuts run).
void Key(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier);
// Text typed into a control, character by character, also beyond ASCII.
void TypeText(QWidget* w, const QString& text);

// A test name for door row `row` of the door table: its number and its
// caption in ASCII letters and digits ("20_Mrchen").
std::string DoorTestName(int row);

// Makes a shown window the active one (it takes the keys and its shortcuts
// work then), for example a dialog inside its own modal loop.
void Activate(QWidget* w);

// Shows a window and makes it the active one.
void ShowActive(QWidget* w);

// Lets pending events run until the dialog is hidden or no events are left.
void Settle();

// Shows a dialog modally, runs `play` once its loop is running, and returns
// the modal result. `play` may send input; the dialog must end by itself.
int RunModal(ui::DoorDialog& dialog, std::function<void()> play);

} // namespace testing_support
