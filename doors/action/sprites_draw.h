// A small sprite scene: an album that owns a background picture, a work
// picture (the background with every sprite composed on it) and shows them
// on a drawing surface; named toons, each a strip of frames with their
// transparency masks; and the pools of numbered sprites it shows (sprites.h).
// Sprites are composed with their masks (AND, then the frame with OR) and
// redrawn by dirty rectangles.
#pragma once

#include "doors/action/sprites.h"
#include "ui/graphics.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace doors {

class TAlbum;

class TToon {
public:
    ui::TColor TransparentColor = ui::clBlack;
    int FrameWidth = 0, FrameHeight = 0, FrameCount = 0;
    // Every transparent pixel of a frame is black; its mask is white there
    // and black where the frame is opaque.
    std::vector<std::unique_ptr<ui::TBitmap>> Frames;
    std::vector<std::unique_ptr<ui::TBitmap>> Masks;
    // Kept for the owner; the scene does not use them.
    int OffsetX = 0, OffsetY = 0;
};

// A pool shown in an album: the toon of each sprite, and where it was drawn.
// Redrawing a sprite moves it one step (the pool's Step), as redrawing the
// whole pool moves every visible sprite.
class TPoolView {
public:
    TPoolView(TAlbum& album, TPool& pool);
    TPoolView(const TPoolView&) = delete;
    TPoolView& operator=(const TPoolView&) = delete;

    TPool& Pool() { return pool_; }
    const TPool& Pool() const { return pool_; }

    // A new sprite in slot k with the named toon (an older one there is
    // erased and goes); nothing if the toon does not exist or k is out of
    // range.
    void PutSprite(int k, const std::string& toon);
    // Another toon for an existing sprite; an unknown name makes it not
    // drawable.
    void AssignToon(int k, const std::string& toon);
    const TToon* Toon(int k) const;
    int ToonOffsetX(int k) const;
    int ToonOffsetY(int k) const;
    // Where the sprite was before its last redraw, and where it is drawn now.
    ui::TRect OldRect(int k) const;
    ui::TRect NewRect(int k) const;

    // The update while a sprite is dragged or flies: its old place is
    // restored from the background with the sprites under it, it moves one
    // step and is composed on top; only the two places reach the surface.
    void RedrawSprite(int k);
    // Every sprite moves one step and the scene is composed anew.
    void RedrawAll();
    // Copies the sprite's place from the background to the work picture and
    // from there to the surface.
    void Erase(int k);

private:
    // What the scene keeps of a sprite besides the pool's numbers.
    struct Picture {
        TToon* toon = nullptr;
        int frame = 0;
        bool sizePending = false; // the frame size is fetched before the next drawing
        int width = 0, height = 0; // the size it was last drawn with
        ui::TRect oldRect, newRect;
    };
    Picture* picture(int k);
    const Picture* picture(int k) const;
    // Visible, with a picture, and its toon at hand.
    bool shown(int k) const;
    void fetchSize(Picture& p);
    // Composes sprite k onto the work picture (its mask with AND, then its
    // frame with OR), the part inside clip only.
    void compose(int k, const ui::TRect& clip);

    TAlbum& album_;
    TPool& pool_;
    std::vector<Picture> pictures_; // by slot
};

class TAlbum {
public:
    // The background and the work picture are copies of the picture.
    TAlbum(ui::TCanvas& target, const ui::TBitmap& picture);
    ~TAlbum();
    TAlbum(const TAlbum&) = delete;
    TAlbum& operator=(const TAlbum&) = delete;

    ui::TBitmap& Background() { return background_; }
    ui::TBitmap& Work() { return work_; }
    const ui::TBitmap& Work() const { return work_; }
    ui::TCanvas& Target() { return target_; }
    int Width() const { return background_.Width(); }
    int Height() const { return background_.Height(); }

    // The whole background into the work picture (no sprite is left on it),
    // then the work picture onto the rectangle of the surface.
    void ShowBackground(const ui::TRect& r);
    // Erases every sprite, forgets every pool and destroys every toon.
    void Clear();

    // Cuts min(columns x rows, count) frames of frameWidth x frameHeight out
    // of the source, row by row, starting at (spacing, spacing) and stepping
    // by the frame size plus the spacing (a negative spacing counts as 0),
    // and makes each one's mask. The name is kept upper-cased.
    void AddToon(const std::string& name, const ui::TBitmap& source, ui::TColor transparent, int spacing,
                 int frameHeight, int frameWidth, int columns, int rows, int count);
    TToon* FindToon(const std::string& name) const;
    void SetToonOffset(const std::string& name, int x, int y);
    size_t ToonCount() const { return toons_.size(); }

    // Shows a pool in the album; the pool stays its owner's.
    TPoolView& CreatePool(TPool& pool);
    size_t PoolCount() const { return pools_.size(); }

    // A rectangle from the background to the work picture, and from the work
    // picture to the surface.
    void Restore(const ui::TRect& r);
    void Show(const ui::TRect& r);

private:
    ui::TCanvas& target_;
    ui::TBitmap background_;
    ui::TBitmap work_;
    std::map<std::string, std::unique_ptr<TToon>> toons_;
    std::vector<std::unique_ptr<TPoolView>> pools_;
};

} // namespace doors
