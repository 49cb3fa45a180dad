#include "doors/action/sprites_draw.h"
#include "ui/text_lines.h"

#include <algorithm>
#include <cmath>

using namespace ui;

namespace doors {

namespace {
bool empty(const TRect& r) { return r.Right <= r.Left || r.Bottom <= r.Top; }

TRect intersection(const TRect& a, const TRect& b)
{
    return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
            std::min(a.Bottom, b.Bottom)};
}

bool meets(const TRect& a, const TRect& b) { return !empty(a) && !empty(b) && !empty(intersection(a, b)); }

// The smallest rectangle holding both; an empty one adds nothing.
TRect unionOf(const TRect& a, const TRect& b)
{
    if (empty(a))
        return b;
    if (empty(b))
        return a;
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
            std::max(a.Bottom, b.Bottom)};
}

} // namespace

// ---------------------------------------------------------------------------
// Sprite

void TSprite::Move()
{
    Motion.move();
    DrawX = int(std::trunc(Motion.x));
    DrawY = int(std::trunc(Motion.y));
}

// ---------------------------------------------------------------------------
// Pool

TPool::TPool(TAlbum& album, int count) : album_(album), count_(std::max(count, 0)), slots_(size_t(count_) + 1) {}

TPool::~TPool() = default;

TSprite* TPool::Sprite(int k) const { return k >= 0 && k <= count_ ? slots_[size_t(k)].get() : nullptr; }

TSprite* TPool::at(int k) const { return Sprite(k); }

void TPool::unlink(TSprite* s)
{
    if (s->Prev)
        s->Prev->Next = s->Next;
    else if (first_ == s)
        first_ = s->Next;
    if (s->Next)
        s->Next->Prev = s->Prev;
    else if (last_ == s)
        last_ = s->Prev;
    s->Next = s->Prev = nullptr;
}

void TPool::insertBefore(TSprite* s, TSprite* before)
{
    if (!before) {
        s->Prev = last_;
        s->Next = nullptr;
        if (last_)
            last_->Next = s;
        else
            first_ = s;
        last_ = s;
        return;
    }
    s->Next = before;
    s->Prev = before->Prev;
    if (before->Prev)
        before->Prev->Next = s;
    else
        first_ = s;
    before->Prev = s;
}

void TPool::PutSprite(int k, const std::string& toon)
{
    if (!album_.FindToon(toon) || k < 0 || k > count_)
        return;
    if (TSprite* old = at(k)) {
        if (old->Drawable)
            Erase(k);
        unlink(old);
        slots_[size_t(k)].reset();
    }
    slots_[size_t(k)] = std::make_unique<TSprite>();
    TSprite* s = slots_[size_t(k)].get();
    s->Index = k;
    insertBefore(s, nullptr);
    SetDepth(k, 0);
    AssignToon(k, toon);
}

void TPool::AssignToon(int k, const std::string& name)
{
    TSprite* s = at(k);
    if (!s)
        return;
    TToon* toon = album_.FindToon(name);
    s->Toon = toon;
    s->Drawable = toon != nullptr;
    if (!toon)
        return;
    s->Frame = 0;
    s->HalfWidth = toon->FrameWidth / 2;
    s->HalfHeight = toon->FrameHeight / 2;
    s->SizePending = true;
}

void TPool::SetPosition(int k, int x, int y)
{
    if (TSprite* s = at(k)) {
        s->Motion.x = x;
        s->Motion.y = y;
    }
}

TPoint TPool::Position(int k) const
{
    const TSprite* s = at(k);
    if (!s)
        return {};
    return {int(std::trunc(s->Motion.x)), int(std::trunc(s->Motion.y))};
}

int TPool::HalfWidth(int k) const { return at(k) ? at(k)->HalfWidth : 0; }
int TPool::HalfHeight(int k) const { return at(k) ? at(k)->HalfHeight : 0; }
int TPool::ToonOffsetX(int k) const { return at(k) && at(k)->Toon ? at(k)->Toon->OffsetX : 0; }
int TPool::ToonOffsetY(int k) const { return at(k) && at(k)->Toon ? at(k)->Toon->OffsetY : 0; }

void TPool::SetDepth(int k, int depth)
{
    TSprite* s = at(k);
    if (!s)
        return;
    s->Depth = depth;
    unlink(s);
    TSprite* before = first_;
    while (before && before->Depth < depth)
        before = before->Next;
    insertBefore(s, before);
}

