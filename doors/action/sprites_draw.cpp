/*
 * Draws pools of sprites through an album of two bitmaps: background_ holds the scene without
 * sprites, work_ the same with sprites composed on it, and only changed rectangles are copied from
 * work_ to the target canvas. TAlbum owns the toons by upper-cased name and the pool views. A
 * TPoolView keeps per slot the toon, the frame and the rectangles last drawn, while the positions
 * stay in the TPool it refers to. A redraw restores places from the background, steps the sprites,
 * composes them in depth order and then shows the changed places; later compositions cover earlier
 * ones, which is why depth order is kept. AddToon prepares frames and masks so that composing is
 * an AND with the mask followed by an OR with the frame.
 */
#include "doors/action/sprites_draw.h"
#include "base/text_lines.h"

#include <algorithm>
#include <cmath>

using namespace ui;

namespace doors {

namespace {
// A rectangle of zero width or height, or with swapped edges, is empty; intersection yields such a
// rectangle when two do not overlap.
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
    // E.g. (0,0,10,10) and (5,5,20,20) give (0,0,20,20), so one Show covers both the old and the
    // new place.
    if (empty(a))
        return b;
    if (empty(b))
        return a;
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
            std::max(a.Bottom, b.Bottom)};
}

} // namespace

// ---------------------------------------------------------------------------
// A pool in the scene

TPoolView::TPoolView(TAlbum& album, TPool& pool)
    : album_(album), pool_(pool), pictures_(size_t(pool.Count()) + 1)
{
}

TPoolView::Picture* TPoolView::picture(int k)
{
    // Null when the pool has no sprite in slot k; otherwise pictures_ is grown when needed.
    if (!pool_.Sprite(k))
        return nullptr;
    if (size_t(k) >= pictures_.size())
        pictures_.resize(size_t(k) + 1);
    return &pictures_[size_t(k)];
}

const TPoolView::Picture* TPoolView::picture(int k) const
{
    // The const lookup never grows pictures_.
    return pool_.Sprite(k) && size_t(k) < pictures_.size() ? &pictures_[size_t(k)] : nullptr;
}

bool TPoolView::shown(int k) const
{
    const TSprite* s = pool_.Sprite(k);
    const Picture* p = picture(k);
    return s && p && s->Visible && s->Drawable && p->toon;
}

void TPoolView::PutSprite(int k, const std::string& toon)
{
    if (!album_.FindToon(toon) || k < 0 || k > pool_.Count())
        return;
    // A sprite that was drawn is erased from the surface first; the Picture is then reset, so its
    // old rectangles are forgotten.
    if (pool_.Sprite(k) && pool_.Sprite(k)->Drawable)
        Erase(k);
    pool_.Put(k);
    *picture(k) = Picture{};
    AssignToon(k, toon);
}

void TPoolView::AssignToon(int k, const std::string& name)
{
    Picture* p = picture(k);
    if (!p)
        return;
    TToon* toon = album_.FindToon(name);
    p->toon = toon;
    if (!toon) {
        pool_.RemovePicture(k);
        return;
    }
    p->frame = 0;
    pool_.SetPicture(k, toon->FrameWidth, toon->FrameHeight);
    // The drawn size changes only at the next redraw, after the old place has been restored with
    // the size it had.
    p->sizePending = true;
}

const TToon* TPoolView::Toon(int k) const { return picture(k) ? picture(k)->toon : nullptr; }
int TPoolView::ToonOffsetX(int k) const { return Toon(k) ? Toon(k)->OffsetX : 0; }
int TPoolView::ToonOffsetY(int k) const { return Toon(k) ? Toon(k)->OffsetY : 0; }
TRect TPoolView::OldRect(int k) const { return picture(k) ? picture(k)->oldRect : TRect{}; }
TRect TPoolView::NewRect(int k) const { return picture(k) ? picture(k)->newRect : TRect{}; }

void TPoolView::fetchSize(Picture& p)
{
    if (!p.sizePending)
        return;
    if (p.toon) {
        p.width = p.toon->FrameWidth;
        p.height = p.toon->FrameHeight;
    }
    p.sizePending = false;
}

void TPoolView::Erase(int k)
{
    const Picture* p = picture(k);
    if (!p)
        return;
    // The place it was last drawn at is restored and shown.
    album_.Restore(p->newRect);
    album_.Show(p->newRect);
}

void TPoolView::RedrawSprite(int k)
{
    const TSprite* s = pool_.Sprite(k);
    Picture* p = picture(k);
    if (!s || !p)
        return;
    // Its old place, from the background.
    const bool known = !p->sizePending && p->toon;
    // While a new size is pending, the old place uses the size last drawn; otherwise the toon's
    // frame size.
    p->oldRect = Bounds(s->DrawX, s->DrawY, known ? p->toon->FrameWidth : p->width,
                        known ? p->toon->FrameHeight : p->height);
    album_.Restore(p->oldRect);
    // The sprites that lay there, in their order, within the old place only:
    // a lower sprite composed whole would cover the higher ones beside it.
    for (int o : pool_.Order())
        if (o != k && shown(o) && meets(pictures_[size_t(o)].newRect, p->oldRect))
            compose(o, p->oldRect);
    fetchSize(*p);
    // Step moves the sprite, so DrawX/DrawY are current when newRect is taken.
    pool_.Step(k);
    p->newRect = Bounds(s->DrawX, s->DrawY, p->width, p->height);
    if (shown(k))
        compose(k, p->newRect);
    album_.Show(unionOf(p->oldRect, p->newRect));
}

