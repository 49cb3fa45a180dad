// The canvas: pen, brush and font, and the drawing operations the doors use,
// with the pixel rules they are written against:
//  - Rectangle, Ellipse and RoundRect cover x1..x2-1 and y1..y2-1; a pen wider
//    than one pixel is centred on that outline; with a clear pen the filled
//    shape is one pixel narrower and lower;
//  - LineTo leaves out its end pixel (a wide pen has round ends and draws it);
//  - a clear brush fills nothing and draws text without a box;
//  - no antialiasing of shapes; FloodFill is 4-connected;
//  - Draw, StretchDraw and CopyRect combine pixels by the canvas' CopyMode
//    (copy, and, or, xor) and scale by nearest neighbour.
#pragma once

#include "ui/fonts.h"
#include "ui/types.h"

#include <QImage>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {

class TBitmap;

enum TPenStyle { psSolid, psClear };
enum TBrushStyle { bsSolid, bsClear };
enum TFillStyle { fsSurface, fsBorder };
enum TCopyMode { cmSrcCopy, cmSrcAnd, cmSrcPaint, cmSrcInvert };

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
    TPenStyle Style = psSolid;
};

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
};

// A drawing surface. It draws onto the image of a TBitmap; after every
// operation that changes pixels it calls OnChange (a paint box uses that to
// get its screen image shown).
class TCanvas {
public:
    explicit TCanvas(QImage* target) : img_(target) {}
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TPen Pen;
    TBrush Brush;
    TFont Font;
    TCopyMode CopyMode = cmSrcCopy;
    TPoint PenPos;
    std::function<void()> OnChange;

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Rectangle(int x1, int y1, int x2, int y2);
    void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
    void Ellipse(int x1, int y1, int x2, int y2);
    void Ellipse(const TRect& r) { Ellipse(r.Left, r.Top, r.Right, r.Bottom); }
    void RoundRect(int x1, int y1, int x2, int y2, int w, int h);
    void FillRect(const TRect& r);
    void FrameRect(const TRect& r);
    void Polygon(const std::vector<TPoint>& points);
    void Polyline(const std::vector<TPoint>& points);
    // Cubic Bezier segments: the start point, then three points per segment.
    void PolyBezier(const std::vector<TPoint>& points);
    void FloodFill(int x, int y, TColor colour, TFillStyle style);

    void TextOut(int x, int y, const QString& text);
    void TextOut(int x, int y, const std::string& text) { TextOut(x, y, QString::fromStdString(text)); }
    void TextOut(int x, int y, const char* text) { TextOut(x, y, QString::fromUtf8(text)); }
    // Text centred in a box: its top left corner at the box's centre less
    // half the text's width and height (all divisions towards zero).
    void TextOutCentered(const TRect& box, const std::string& text);
    int TextWidth(const QString& text) const;
    int TextWidth(const std::string& text) const { return TextWidth(QString::fromStdString(text)); }
    int TextWidth(const char* text) const { return TextWidth(QString::fromUtf8(text)); }
    int TextHeight(const QString& text) const;
    int TextHeight(const std::string& text) const { return TextHeight(QString::fromStdString(text)); }
    int TextHeight(const char* text) const { return TextHeight(QString::fromUtf8(text)); }

    void Draw(int x, int y, const TBitmap& picture);
    void StretchDraw(const TRect& dest, const TBitmap& picture);
    void CopyRect(const TRect& dest, const TCanvas& source, const TRect& sourceRect);
    // Copies, leaving out every pixel of the given colour.
    void BrushCopy(const TRect& dest, const TBitmap& source, const TRect& sourceRect, TColor transparent);

    TColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, TColor c);

    TRect ClipRect() const;
    // The size in the canvas' own pixels (its picture may have k device
    // pixels for each, see DrawingScale).
    int Width() const;
    int Height() const;

    QImage& Image() { return *img_; }
    const QImage& Image() const { return *img_; }

private:
    friend class TBitmap;
    void changed()
    {
        if (OnChange)
            OnChange();
    }
    // Device pixels per pixel of the picture drawn on.
    int scale() const;
    void line(int x0, int y0, int x1, int y1, bool withEnd);
    void shape(const std::vector<std::pair<int, int>>& spans, int top, int penWidth, bool pen, bool brush);
    // Copies a block of a picture onto this one, scaled to the destination
    // (mirrored where it is given right to left or bottom to top), leaving
    // out the transparent colour where asked.
    void copyBlock(const TRect& dest, const QImage& src, const TRect& srcRect, bool useTransparent,
                   TColor transparent);
    struct Block;
    void copyRows(const Block& b, const QImage& src);
    void combineRows(const Block& b, const QImage& src);
    void copyScaled(const Block& b, const QImage& src, bool useTransparent, TColor transparent);
    // The Qt font and its metrics for the current Font, made again only when
    // the Font changes.
    struct FontCache;
    const FontCache& font() const;

    QImage* img_;
    mutable std::shared_ptr<FontCache> fontCache_;
};

// The picture in the screen's 32-bit format, for showing it.
QImage ToDisplayImage(const QImage& img);

} // namespace ui
