// A door's main menu: a bar above the client area, entries with shortcuts.
#include "support/testing.h"
#include "ui/controls.h"
#include "ui/door_dialog.h"
#include "ui/keys.h"
#include "ui/menus.h"

#include <gtest/gtest.h>

using namespace ui;
using namespace testing_support;

// Adding the first entry gives the bar a nonzero height, and the dialog grows by exactly that
// height. Min and max size stay equal, so the dialog stays fixed-size, and the panel moves down by
// the same amount.
TEST(MainMenu, TheWindowGrowsByTheBarAndItsControlsMoveBelowIt)
{
    DoorDialog d(nullptr, 300, 200);
    auto* panel = new TPanel(&d, Bounds(0, 0, 300, 200), clWhite);
    auto* menu = new TMainMenu(&d);
    // With no entries ClientTop is 0, and neither the dialog nor its controls move.
    EXPECT_EQ(menu->ClientTop(), 0) << "an empty menu takes no room";
    EXPECT_EQ(d.size(), QSize(300, 200));
    menu->AddItem("Neu", VK_F1 + 1, [] {});
    const int top = menu->ClientTop();
    EXPECT_GT(top, 0);
    EXPECT_EQ(d.size(), QSize(300, 200 + top));
    EXPECT_EQ(d.minimumSize(), d.maximumSize());
    EXPECT_EQ(menu->geometry(), QRect(0, 0, 300, top));
    EXPECT_EQ(panel->geometry(), QRect(0, top, 300, 200));
    // A second entry goes into the same bar.
    menu->AddItem("Ende", VK_ESCAPE, [] {});
    // The bar height does not change for a second entry, so the controls below are not shifted
    // again.
    EXPECT_EQ(menu->ClientTop(), top);
    EXPECT_EQ(panel->geometry(), QRect(0, top, 300, 200));
}

// One entry is triggered three ways: Return, keypad Enter with KeypadModifier, and a mouse click
// at the centre of its action. Settle lets the click's queued events run before the count is
// checked.
TEST(MainMenu, AnEntryRunsOnItsShortcutAndWhenClicked)
{
    DoorDialog d(nullptr, 300, 200);
    auto* menu = new TMainMenu(&d);
    int runs = 0;
    TMenuItem* item = menu->AddItem("Zurücksetzen", VK_RETURN, [&] { ++runs; });
    ShowActive(&d);
    Key(&d, Qt::Key_Return);
    EXPECT_EQ(runs, 1);
    Key(&d, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(runs, 2) << "the keypad's Enter is Enter too";
    Click(menu, menu->actionGeometry(item).center().x(), menu->actionGeometry(item).center().y());
    Settle();
    EXPECT_EQ(runs, 3);
}

TEST(MainMenu, EntriesChangeTheirCaption)
{
    DoorDialog d(nullptr, 300, 200);
    auto* menu = new TMainMenu(&d);
    TMenuItem* item = menu->AddItem("Zurücksetzen", VK_RETURN, [] {});
    EXPECT_EQ(item->Caption(), QStringLiteral("Zurücksetzen"));
    item->SetCaption("Neustart");
    EXPECT_EQ(item->Caption(), QStringLiteral("Neustart"));
}
