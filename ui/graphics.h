// Drawing for the doors: fonts and colours, the canvas with its pixel rules,
// and off-screen bitmaps.
#pragma once

#include "ui/bitmap.h"
#include "ui/canvas.h"
#include "ui/fonts.h"
