// The ui layer's vocabulary: the value types of base (colours, points,
// rectangles, rounding), which the ui speaks as its own, and what only the
// dialogs know of: mouse buttons, shift states and modal results.
#pragma once

#include "base/types.h"

namespace ui {

using namespace base;

// A mouse button and the shift state of a mouse event (keys and buttons
// held), as a door's dialog reads them; its rules speak in moves instead.
enum TMouseButton { mbLeft, mbRight, mbMiddle };
enum TShiftFlag { ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32, ssDouble = 64 };
using TShiftState = int;

// Modal results of a door.
constexpr int mrNone = 0;
constexpr int mrOk = 1;
constexpr int mrCancel = 2;
constexpr int mrAbort = 3;

} // namespace ui
