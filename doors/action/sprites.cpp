/*
 * Implements the scene's numbers: a cyclic table of random fractions shared through SceneRandom,
 * the per-step motion of a sprite, and TPool, which owns optional sprite slots 0..count plus
 * order_, a list of slot numbers from lowest to highest. Every pool operation looks its slot up
 * through Sprite and does nothing on an empty or out-of-range slot. Step advances a sprite's
 * motion and then its counters; HitTest walks order_ from the top, so the highest sprite that
 * holds the point wins.
 */
#include "doors/action/sprites.h"

#include "base/random.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace doors {

namespace {
// The largest single-precision number below 1: a fraction from Random just
// below 1 would otherwise round up to 1 and give b + 1 as a random integer.
const float BelowOne = std::nextafter(1.0f, 0.0f);

float fraction(double v)
{
    const float f = float(v);
    // The negated test sends NaN as well as negatives to 0; 1 and above become BelowOne, so every
    // entry is in [0, 1).
    if (!(f >= 0.0f))
        return 0.0f;
    return f < 1.0f ? f : BelowOne;
}
} // namespace

void RandomTable::Fill()
{
    for (float& v : values_)
        v = fraction(base::Random());
    index_ = 0;
    filled_ = true;
}

void RandomTable::Set(const std::array<float, Size>& values)
{
    for (int i = 0; i < Size; ++i)
        values_[i] = fraction(values[i]);
    index_ = 0;
    filled_ = true;
}

float RandomTable::Next()
{
    if (!filled_)
        Fill();
    const float v = values_[index_];
    index_ = (index_ + 1) % Size;
    return v;
}

int RandomTable::Integer(int a, int b)
{
    if (a > b)
        std::swap(a, b);
    // E.g. Integer(1, 6): next 0 gives 1, next 0.999 gives 1 + trunc(5.994) = 6; Integer(6, 1) is
    // the same after the swap.
    return a + int(std::trunc(double(b - a + 1) * Next()));
}

double RandomTable::Real(double a, double b)
{
    if (a > b)
        std::swap(a, b);
    return a + (b - a) * Next();
}

RandomTable& SceneRandom()
{
    // Created on the first call; it stays unfilled until InitSpriteModule or the first Next.
    static RandomTable table;
    return table;
}

void InitSpriteModule()
{
    // Seeding comes before Fill, so each run reads a different table.
    base::Randomize();
    SceneRandom().Fill();
}

void SpriteMotion::move()
{
    // The velocity before the step is kept in pvx/pvy. E.g. vx=2, fx=0.5, ax=1 gives vx = 2*0.5 +
    // 1 = 2, then x grows by 2.
    pvx = vx;
    pvy = vy;
    vx = vx * fx + ax;
    vy = vy * fy + ay;
    x += vx;
    y += vy;
}

void SpriteMotion::countStep()
{
    // A reload of 0 means no counter. With reload 3 the counter reads 2, 1, 0, then -1 is reloaded
    // to 3: a cycle of four steps.
    if (reload != 0) {
        --steps;
        if (steps < 0)
            steps = reload;
    }
    if (countdown > 0)
        --countdown;
}

void SpriteMotion::flyTo(double tx, double ty, int n)
{
    if (n < 1)
        return;
    fx = fy = 1.0;
    ax = -vx * 2 / n;
    ay = -vy * 2 / n;
    // With no velocity beforehand the acceleration is 0 and each step covers an equal share: x=0,
    // tx=100, n=10 gives vx=10, and ten steps reach 100.
    vx += (tx - x) / n;
    vy += (ty - y) / n;
}

void SpriteMotion::setSteps(int n)
{
    steps = reload = std::abs(n);
}

void SpriteMotion::stop()
{
    vx = vy = ax = ay = 0;
    fx = fy = 1.0;
}

// ---------------------------------------------------------------------------
// Sprites and pools

void TSprite::Move()
{
    Motion.move();
    // Truncation goes toward zero: x=3.7 draws at 3, x=-1.2 at -1.
    DrawX = int(std::trunc(Motion.x));
    DrawY = int(std::trunc(Motion.y));
}

// A negative count becomes 0; there are count+1 slots, so slot count itself is valid.
TPool::TPool(int count) : count_(std::max(count, 0)), slots_(size_t(count_) + 1) {}