void TPoolView::RedrawAll()
{
    const std::vector<int> order = pool_.Order();
    // Every old place is restored before any sprite is stepped or composed, so no restore wipes a
    // sprite already drawn.
    for (int k : order) {
        const TSprite& s = *pool_.Sprite(k);
        Picture& p = *picture(k);
        if (s.Visible && p.toon) {
            // This uses the size last drawn, before fetchSize takes a new one.
            p.oldRect = Bounds(s.DrawX, s.DrawY, p.width, p.height);
            album_.Restore(p.oldRect);
        }
    }
    for (int k : order) {
        fetchSize(*picture(k));
        // Only visible sprites move; a hidden one keeps its place.
        if (pool_.Sprite(k)->Visible)
            pool_.Step(k);
    }
    for (int k : order)
        if (shown(k)) {
            const TSprite& s = *pool_.Sprite(k);
            Picture& p = *picture(k);
            p.newRect = Bounds(s.DrawX, s.DrawY, p.width, p.height);
            compose(k, p.newRect);
        }
    for (int k : order)
        if (shown(k))
            album_.Show(unionOf(picture(k)->oldRect, picture(k)->newRect));
}

void TPoolView::compose(int k, const TRect& clip)
{
    const TSprite& s = *pool_.Sprite(k);
    const Picture& p = *picture(k);
    // A missing toon or a frame number outside the toon's frames draws nothing.
    if (!p.toon || p.frame < 0 || p.frame >= int(p.toon->Frames.size()))
        return;
    const TRect whole = Bounds(s.DrawX, s.DrawY, p.toon->FrameWidth, p.toon->FrameHeight);
    const TRect part = intersection(whole, clip);
    if (empty(part))
        return;
    // The part in frame coordinates: DrawX=100 and part.Left=120 give from.Left=20.
    const TRect from = Rect(part.Left - s.DrawX, part.Top - s.DrawY, part.Right - s.DrawX, part.Bottom - s.DrawY);
    TCanvas& c = album_.Work().Canvas;
    // The mask is white where the frame is transparent and black where it is opaque, so AND keeps
    // the scene under transparent pixels and blackens the opaque ones; OR then adds the frame,
    // whose transparent pixels are black and change nothing.
    c.CopyMode = cmSrcAnd;
    c.CopyRect(part, p.toon->Masks[size_t(p.frame)]->Canvas, from);
    c.CopyMode = cmSrcPaint;
    c.CopyRect(part, p.toon->Frames[size_t(p.frame)]->Canvas, from);
    // The work canvas is left in copy mode for the drawing that follows.
    c.CopyMode = cmSrcCopy;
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
    // The whole work picture is stretched onto r, unlike Show, which copies without scaling.
    work_.Canvas.Draw(0, 0, background_);
    target_.StretchDraw(r, work_);
}

void TAlbum::Clear()
{
    // Sprites are erased while their views still exist; the views go before the toons they point
    // to.
    for (const auto& view : pools_)
        for (int k : view->Pool().Order())
            if (view->Toon(k))
                view->Erase(k);
    pools_.clear();
    toons_.clear();
}

void TAlbum::AddToon(const std::string& name, const TBitmap& source, TColor transparent, int spacing,
                     int frameHeight, int frameWidth, int columns, int rows, int count)
{
    spacing = std::max(spacing, 0);
    // operator[] creates an empty slot for a new name, filled just below.
    auto& slot = toons_[ui::UpperCaseAscii(name)];
    // A toon given again keeps its place, so sprites that show it see the
    // new frames.
    if (!slot)
        slot = std::make_unique<TToon>();
    TToon& toon = *slot;
    toon.TransparentColor = transparent;
    toon.FrameWidth = frameWidth;
    toon.FrameHeight = frameHeight;
    // E.g. 4 columns, 3 rows and count 10 give 10 frames; count 20 gives 12; a negative product
    // gives 0.
    toon.FrameCount = std::max(0, std::min(columns * rows, count));
    toon.Frames.clear();
    toon.Masks.clear();
    const TColor c = ColorToRGB(transparent);
    for (int i = 0; i < toon.FrameCount; ++i) {
        // E.g. spacing 1, frameWidth 30, 4 columns: frame 5 is in column 1, row 1, so sx = 1 +
        // 1*31 = 32.
        const int sx = spacing + (i % columns) * (frameWidth + spacing);
        const int sy = spacing + (i / columns) * (frameHeight + spacing);
        auto frame = std::make_unique<TBitmap>(frameWidth, frameHeight, work_.PixelFormat());
        frame->Canvas.CopyRect(Rect(0, 0, frameWidth, frameHeight), source.Canvas,
                               Bounds(sx, sy, frameWidth, frameHeight));
        auto mask = std::make_unique<TBitmap>();
        mask->Assign(*frame);
        mask->Mask(c);
        // With black as the transparent colour the transparent pixels are already black, so no key
        // is needed.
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
    // Both sides are upper-cased, so lookups ignore ASCII case.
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

TPoolView& TAlbum::CreatePool(TPool& pool)
{
    // The view lives in a unique_ptr, so the returned reference stays valid as pools_ grows, until
    // Clear.
    pools_.push_back(std::make_unique<TPoolView>(*this, pool));
    return *pools_.back();
}

void TAlbum::Restore(const TRect& r)
{
    // An empty rectangle is skipped.
    if (empty(r))
        return;
    work_.Canvas.CopyMode = cmSrcCopy;
    work_.Canvas.CopyRect(r, background_.Canvas, r);
}

void TAlbum::Show(const TRect& r)
{
    if (empty(r))
        return;
    // Same coordinates on both sides: work_ and the target are taken to share one pixel grid.
    target_.CopyRect(r, work_.Canvas, r);
}

} // namespace doors