void TPool::Raise(int k, int depth)
{
    TSprite* s = at(k);
    if (!s)
        return;
    s->Depth = depth;
    unlink(s);
    insertBefore(s, nullptr);
}

void TPool::SetUserValue(int k, int value)
{
    if (TSprite* s = at(k))
        s->UserValue = value;
}

int TPool::UserValue(int k) const { return at(k) ? at(k)->UserValue : 0; }

void TPool::SetVelocity(int k, double vx, double vy)
{
    if (TSprite* s = at(k)) {
        s->Motion.vx = vx;
        s->Motion.vy = vy;
    }
}

void TPool::FlyTo(int k, double x, double y, int n)
{
    if (TSprite* s = at(k))
        s->Motion.flyTo(x, y, n);
}

void TPool::SetSteps(int k, int n)
{
    if (TSprite* s = at(k))
        s->Motion.setSteps(n);
}

int TPool::StepCounter(int k) const { return at(k) ? at(k)->Motion.steps : 0; }

void TPool::Stop(int k)
{
    if (TSprite* s = at(k))
        s->Motion.stop();
}

void TPool::fetchSize(TSprite& s)
{
    if (!s.SizePending)
        return;
    if (s.Toon) {
        s.Width = s.Toon->FrameWidth;
        s.Height = s.Toon->FrameHeight;
    }
    s.SizePending = false;
}

void TPool::step(TSprite& s)
{
    s.Move();
    s.Motion.countStep();
}

void TPool::Erase(int k)
{
    const TSprite* s = at(k);
    if (!s)
        return;
    album_.Restore(s->NewRect);
    album_.Show(s->NewRect);
}

void TPool::RedrawSprite(int k)
{
    TSprite* s = at(k);
    if (!s)
        return;
    // Its old place, from the background.
    const bool known = !s->SizePending && s->Toon;
    s->OldRect = Bounds(s->DrawX, s->DrawY, known ? s->Toon->FrameWidth : s->Width,
                        known ? s->Toon->FrameHeight : s->Height);
    album_.Restore(s->OldRect);
    // The sprites that lay there, in their order, within the old place only:
    // a lower sprite composed whole would cover the higher ones beside it.
    for (TSprite* o = first_; o; o = o->Next)
        if (o != s && o->Visible && o->Drawable && meets(o->NewRect, s->OldRect))
            album_.Compose(*o, s->OldRect);
    fetchSize(*s);
    step(*s);
    s->NewRect = Bounds(s->DrawX, s->DrawY, s->Width, s->Height);
    if (s->Visible && s->Drawable)
        album_.Compose(*s, s->NewRect);
    album_.Show(unionOf(s->OldRect, s->NewRect));
}

void TPool::RedrawAll()
{
    for (TSprite* s = first_; s; s = s->Next)
        if (s->Visible && s->Toon) {
            s->OldRect = Bounds(s->DrawX, s->DrawY, s->Width, s->Height);
            album_.Restore(s->OldRect);
        }
    for (TSprite* s = first_; s; s = s->Next) {
        fetchSize(*s);
        if (s->Visible)
            step(*s);
    }
    for (TSprite* s = first_; s; s = s->Next)
        if (s->Visible && s->Drawable) {
            s->NewRect = Bounds(s->DrawX, s->DrawY, s->Width, s->Height);
            album_.Compose(*s, s->NewRect);
        }
    for (TSprite* s = first_; s; s = s->Next)
        if (s->Visible && s->Drawable)
            album_.Show(unionOf(s->OldRect, s->NewRect));
}

int TPool::HitTest(TPoint p, int t) const
{
    for (const TSprite* s = last_; s; s = s->Prev) {
        if (!s->Visible || !s->Drawable)
            continue;
        const int w = s->Toon->FrameWidth, h = s->Toon->FrameHeight;
        if (s->DrawX + t < p.X && s->DrawY + t < p.Y && p.X + t < s->DrawX + w && p.Y + t < s->DrawY + h)
            return s->Index;
    }
    return -1;
}

// ---------------------------------------------------------------------------
// Album

TAlbum::TAlbum(TCanvas& target, const TBitmap& picture) : target_(target)
{
    background_.Assign(picture);
    work_.Assign(picture);
}

TAlbum::~TAlbum() = default;

void TAlbum::ShowBackground(const TRect& r)
{
    work_.Canvas.CopyMode = cmSrcCopy;
    work_.Canvas.Draw(0, 0, background_);
    target_.StretchDraw(r, work_);
}

