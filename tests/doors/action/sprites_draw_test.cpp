// The sprite scene: toons and their masks, composing with AND and OR,
// redrawing one sprite by dirty rectangles and the whole scene, and clearing
// the album. The pool's depth list and hit test are in sprites_test.cpp.
#include "doors/action/sprites_draw.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace doors;
using namespace ui;

namespace {

constexpr TColor Scene = clTeal;
constexpr TColor Marker = clLime;

// A scene of 120 x 80 pixels in teal, shown on a surface of its own.
struct Stage {
    TBitmap surface{120, 80};
    std::unique_ptr<TAlbum> album;
    TPool sprites;            // the pool the album shows
    TPoolView* pool = nullptr; // the pool in the album

    Stage()
    {
        TBitmap picture(120, 80);
        picture.Canvas.Brush.Color = Scene;
        picture.Canvas.FillRect(Rect(0, 0, 120, 80));
        album = std::make_unique<TAlbum>(surface.Canvas, picture);
        album->ShowBackground(Rect(0, 0, 120, 80));
    }

    // A toon of one w x h frame in a colour, its top left pixel transparent
    // (black).
    void toon(const std::string& name, int w, int h, TColor colour)
    {
        TBitmap b(w, h);
        b.Canvas.Brush.Color = colour;
        b.Canvas.FillRect(Rect(0, 0, w, h));
        b.Canvas.SetPixel(0, 0, clBlack);
        album->AddToon(name, b, clBlack, 0, h, w, 1, 1, 1);
    }

    // A pool of sprites 0..count shown in the album.
    void createPool(int count)
    {
        sprites = TPool(count);
        pool = &album->CreatePool(sprites);
    }

    // Sprite k with the toon, at (x, y), drawn there.
    void put(int k, const std::string& name, int x, int y)
    {
        pool->PutSprite(k, name);
        sprites.SetPosition(k, x, y);
        pool->RedrawSprite(k);
    }

    TColor shown(int x, int y) const { return surface.Canvas.Pixel(x, y); }
    TColor work(int x, int y) const { return album->Work().Canvas.Pixel(x, y); }

    std::vector<int> order() const { return sprites.Order(); }
};

} // namespace

TEST(SpriteScene, ToonsAreCutRowByRowWithSpacingAndFoundByUpperCasedName)
{
    // A strip of 2 x 2 frames of 3 x 2 pixels with a spacing of 1: each
    // frame's top left pixel shows which one it is.
    TBitmap strip(9, 7);
    const TColor marks[] = {clRed, clBlue, clYellow, clFuchsia};
    for (int i = 0; i < 4; ++i)
        strip.Canvas.SetPixel(1 + (i % 2) * 4, 1 + (i / 2) * 3, marks[i]);
    Stage s;
    s.album->AddToon("frames", strip, clBlack, 1, 2, 3, 2, 2, 3);
    const TToon* t = s.album->FindToon("FRAMES");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(s.album->FindToon("Frames"), t);
    EXPECT_EQ(t->FrameCount, 3); // min(columns x rows, count)
    ASSERT_EQ(t->Frames.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(t->Frames[size_t(i)]->Width(), 3);
        EXPECT_EQ(t->Frames[size_t(i)]->Height(), 2);
        EXPECT_EQ(t->Frames[size_t(i)]->Canvas.Pixel(0, 0), marks[i]) << i;
    }
    // A negative spacing counts as 0.
    s.album->AddToon("whole", strip, clBlack, -5, 7, 9, 1, 1, 1);
    EXPECT_EQ(s.album->FindToon("whole")->Frames[0]->Canvas.Pixel(1, 1), clRed);
    EXPECT_EQ(s.album->FindToon("nothing"), nullptr);
}

TEST(SpriteScene, MasksAreWhiteWhereTheFrameIsTransparent)
{
    struct Case {
        TColor transparent;
    } cases[] = {{clBlack}, {clFuchsia}};
    for (const Case& c : cases) {
        TBitmap b(2, 1);
        b.Canvas.SetPixel(0, 0, c.transparent);
        b.Canvas.SetPixel(1, 0, clRed);
        Stage s;
        s.album->AddToon("T", b, c.transparent, 0, 1, 2, 1, 1, 1);
        const TToon* t = s.album->FindToon("T");
        EXPECT_EQ(t->Masks[0]->Canvas.Pixel(0, 0), clWhite) << c.transparent;
        EXPECT_EQ(t->Masks[0]->Canvas.Pixel(1, 0), clBlack) << c.transparent;
        // Every transparent pixel of the frame is black, so OR keeps the scene.
        EXPECT_EQ(t->Frames[0]->Canvas.Pixel(0, 0), clBlack) << c.transparent;
        EXPECT_EQ(t->Frames[0]->Canvas.Pixel(1, 0), clRed) << c.transparent;
    }
}

TEST(SpriteScene, ComposingShowsTheFrameAndKeepsTheSceneWhereTransparent)
{
    Stage s;
    s.toon("A", 10, 10, clRed);
    s.createPool(3);
    s.put(1, "A", 20, 30);
    EXPECT_EQ(s.shown(25, 35), clRed);
    EXPECT_EQ(s.shown(20, 30), Scene); // the transparent corner
    EXPECT_EQ(s.shown(19, 35), Scene);
    EXPECT_EQ(s.shown(30, 35), Scene);
    EXPECT_EQ(s.work(25, 35), clRed);
}

