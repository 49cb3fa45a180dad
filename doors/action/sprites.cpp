#include "doors/action/sprites.h"

#include "ui/random.h"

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
    if (!(f >= 0.0f))
        return 0.0f;
    return f < 1.0f ? f : BelowOne;
}
} // namespace

void RandomTable::Fill()
{
    for (float& v : values_)
        v = fraction(ui::Random());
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
    static RandomTable table;
    return table;
}

void InitSpriteModule()
{
    ui::Randomize();
    SceneRandom().Fill();
}

void SpriteMotion::move()
{
    pvx = vx;
    pvy = vy;
    vx = vx * fx + ax;
    vy = vy * fy + ay;
    x += vx;
    y += vy;
}

void SpriteMotion::countStep()
{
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

} // namespace doors
