// Drawing the cylinder cube: the display array projected onto a canvas,
// farthest pieces and faces first, each face a filled polygon with a maroon
// outline three pixels wide. Used by the door and by the artwork generator
// for the picture of the solved puzzle.
#pragma once

#include "doors/cylinder/walze.h"
#include "ui/graphics.h"

#include <array>

namespace doors {

// The drawing orders: 1 sorts all 27 pieces by depth; 2 draws the left/right
// layers one after the other (left first), 3 the bottom/top layers (bottom
// first), each sorted by depth on its own.
enum WalzeSortMode { SortAll = 1, SortLeftRightLayers = 2, SortBottomTopLayers = 3 };

struct SlotIndex {
    int i = 0, j = 0, k = 0;
};

// The slots in drawing order: the farthest first. The first entry is left
// out of the picture.
std::array<SlotIndex, 27> DrawingOrder(const Slots& display, int sortMode);

// Pixels per model unit for a picture of this height (52 for the door).
int WalzeScale(int height);

// Draws the display array onto the canvas, centred, scaled to its height.
// The canvas is expected to be a fresh white picture.
void DrawWalze(ui::TCanvas& cv, const Slots& display, int sortMode);

} // namespace doors
