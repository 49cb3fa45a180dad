// Doors whose game is not built yet: a small dialog that says so and closes
// with mrCancel. Each class keeps the name its door will have.
#pragma once

#include "ui/door_dialog.h"

namespace doors {

class PlaceholderDoor : public ui::DoorDialog {
public:
    PlaceholderDoor(QWidget* owner, const char* doorName);
};

#define ADVENT_PLACEHOLDER_DOOR(Class, Name)                                                                           \
    class Class : public PlaceholderDoor {                                                                             \
    public:                                                                                                            \
        explicit Class(QWidget* owner) : PlaceholderDoor(owner, Name) {}                                               \
    };

ADVENT_PLACEHOLDER_DOOR(TfrmQuadrate, "Quadrate")
ADVENT_PLACEHOLDER_DOOR(TfrmSokoban, "Lager")
ADVENT_PLACEHOLDER_DOOR(TfrmSchiebebild, "Weihnachten")

#undef ADVENT_PLACEHOLDER_DOOR

} // namespace doors
