// What a door's rules say of the game in hand. The form asks the rules and
// acts on the answer (closes with mrOk, announces the end); it never judges
// the board itself.
#pragma once

namespace doors {

enum class DoorStatus {
    Playing,
    Won,  // solved: the door closes with mrOk
    Lost, // over, and no move can mend it
};

} // namespace doors
