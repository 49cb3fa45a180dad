// The pictures of the jigsaw's pieces: the outline of a piece, and how its
// image and mask are cut from the picture area into a toon of the scene.
#pragma once

#include "doors/action/puzzle.h"
#include "doors/action/sprites_draw.h"
#include "ui/graphics.h"

#include <string>

namespace doors {

// The toon of piece k: "P" followed by its number.
std::string PieceToonName(int k);

// The picture scaled into the area bitmap (aw x ah, 24-bit), every pure black
// pixel replaced by jigsaw::BlackStandIn, so that no picture pixel is
// transparent on a piece.
void PrepareArea(const ui::TBitmap& picture, int aw, int ah, ui::TBitmap& area);

// Draws the four sides of the piece with the canvas' pen into its bitmap,
// whose origin is the corner of the piece's rectangle.
void DrawOutline(ui::TCanvas& canvas, int r, int c, PieceEdges e);

// Cuts piece k (row r, column c) out of the area: a stencil of its outline,
// filled white inside, takes the area's pixels with AND; a red contour is
// drawn round it; the result becomes the toon "Pk" (transparent black) with
// the piece's place relative to the middle of the area as its offset.
void CutPiece(TAlbum& album, const ui::TBitmap& area, int r, int c, PieceEdges e, int k);

// Every piece of the game, row by row.
void CutPieces(TAlbum& album, const ui::TBitmap& area, const Jigsaw& game);

} // namespace doors
