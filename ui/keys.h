// The keyboard in virtual-key codes: shortcut values of actions, and the
// state of keys read directly (held now, pressed since the last poll).
#pragma once

#include <QKeySequence>
#include <QList>
#include <cstdint>

namespace ui {

constexpr int VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_ESCAPE = 27, VK_SPACE = 32;
constexpr int VK_PRIOR = 33, VK_NEXT = 34, VK_END = 35, VK_HOME = 36;
constexpr int VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40;
constexpr int VK_INSERT = 45, VK_DELETE = 46, VK_F1 = 112;

// Shortcut values: a virtual-key code plus these.
constexpr int scShift = 8192, scCtrl = 16384, scAlt = 32768;

// Qt's key for a virtual-key code, and back (0 when there is none).
int QtKeyForVk(int vk);
int VkForQtKey(int qtKey);
// The key sequence of a shortcut value (37 = Left, 49222 = Ctrl+Alt+F).
QKeySequence ShortCutToKey(int shortcut);
// Every key sequence that gives a shortcut value: the keypad's Enter is the
// same key to the program as the main one (13 is either Enter).
QList<QKeySequence> ShortCutToKeys(int shortcut);

// Windows' GetAsyncKeyState: bit 15 set while the key is held, bit 0 set when
// it went down since the last call for that key. The application object feeds
// it from the key events.
int16_t GetAsyncKeyState(int vk);

class KeyState {
public:
    static void Press(int vk);
    static void Release(int vk);
    static void ReleaseAll();
    static bool Held(int vk);
};

} // namespace ui