void TAlbum::Clear()
{
    for (const auto& pool : pools_)
        for (TSprite* s = pool->First(); s; s = s->Next)
            if (s->Toon)
                pool->Erase(s->Index);
    pools_.clear();
    toons_.clear();
}

void TAlbum::AddToon(const std::string& name, const TBitmap& source, TColor transparent, int spacing,
                     int frameHeight, int frameWidth, int columns, int rows, int count)
{
    spacing = std::max(spacing, 0);
    auto& slot = toons_[ui::UpperCaseAscii(name)];
    // A toon given again keeps its place, so sprites that show it see the
    // new frames.
    if (!slot)
        slot = std::make_unique<TToon>();
    TToon& toon = *slot;
    toon.TransparentColor = transparent;
    toon.FrameWidth = frameWidth;
    toon.FrameHeight = frameHeight;
    toon.FrameCount = std::max(0, std::min(columns * rows, count));
    toon.Frames.clear();
    toon.Masks.clear();
    const TColor c = ColorToRGB(transparent);
    for (int i = 0; i < toon.FrameCount; ++i) {
        const int sx = spacing + (i % columns) * (frameWidth + spacing);
        const int sy = spacing + (i / columns) * (frameHeight + spacing);
        auto frame = std::make_unique<TBitmap>(frameWidth, frameHeight, work_.PixelFormat());
        frame->Canvas.CopyRect(Rect(0, 0, frameWidth, frameHeight), source.Canvas,
                               Bounds(sx, sy, frameWidth, frameHeight));
        auto mask = std::make_unique<TBitmap>();
        mask->Assign(*frame);
        mask->Mask(c);
        if (c != clBlack) {
            // The transparent colour where the mask is white, black elsewhere,
            // combined with the frame by exclusive or: every transparent pixel
            // of the frame becomes black.
            TBitmap key(frameWidth, frameHeight, work_.PixelFormat());
            key.Canvas.Brush.Color = c;
            key.Canvas.FillRect(Rect(0, 0, frameWidth, frameHeight));
            key.Canvas.CopyMode = cmSrcAnd;
            key.Canvas.Draw(0, 0, *mask);
            frame->Canvas.CopyMode = cmSrcInvert;
            frame->Canvas.Draw(0, 0, key);
            frame->Canvas.CopyMode = cmSrcCopy;
        }
        toon.Frames.push_back(std::move(frame));
        toon.Masks.push_back(std::move(mask));
    }
}

TToon* TAlbum::FindToon(const std::string& name) const
{
    const auto it = toons_.find(ui::UpperCaseAscii(name));
    return it == toons_.end() ? nullptr : it->second.get();
}

void TAlbum::SetToonOffset(const std::string& name, int x, int y)
{
    if (TToon* t = FindToon(name)) {
        t->OffsetX = x;
        t->OffsetY = y;
    }
}

TPool& TAlbum::CreatePool(int count)
{
    pools_.push_back(std::make_unique<TPool>(*this, count));
    return *pools_.back();
}

void TAlbum::Compose(const TSprite& s, const TRect& clip)
{
    if (!s.Drawable || !s.Toon || s.Frame < 0 || s.Frame >= int(s.Toon->Frames.size()))
        return;
    const TRect whole = Bounds(s.DrawX, s.DrawY, s.Toon->FrameWidth, s.Toon->FrameHeight);
    const TRect part = intersection(whole, clip);
    if (empty(part))
        return;
    const TRect from = Rect(part.Left - s.DrawX, part.Top - s.DrawY, part.Right - s.DrawX, part.Bottom - s.DrawY);
    TCanvas& c = work_.Canvas;
    c.CopyMode = cmSrcAnd;
    c.CopyRect(part, s.Toon->Masks[size_t(s.Frame)]->Canvas, from);
    c.CopyMode = cmSrcPaint;
    c.CopyRect(part, s.Toon->Frames[size_t(s.Frame)]->Canvas, from);
    c.CopyMode = cmSrcCopy;
}

void TAlbum::Restore(const TRect& r)
{
    if (empty(r))
        return;
    work_.Canvas.CopyMode = cmSrcCopy;
    work_.Canvas.CopyRect(r, background_.Canvas, r);
}

void TAlbum::Show(const TRect& r)
{
    if (empty(r))
        return;
    target_.CopyRect(r, work_.Canvas, r);
}

} // namespace doors