TEST(SpriteScene, RedrawingOneSpriteTouchesOnlyItsOldAndNewPlace)
{
    Stage s;
    s.toon("A", 10, 10, clRed);
    s.createPool(2);
    s.put(1, "A", 10, 10);
    // Paint the surface over; only what the redraw copies changes it.
    s.surface.Canvas.Brush.Color = Marker;
    s.surface.Canvas.FillRect(Rect(0, 0, 120, 80));
    s.sprites.SetPosition(1, 50, 40);
    s.pool->RedrawSprite(1);
    EXPECT_EQ(s.pool->OldRect(1), Bounds(10, 10, 10, 10));
    EXPECT_EQ(s.pool->NewRect(1), Bounds(50, 40, 10, 10));
    EXPECT_EQ(s.shown(15, 15), Scene); // its old place, restored
    EXPECT_EQ(s.shown(55, 45), clRed); // its new place
    EXPECT_EQ(s.shown(35, 30), Scene); // inside the union of both
    EXPECT_EQ(s.shown(5, 5), Marker);  // outside: not copied
    EXPECT_EQ(s.shown(70, 70), Marker);
}

TEST(SpriteScene, ARedrawnSpriteRestoresTheSpritesUnderItsOldPlaceInOrder)
{
    // A (low, red) and B (high, blue) overlap at x 15..19; C is dragged off
    // a place it shared with A only. A is put back within C's old place, and
    // not over B next to it.
    Stage s;
    s.toon("RED", 20, 20, clRed);
    s.toon("BLUE", 20, 20, clBlue);
    s.toon("YELLOW", 10, 10, clYellow);
    s.createPool(3);
    s.put(1, "RED", 0, 0);
    s.put(2, "BLUE", 15, 0);
    s.put(3, "YELLOW", 2, 8);
    s.sprites.SetDepth(1, 1);
    s.sprites.SetDepth(2, 2);
    s.sprites.SetDepth(3, 3);
    s.pool->RedrawAll();
    EXPECT_EQ(s.shown(5, 12), clYellow);
    EXPECT_EQ(s.shown(17, 5), clBlue);

    s.sprites.SetPosition(3, 60, 50);
    s.pool->RedrawSprite(3);
    EXPECT_EQ(s.shown(5, 12), clRed);
    EXPECT_EQ(s.work(17, 5), clBlue);
    EXPECT_EQ(s.shown(17, 5), clBlue);
    EXPECT_EQ(s.shown(65, 55), clYellow);

    // A redrawn sprite lies on top until the next full redraw, even when it
    // is lower in the list.
    s.sprites.SetPosition(1, 10, 0);
    s.pool->RedrawSprite(1);
    EXPECT_EQ(s.shown(17, 5), clRed);
    s.pool->RedrawAll();
    EXPECT_EQ(s.shown(17, 5), clBlue);
}

TEST(SpriteScene, PuttingASpriteReplacesTheOneInItsSlot)
{
    Stage s;
    s.toon("A", 10, 10, clRed);
    s.createPool(2);
    s.put(1, "A", 10, 10);
    s.put(1, "A", 40, 10);
    EXPECT_EQ(s.order(), (std::vector<int>{1}));
    EXPECT_EQ(s.shown(15, 15), Scene); // the old one was erased
    EXPECT_EQ(s.shown(45, 15), clRed);
    // Unknown toons and slots outside 0..count put nothing.
    s.pool->PutSprite(2, "missing");
    s.pool->PutSprite(3, "A");
    s.pool->PutSprite(-1, "A");
    EXPECT_EQ(s.order(), (std::vector<int>{1}));
    EXPECT_EQ(s.sprites.UserValue(2), 0);
}

TEST(SpriteScene, RedrawAllMovesEverySpriteAndCountsItsSteps)
{
    Stage s;
    s.toon("A", 10, 10, clRed);
    s.createPool(1);
    s.put(1, "A", 10, 10);
    s.sprites.SetVelocity(1, 3, 1.5);
    s.sprites.SetSteps(1, 2);
    s.pool->RedrawAll();
    EXPECT_EQ(s.sprites.Position(1), (TPoint{13, 11}));
    EXPECT_EQ(s.sprites.StepCounter(1), 1);
    EXPECT_EQ(s.shown(14, 12), clRed);
    EXPECT_EQ(s.shown(11, 11), Scene); // the old place is cleaned up
    s.pool->RedrawSprite(1);
    s.pool->RedrawSprite(1);
    EXPECT_EQ(s.sprites.StepCounter(1), 2); // reloaded after dropping below 0
    s.sprites.Stop(1);
    s.pool->RedrawSprite(1);
    EXPECT_EQ(s.sprites.Position(1), (TPoint{19, 14})); // two more steps, then none
}

TEST(SpriteScene, ShowingTheBackgroundWipesTheSpritesAndClearingErasesThem)
{
    Stage s;
    s.toon("A", 10, 10, clRed);
    s.createPool(1);
    s.put(1, "A", 10, 10);
    s.album->ShowBackground(Rect(0, 0, 120, 80));
    EXPECT_EQ(s.work(15, 15), Scene);
    EXPECT_EQ(s.shown(15, 15), Scene);

    s.pool->RedrawAll();
    EXPECT_EQ(s.shown(15, 15), clRed);
    s.album->Clear();
    EXPECT_EQ(s.shown(15, 15), Scene);
    EXPECT_EQ(s.album->PoolCount(), 0u);
    EXPECT_EQ(s.album->ToonCount(), 0u);
}
