/*
 * Translates between virtual-key codes, Qt keys and shortcut values, and keeps a table of key
 * state fed through KeyState and read by GetAsyncKeyState. Each code from 1 to 255 has a held flag
 * and a pressed flag; a press sets pressed only on the change from up to down, so repeats while
 * held do not set it again, and a poll clears it.
 */
#include "ui/keys.h"

#include <array>

namespace ui {

namespace {
struct KeyPair {
    int vk;
    int qt;
};
// Only keys whose codes differ between the two systems; digits, letters and F1 to F12 are mapped
// by arithmetic below.
constexpr KeyPair kKeys[] = {
    {VK_BACK, Qt::Key_Backspace}, {VK_TAB, Qt::Key_Tab},       {VK_RETURN, Qt::Key_Return},
    {VK_ESCAPE, Qt::Key_Escape},  {VK_SPACE, Qt::Key_Space},   {VK_PRIOR, Qt::Key_PageUp},
    {VK_NEXT, Qt::Key_PageDown},  {VK_END, Qt::Key_End},       {VK_HOME, Qt::Key_Home},
    {VK_LEFT, Qt::Key_Left},      {VK_UP, Qt::Key_Up},         {VK_RIGHT, Qt::Key_Right},
    {VK_DOWN, Qt::Key_Down},      {VK_INSERT, Qt::Key_Insert}, {VK_DELETE, Qt::Key_Delete},
};

std::array<bool, 256> g_held{};
std::array<bool, 256> g_pressed{};
} // namespace

int QtKeyForVk(int vk)
{
    for (const KeyPair& k : kKeys)
        if (k.vk == vk)
            return k.qt;
    if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z'))
        return vk; // Qt::Key_0.., Qt::Key_A.. have the same codes
    if (vk >= VK_F1 && vk < VK_F1 + 12)
        return Qt::Key_F1 + (vk - VK_F1);
    return 0;
}

int VkForQtKey(int qtKey)
{
    // The keypad Enter has no entry in the table, so it is mapped here to the same code as the
    // main Enter.
    if (qtKey == Qt::Key_Enter)
        return VK_RETURN;
    for (const KeyPair& k : kKeys)
        if (k.qt == qtKey)
            return k.vk;
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        return qtKey;
    if (qtKey >= Qt::Key_F1 && qtKey < Qt::Key_F1 + 12)
        return VK_F1 + (qtKey - Qt::Key_F1);
    return 0;
}

QKeySequence ShortCutToKey(int shortcut)
{
    // The low byte is the key, the modifier bits lie above it: 49222 is 49152 + 70, so 'F' (70)
    // with scCtrl and scAlt gives Ctrl+Alt+F.
    const int key = QtKeyForVk(shortcut & 0xFF);
    if (!key)
        return {};
    int mods = 0;
    if (shortcut & scShift)
        mods |= Qt::SHIFT;
    if (shortcut & scCtrl)
        mods |= Qt::CTRL;
    if (shortcut & scAlt)
        mods |= Qt::ALT;
    return QKeySequence(key | mods);
}

QList<QKeySequence> ShortCutToKeys(int shortcut)
{
    QList<QKeySequence> keys;
    const QKeySequence key = ShortCutToKey(shortcut);
    if (key.isEmpty())
        return keys;
    keys << key;
    // The second sequence keeps the first one's modifiers, so Ctrl+Enter also answers to Ctrl with
    // the keypad Enter.
    if ((shortcut & 0xFF) == VK_RETURN)
        keys << QKeySequence(QKeyCombination(key[0].keyboardModifiers(), Qt::Key_Enter));
    return keys;
}

int16_t GetAsyncKeyState(int vk)
{
    if (vk < 0 || vk > 255)
        return 0;
    int16_t r = 0;
    if (g_held[vk])
        r = int16_t(r | int16_t(0x8000));
    if (g_pressed[vk])
        r |= 1;
    // Reading clears the pressed bit, so a second poll straight after returns only the held bit.
    g_pressed[vk] = false;
    return r;
}

void KeyState::Press(int vk)
{
    if (vk <= 0 || vk > 255)
        return;
    if (!g_held[vk])
        g_pressed[vk] = true;
    g_held[vk] = true;
}

void KeyState::Release(int vk)
{
    if (vk > 0 && vk <= 255)
        g_held[vk] = false;
}

void KeyState::ReleaseAll()
{
    g_held.fill(false);
    g_pressed.fill(false);
}

bool KeyState::Held(int vk) { return vk > 0 && vk <= 255 && g_held[vk]; }

} // namespace ui
