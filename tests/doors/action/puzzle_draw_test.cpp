// Cutting the jigsaw's pieces: the stencil of every combination of edge
// types, the red contour, black picture pixels kept visible, and a board of
// pieces at home that shows the whole picture without gaps.
#include "doors/action/puzzle_draw.h"
#include "base/random.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace doors;
using namespace doors::jigsaw;
using namespace ui;

namespace {

// An area picture of a board, in a pattern that differs from pixel to pixel
// and is never black or red.
void PatternArea(TBitmap& area, int w, int h)
{
    area.SetPixelFormat(pf24bit);
    area.SetSize(w, h);
    for (int y = 0; y < h; ++y) {
        uint8_t* p = area.ScanLine(y);
        for (int x = 0; x < w; ++x, p += 3) {
            p[0] = uint8_t(40 + x % 200);
            p[1] = uint8_t(40 + y % 200);
            p[2] = uint8_t(20 + (x + y) % 100);
        }
    }
}

struct Cutter {
    TBitmap surface{8, 8};
    TBitmap empty{8, 8};
    std::unique_ptr<TAlbum> album = std::make_unique<TAlbum>(surface.Canvas, empty);
};

bool Opaque(const TToon& t, int x, int y) { return t.Masks[0]->Canvas.Pixel(x, y) == clBlack; }

// A piece's pixel shows the area's pixel there or one to the left or above:
// the piece's rectangle is stretched by a pixel onto its bitmap.
bool ShowsArea(TColor px, const TBitmap& area, int x, int y)
{
    for (int dy : {0, -1})
        for (int dx : {0, -1})
            if (px == area.Canvas.Pixel(x + dx, y + dy))
                return true;
    return false;
}

} // namespace

TEST(PuzzleCut, EveryEdgeCombinationCutsAClosedPieceWithARedContour)
{
    // Piece (2, 3) of a board of 8 x 6 cells with all 81 combinations of
    // edge types: the stencil holds the cell's middle, the corners outside
    // the tabs stay transparent, the fill never leaks, and every opaque pixel
    // next to a transparent one is on the red contour.
    TBitmap area;
    PatternArea(area, 560, 410);
    Cutter c;
    int k = 0;
    for (uint8_t l = 0; l < 3; ++l)
        for (uint8_t t = 0; t < 3; ++t)
            for (uint8_t r = 0; r < 3; ++r)
                for (uint8_t b = 0; b < 3; ++b) {
                    const PieceEdges e{l, t, r, b};
                    const std::string what = std::to_string(l) + std::to_string(t) + std::to_string(r) +
                                             std::to_string(b);
                    CutPiece(*c.album, area, 2, 3, e, ++k);
                    const TToon& toon = *c.album->FindToon(PieceToonName(k));
                    const TRect rect = PieceRect(2, 3, e);
                    const TPoint o = CellOrigin(2, 3);
                    const int lx = o.X - rect.Left, ly = o.Y - rect.Top;
                    ASSERT_EQ(toon.FrameWidth, rect.Right - rect.Left + 1) << what;
                    ASSERT_EQ(toon.FrameHeight, rect.Bottom - rect.Top + 1) << what;
                    // The cell's middle shows the picture.
                    const int mx = lx + S / 2, my = ly + S / 2;
                    EXPECT_TRUE(Opaque(toon, mx, my)) << what;
                    EXPECT_TRUE(ShowsArea(toon.Frames[0]->Canvas.Pixel(mx, my), area, rect.Left + mx, rect.Top + my))
                        << what;
                    // A corner between two curved sides lies outside the piece.
                    const int w = toon.FrameWidth, h = toon.FrameHeight;
                    if (l && t) {
                        EXPECT_FALSE(Opaque(toon, 0, 0)) << what;
                    }
                    if (r && b) {
                        EXPECT_FALSE(Opaque(toon, w - 1, h - 1)) << what;
                    }
                    int opaque = 0;
                    for (int y = 0; y < h; ++y)
                        for (int x = 0; x < w; ++x) {
                            if (!Opaque(toon, x, y))
                                continue;
                            ++opaque;
                            const bool edge = (x > 0 && !Opaque(toon, x - 1, y)) ||
                                              (x + 1 < w && !Opaque(toon, x + 1, y)) ||
                                              (y > 0 && !Opaque(toon, x, y - 1)) ||
                                              (y + 1 < h && !Opaque(toon, x, y + 1));
                            if (edge) {
                                ASSERT_EQ(toon.Frames[0]->Canvas.Pixel(x, y), OutlineColour)
                                    << what << " at " << x << "," << y;
                            }
                        }
                    // About the size of the cell (T short on each flat side),
                    // plus a knob of some 300 pixels for every tab and less
                    // one for every notch.
                    const int core = (S + 1 - (l == 0 ? T : 0) - (r == 0 ? T : 0)) *
                                     (S + 1 - (t == 0 ? T : 0) - (b == 0 ? T : 0));
                    const int tabs = (l == 2) + (t == 1) + (r == 1) + (b == 2);
                    const int notches = (l == 1) + (t == 2) + (r == 2) + (b == 1);
                    EXPECT_NEAR(opaque, core + 300 * (tabs - notches), 40 + 60 * (tabs + notches)) << what;
                }
}

