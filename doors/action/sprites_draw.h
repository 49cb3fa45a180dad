// A small sprite scene: an album that owns a background picture, a work
// picture (the background with every sprite composed on it) and shows them
// on a drawing surface; named toons, each a strip of frames with their
// transparency masks; and pools of numbered sprites kept in a list by depth.
// Sprites are composed with their masks (AND, then the frame with OR),
// redrawn by dirty rectangles, hit-tested by rectangle and moved by velocity.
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

class TSprite {
public:
    virtual ~TSprite() = default;
    // The motion step: the position moves by the velocity, and the sprite is
    // drawn at the truncated position.
    virtual void Move();

    int Index = 0;
    TSprite* Next = nullptr;
    TSprite* Prev = nullptr;
    int Depth = 0;
    int UserValue = 0;

    bool Visible = true;
    bool Drawable = false;    // has a toon
    bool SizePending = false; // the frame size is fetched before the next drawing
    TToon* Toon = nullptr;
    int Frame = 0;
    int HalfWidth = 0, HalfHeight = 0;

    SpriteMotion Motion;
    int DrawX = 0, DrawY = 0;
    int Width = 0, Height = 0; // the size it was last drawn with
    ui::TRect OldRect, NewRect;
};

class TPool {
public:
    TPool(TAlbum& album, int count);
    ~TPool();
    TPool(const TPool&) = delete;
    TPool& operator=(const TPool&) = delete;

    int Count() const { return count_; }
    // Slot k (0..count), or nullptr.
    TSprite* Sprite(int k) const;
    TSprite* First() const { return first_; }
    TSprite* Last() const { return last_; }

    // A new sprite in slot k with the named toon (an older one there is
    // erased and destroyed), at depth 0; nothing if the toon does not exist
    // or k is out of range.
    void PutSprite(int k, const std::string& toon);
    // Another toon for an existing sprite; an unknown name makes it not
    // drawable.
    void AssignToon(int k, const std::string& toon);
    void SetPosition(int k, int x, int y);
    // The position truncated to integers.
    ui::TPoint Position(int k) const;
    int HalfWidth(int k) const;
    int HalfHeight(int k) const;
    int ToonOffsetX(int k) const;
    int ToonOffsetY(int k) const;
    // Puts the sprite into the list before the first sprite of a greater or
    // equal depth (so below those of the same depth).
    void SetDepth(int k, int depth);
    // Sets the depth and puts the sprite on top, whatever the other depths.
    void Raise(int k, int depth);
    void SetUserValue(int k, int value);
    int UserValue(int k) const;
    void SetVelocity(int k, double vx, double vy);
    void FlyTo(int k, double x, double y, int n);
    void SetSteps(int k, int n);
    int StepCounter(int k) const;
    void Stop(int k);

    // The update while a sprite is dragged or flies: its old place is
    // restored from the background with the sprites under it, it moves one
    // step and is composed on top; only the two places reach the surface.
    void RedrawSprite(int k);
    // Every sprite moves one step and the scene is composed anew.
    void RedrawAll();
    // The topmost sprite whose rectangle, grown by -tolerance on every side,
    // holds the point (the mask does not count), or -1.
    int HitTest(ui::TPoint p, int tolerance) const;

    // Copies the sprite's place from the background to the work picture and
    // from there to the surface.
    void Erase(int k);

private:
    TSprite* at(int k) const;
    void unlink(TSprite* s);
    void insertBefore(TSprite* s, TSprite* before);
    void fetchSize(TSprite& s);
    void step(TSprite& s);

    TAlbum& album_;
    int count_;
    std::vector<std::unique_ptr<TSprite>> slots_;
    TSprite* first_ = nullptr;
    TSprite* last_ = nullptr;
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
    // Erases every sprite, destroys every pool and every toon.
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

    TPool& CreatePool(int count);
    size_t PoolCount() const { return pools_.size(); }

    // Composes a sprite onto the work picture (its mask with AND, then its
    // frame with OR), the part inside clip only.
    void Compose(const TSprite& s, const ui::TRect& clip);
    // A rectangle from the background to the work picture, and from the work
    // picture to the surface.
    void Restore(const ui::TRect& r);
    void Show(const ui::TRect& r);

private:
    ui::TCanvas& target_;
    ui::TBitmap background_;
    ui::TBitmap work_;
    std::map<std::string, std::unique_ptr<TToon>> toons_;
    std::vector<std::unique_ptr<TPool>> pools_;
};

} // namespace doors
