// The numbers of the sprite scene: its table of random fractions, how a
// sprite moves (velocity, acceleration, friction, a planned flight, a step
// counter), and pools of numbered sprites in their depth order, with their
// positions, motion, the size of their pictures and a value for the owner,
// hit-tested by rectangle. No pictures here: the scene that shows a pool is
// in sprites_draw.h.
#pragma once

#include "base/types.h"

#include <array>
#include <optional>
#include <vector>

namespace doors {

// 1024 fractions in [0, 1), drawn once from the program's Random and then
// read in a cycle: after entry 1023 the reading starts again at entry 0.
class RandomTable {
public:
    static constexpr int Size = 1024;

    // Fills the table from Random (1024 draws) and starts reading at 0.
    void Fill();
    bool Filled() const { return filled_; }
    // Sets the entries (tests use it for a known sequence); each is kept in
    // [0, 1).
    void Set(const std::array<float, Size>& values);

    // The next entry; a table never filled is filled first.
    float Next();
    // a + the truncation of (b - a + 1) x next, a and b swapped if a > b:
    // uniform over a..b inclusive.
    int Integer(int a, int b);
    // min(a, b) + (max(a, b) - min(a, b)) x next.
    double Real(double a, double b);

    int ReadIndex() const { return index_; }

private:
    std::array<float, Size> values_{};
    int index_ = 0;
    bool filled_ = false;
};

// The scene's table, shared by the whole program.
RandomTable& SceneRandom();

// Program start: seeds the program's random generator from the clock, then
// fills the scene's table from it.
void InitSpriteModule();

// The motion of a sprite. Positions are real; the sprite is drawn at the
// truncated position.
struct SpriteMotion {
    double x = 0, y = 0;
    double vx = 0, vy = 0;   // velocity
    double ax = 0, ay = 0;   // acceleration
    double fx = 1, fy = 1;   // friction: the share of the velocity kept per step
    double pvx = 0, pvy = 0; // the velocity before the last step
    int steps = 0;           // step counter, counting down to 0 and reloaded
    int reload = 0;
    int countdown = 0;

    // One step: velocity := velocity x friction + acceleration, then
    // position := position + velocity.
    void move();
    // After a step: the step counter (when it has a reload value) goes down by
    // one and starts again at the reload value when it drops below 0; a
    // countdown above 0 goes down by one.
    void countStep();
    // Plans a flight to (tx, ty) in n steps (nothing for n < 1): the current
    // velocity is braked to nothing over the flight by the acceleration, and
    // the velocity is given the share of the way that one step covers.
    void flyTo(double tx, double ty, int n);
    // Step counter and reload value := |n|.
    void setSteps(int n);
    // Velocity and acceleration 0, friction 1.
    void stop();
};

// A numbered sprite of a pool, without its picture.
class TSprite {
public:
    virtual ~TSprite() = default;
    // The motion step: the position moves by the velocity, and the sprite is
    // drawn at the truncated position.
    virtual void Move();

    int Index = 0;
    int Depth = 0;
    int UserValue = 0;

    bool Visible = true;
    bool Drawable = false; // it has a picture, of FrameWidth x FrameHeight
    int FrameWidth = 0, FrameHeight = 0;
    int HalfWidth = 0, HalfHeight = 0;

    SpriteMotion Motion;
    int DrawX = 0, DrawY = 0; // the position truncated at the last step
};

// Sprites numbered 0..count, kept in a list by depth: the first is drawn
// lowest, the last on top. An empty slot reads as a sprite at (0, 0) with
// nothing set, and operations on it do nothing.
class TPool {
public:
    explicit TPool(int count = 0);

    int Count() const { return count_; }
    // Slot k (0..count), or nullptr.
    const TSprite* Sprite(int k) const;
    TSprite* Sprite(int k);
    // The sprites by depth, the lowest first.
    const std::vector<int>& Order() const { return order_; }

    // A new sprite in slot k (an older one there goes), at depth 0, without a
    // picture; nothing if k is out of range.
    void Put(int k);
    // The sprite has a picture of width x height pixels; its half size
    // follows. Without one it is not drawn and not hit.
    void SetPicture(int k, int width, int height);
    void RemovePicture(int k);

    void SetPosition(int k, int x, int y);
    // The position truncated to integers.
    base::TPoint Position(int k) const;
    int HalfWidth(int k) const;
    int HalfHeight(int k) const;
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
    // One motion step (Move), then the step counter and countdown count on.
    void Step(int k);

    // The topmost visible sprite with a picture whose rectangle, grown by
    // -tolerance on every side, holds the point (transparent parts of the
    // picture count too), or -1.
    int HitTest(base::TPoint p, int tolerance) const;

private:
    void unlink(int k);

    int count_;
    std::vector<std::optional<TSprite>> slots_;
    std::vector<int> order_;
};

} // namespace doors