const TSprite* TPool::Sprite(int k) const
{
    return k >= 0 && k <= count_ && slots_[size_t(k)] ? &*slots_[size_t(k)] : nullptr;
}

// The non-const lookup reuses the const one, so both keep the same range and empty-slot checks.
TSprite* TPool::Sprite(int k) { return const_cast<TSprite*>(std::as_const(*this).Sprite(k)); }

void TPool::unlink(int k) { order_.erase(std::remove(order_.begin(), order_.end(), k), order_.end()); }

void TPool::Put(int k)
{
    if (k < 0 || k > count_)
        return;
    // The number is unlinked before the new sprite is emplaced, so order_ holds it once; SetDepth
    // then places it below all other sprites of depth 0 or more, e.g. [3, 5] becomes [7, 3, 5].
    unlink(k);
    slots_[size_t(k)].emplace();
    slots_[size_t(k)]->Index = k;
    order_.push_back(k);
    SetDepth(k, 0);
}

void TPool::SetPicture(int k, int width, int height)
{
    if (TSprite* s = Sprite(k)) {
        s->Drawable = true;
        s->FrameWidth = width;
        s->FrameHeight = height;
        // Integer halves: a width of 41 gives 20.
        s->HalfWidth = width / 2;
        s->HalfHeight = height / 2;
    }
}

void TPool::RemovePicture(int k)
{
    if (TSprite* s = Sprite(k))
        s->Drawable = false;
}

void TPool::SetPosition(int k, int x, int y)
{
    if (TSprite* s = Sprite(k)) {
        s->Motion.x = x;
        s->Motion.y = y;
    }
}

base::TPoint TPool::Position(int k) const
{
    const TSprite* s = Sprite(k);
    if (!s)
        return {};
    return {int(std::trunc(s->Motion.x)), int(std::trunc(s->Motion.y))};
}

int TPool::HalfWidth(int k) const { return Sprite(k) ? Sprite(k)->HalfWidth : 0; }
int TPool::HalfHeight(int k) const { return Sprite(k) ? Sprite(k)->HalfHeight : 0; }

void TPool::SetDepth(int k, int depth)
{
    TSprite* s = Sprite(k);
    if (!s)
        return;
    s->Depth = depth;
    unlink(k);
    const auto before =
        std::find_if(order_.begin(), order_.end(), [&](int o) { return Sprite(o)->Depth >= depth; });
    order_.insert(before, k);
}

void TPool::Raise(int k, int depth)
{
    TSprite* s = Sprite(k);
    if (!s)
        return;
    s->Depth = depth;
    unlink(k);
    // After Raise the list need not be sorted by depth; a later SetDepth still inserts before the
    // first sprite it finds of greater or equal depth.
    order_.push_back(k);
}

void TPool::SetUserValue(int k, int value)
{
    if (TSprite* s = Sprite(k))
        s->UserValue = value;
}

int TPool::UserValue(int k) const { return Sprite(k) ? Sprite(k)->UserValue : 0; }

void TPool::SetVelocity(int k, double vx, double vy)
{
    if (TSprite* s = Sprite(k)) {
        s->Motion.vx = vx;
        s->Motion.vy = vy;
    }
}

void TPool::FlyTo(int k, double x, double y, int n)
{
    if (TSprite* s = Sprite(k))
        s->Motion.flyTo(x, y, n);
}

void TPool::SetSteps(int k, int n)
{
    if (TSprite* s = Sprite(k))
        s->Motion.setSteps(n);
}

int TPool::StepCounter(int k) const { return Sprite(k) ? Sprite(k)->Motion.steps : 0; }

void TPool::Stop(int k)
{
    if (TSprite* s = Sprite(k))
        s->Motion.stop();
}

void TPool::Step(int k)
{
    if (TSprite* s = Sprite(k)) {
        s->Move();
        s->Motion.countStep();
    }
}

int TPool::HitTest(base::TPoint p, int t) const
{
    for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
        const TSprite& s = *Sprite(*it);
        if (!s.Visible || !s.Drawable)
            continue;
        // The tests are strict: DrawX=10, FrameWidth=20 and tolerance 0 hit for X from 11 to 29,
        // not at 10 or 30.
        if (s.DrawX + t < p.X && s.DrawY + t < p.Y && p.X + t < s.DrawX + s.FrameWidth &&
            p.Y + t < s.DrawY + s.FrameHeight)
            return s.Index;
    }
    return -1;
}

} // namespace doors
