/*
 * Turns the jigsaw geometry into sprite pictures. PrepareArea scales the picture into the area
 * bitmap. CutPieces then cuts each piece out of that area with a stencil and an AND copy, outlines
 * it in red, and adds it to the album as a toon whose offset places it relative to the area's
 * middle. The area must be prepared and the game's edges set before the pieces are cut.
 */
#include "doors/action/puzzle_draw.h"

using namespace ui;

namespace doors {

using namespace jigsaw;

std::string PieceToonName(int k) { return "P" + std::to_string(k); }

void PrepareArea(const TBitmap& picture, int aw, int ah, TBitmap& area)
{
    // In 24-bit format each scan line holds 3 bytes per pixel in blue, green, red order, which the
    // loop below relies on.
    area.SetPixelFormat(pf24bit);
    area.SetSize(aw, ah);
    area.Canvas.CopyMode = cmSrcCopy;
    // The area's size comes from whole cells, so the stretch can change the picture's aspect ratio
    // slightly.
    area.Canvas.StretchDraw(Rect(0, 0, aw, ah), picture);
    const uint8_t b = uint8_t(GetBValue(BlackStandIn)), g = uint8_t(GetGValue(BlackStandIn)),
                  r = uint8_t(GetRValue(BlackStandIn));
    for (int y = 0; y < ah; ++y) {
        uint8_t* p = area.ScanLine(y);
        for (int x = 0; x < aw; ++x, p += 3)
            if (p[0] == 0 && p[1] == 0 && p[2] == 0) {
                p[0] = b;
                p[1] = g;
                p[2] = r;
            }
    }
}

void DrawOutline(TCanvas& canvas, int r, int c, PieceEdges e)
{
    for (const OutlineSide& side : PieceOutline(r, c, e)) {
        if (side.curved) {
            canvas.PolyBezier(side.points);
        } else {
            canvas.MoveTo(side.points[0].X, side.points[0].Y);
            canvas.LineTo(side.points[1].X, side.points[1].Y);
        }
    }
}

void CutPiece(TAlbum& album, const TBitmap& area, int r, int c, PieceEdges e, int k)
{
    const TRect rect = PieceRect(r, c, e);
    const TPoint size = PieceBitmapSize(rect);
    TBitmap piece(size.X, size.Y, pf24bit);
    TCanvas& pc = piece.Canvas;
    pc.Brush.Color = clBlack;
    // The black background is the transparent colour given to AddToon below.
    pc.FillRect(Rect(0, 0, size.X, size.Y));

    // The stencil: white inside the outline, black outside.
    pc.Pen.Color = clWhite;
    DrawOutline(pc, r, c, e);
    pc.Brush.Color = clWhite;
    // The fill stops at the white outline, turning the inside of the piece white.
    pc.FloodFill(size.X / 2 + 2, size.Y / 2 + 2, clWhite, fsBorder);

    // The picture inside, black outside. The source rectangle ends before
    // the rectangle's right and bottom, so it is stretched by that pixel.
    pc.CopyMode = cmSrcAnd;
    // With AND, white stencil pixels keep the area's pixels and black ones stay black. Because the
    // area has no pure black, nothing inside the piece becomes transparent.
    pc.CopyRect(Rect(0, 0, size.X, size.Y), area.Canvas, rect);
    pc.CopyMode = cmSrcCopy;

    pc.Pen.Color = OutlineColour;
    // The contour is drawn again over the copied picture, along the same four sides, in the
    // outline colour.
    DrawOutline(pc, r, c, e);

    const std::string name = PieceToonName(k);
    album.AddToon(name, piece, clBlack, 0, size.Y, size.X, 1, 1, 1);
    // This offset matches Jigsaw::homeOffset, the piece's corner relative to the middle of the
    // area.
    album.SetToonOffset(name, rect.Left - area.Width() / 2, rect.Top - area.Height() / 2);
}

void CutPieces(TAlbum& album, const TBitmap& area, const Jigsaw& game)
{
    // Pieces are numbered from 1 row by row, the same numbering as Jigsaw's sprites and toon
    // names.
    for (int k = 1; k <= game.pieceCount(); ++k) {
        const int r = game.rowOf(k), c = game.columnOf(k);
        CutPiece(album, area, r, c, game.edges(r, c), k);
    }
}

} // namespace doors
