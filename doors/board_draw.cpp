/*
 * Draws the navy 3-pixel frame just outside a board's cells, then sets the pen back to 1 pixel.
 */
#include "doors/board_draw.h"

namespace doors {

void DrawNavyFrame(ui::TCanvas& c, const BoardGeometry& g, int columns, int rows)
{
    c.Brush.Style = ui::bsClear;
    c.Pen.Width = 3;
    c.Pen.Color = ui::clNavy;
    c.Rectangle(g.x0 - 1, g.y0 - 1, g.x0 + columns * g.cell + 2, g.y0 + rows * g.cell + 2);
    c.Pen.Width = 1;
}

} // namespace doors
