// What the screen shows, for rules that read it: a door whose rules pick a
// piece by the colour under the mouse or judge the drawn picture gets a
// reader from its form. The rules stay in the rules; only the pixels come
// from the window.
#pragma once

#include "base/types.h"

#include <functional>

namespace doors {

// The colour of pixel (x, y) of the door's drawing area.
using PixelReader = std::function<base::TColor(int x, int y)>;

} // namespace doors