TEST(PuzzleCut, APureBlackPicturePixelStaysVisibleOnAPiece)
{
    TBitmap picture(64, 48, pf24bit);
    picture.Canvas.Brush.Color = clBlack;
    picture.Canvas.FillRect(Rect(0, 0, 64, 48));
    TBitmap area;
    PrepareArea(picture, 560, 410, area);
    EXPECT_EQ(area.Canvas.Pixel(100, 100), BlackStandIn);
    EXPECT_EQ(BlackStandIn, RGB(53, 53, 53));

    Cutter c;
    CutPiece(*c.album, area, 0, 0, PieceEdges{0, 0, 1, 2}, 1);
    const TToon& toon = *c.album->FindToon("P1");
    EXPECT_TRUE(Opaque(toon, 30, 30));
    EXPECT_EQ(toon.Frames[0]->Canvas.Pixel(30, 30), BlackStandIn);
    EXPECT_EQ(toon.OffsetX, 0 - 280);
    EXPECT_EQ(toon.OffsetY, 0 - 205);
}

TEST(PuzzleCut, PiecesAtHomeShowTheWholePictureAndMeetOnTheirContours)
{
    // Every piece composed at its place: each area pixel is covered, a pixel
    // covered twice lies on both pieces' red contour, and the rest shows the
    // picture.
    TBitmap area;
    PatternArea(area, 560, 410);
    Jigsaw game;
    game.setLayout(LayoutFor(640, 480, 924, 634, 240));
    ui::SetRandSeed(12);
    game.newEdges();
    Cutter c;
    CutPieces(*c.album, area, game);

    std::vector<int> cover(size_t(560) * 410, 0), red(size_t(560) * 410, 0);
    int outside = 0;
    for (int k = 1; k <= game.pieceCount(); ++k) {
        const TToon& toon = *c.album->FindToon(PieceToonName(k));
        const TRect rect = game.pieceRect(k);
        for (int y = 0; y < toon.FrameHeight; ++y)
            for (int x = 0; x < toon.FrameWidth; ++x) {
                if (!Opaque(toon, x, y))
                    continue;
                const int ax = rect.Left + x, ay = rect.Top + y;
                if (ax < 0 || ay < 0 || ax >= 560 || ay >= 410) {
                    // Only on the rim one pixel beyond the right and bottom.
                    ASSERT_TRUE(ax == 560 || ay == 410) << k << " at " << ax << "," << ay;
                    ++outside;
                    continue;
                }
                ++cover[size_t(ay) * 560 + ax];
                const TColor px = toon.Frames[0]->Canvas.Pixel(x, y);
                if (px == OutlineColour)
                    ++red[size_t(ay) * 560 + ax];
                if (px != OutlineColour) {
                    ASSERT_TRUE(ShowsArea(px, area, ax, ay)) << k << " at " << x << "," << y;
                }
            }
    }
    EXPECT_GE(outside, 560 + 410);
    int twice = 0;
    for (int y = 0; y < 410; ++y)
        for (int x = 0; x < 560; ++x) {
            ASSERT_GE(cover[size_t(y) * 560 + x], 1) << "a gap at " << x << "," << y;
            if (cover[size_t(y) * 560 + x] > 1) {
                // Inside the border the pieces meet on their contours only.
                // On the border the curves start outside the bitmaps, and a
                // fill reaches round their clipped ends by a pixel.
                const bool border = x == 0 || y == 0 || x == 559 || y == 409;
                if (!border) {
                    ASSERT_EQ(red[size_t(y) * 560 + x], cover[size_t(y) * 560 + x])
                        << "not a shared contour at " << x << "," << y;
                }
                ++twice;
            }
        }
    // The shared contours: about one pixel along each inner side.
    const int innerSides = 7 * 6 + 8 * 5;
    EXPECT_GT(twice, innerSides * S / 2);
    EXPECT_LT(twice, innerSides * S * 2);
}
