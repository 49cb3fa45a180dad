// Drawing that grid doors share: the frame around a board.
#pragma once

#include "doors/board.h"
#include "ui/graphics.h"

namespace doors {

// The navy frame of the logic puzzles' boards: a line 3 pixels wide on the
// rectangle one pixel outside the cells, so it covers the cells' outer edge
// and the two pixels beyond. Leaves the brush clear and the pen 1 pixel wide.
void DrawNavyFrame(ui::TCanvas& c, const BoardGeometry& g, int columns, int rows);

} // namespace doors
