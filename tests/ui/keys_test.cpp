#include "ui/keys.h"

#include <gtest/gtest.h>

using namespace ui;

TEST(Keys, ShortcutValuesMapToKeySequences)
{
    struct Case {
        int shortcut;
        QKeySequence key;
    } cases[] = {
        {37, QKeySequence(Qt::Key_Left)},
        {38, QKeySequence(Qt::Key_Up)},
        {39, QKeySequence(Qt::Key_Right)},
        {40, QKeySequence(Qt::Key_Down)},
        {13, QKeySequence(Qt::Key_Return)},
        {49222, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F)},
        {8192 + 65, QKeySequence(Qt::SHIFT | Qt::Key_A)},
        {113, QKeySequence(Qt::Key_F2)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShortCutToKey(c.shortcut), c.key) << c.shortcut;
}

TEST(Keys, AsyncStateTellsHeldAndPressedSinceLastPoll)
{
    KeyState::ReleaseAll();
    EXPECT_EQ(GetAsyncKeyState(VK_LEFT), 0);

    // A tap between two polls: not held, but pressed since the last poll, once.
    KeyState::Press(VK_LEFT);
    KeyState::Release(VK_LEFT);
    EXPECT_EQ(GetAsyncKeyState(VK_LEFT), 1);
    EXPECT_EQ(GetAsyncKeyState(VK_LEFT), 0);

    // Held: the high bit stays while held; the low bit only on the first poll.
    KeyState::Press(VK_DOWN);
    EXPECT_EQ(uint16_t(GetAsyncKeyState(VK_DOWN)), 0x8001);
    EXPECT_EQ(uint16_t(GetAsyncKeyState(VK_DOWN)), 0x8000);
    KeyState::Press(VK_DOWN); // auto-repeat while held is no new press
    EXPECT_EQ(uint16_t(GetAsyncKeyState(VK_DOWN)), 0x8000);
    KeyState::Release(VK_DOWN);
    EXPECT_EQ(GetAsyncKeyState(VK_DOWN), 0);
}

TEST(Keys, VirtualKeysAndQtKeysRoundTrip)
{
    for (int vk : {VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN, VK_RETURN, VK_SPACE, int('A'), int('7'), VK_F1})
        EXPECT_EQ(VkForQtKey(QtKeyForVk(vk)), vk);
    EXPECT_EQ(VkForQtKey(Qt::Key_Enter), VK_RETURN);
}
