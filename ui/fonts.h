// Fonts as the window descriptions give them, and colours resolved for
// drawing. Font sizes in points convert to pixels at 96 dpi, so every
// machine draws the same pixels.
#pragma once

#include "ui/types.h"

#include <QString>
#include <string>

class QFont;

namespace ui {

enum TFontStyle { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

// A font as the window descriptions give it: a face name, a size in points or
// a character height in pixels, a colour, a style set and an escapement angle
// in tenths of a degree (counter-clockwise).
class TFont {
public:
    std::string Name = "Verdana";
    TColor Color = clBlack;
    int Style = 0;
    int Orientation = 0;

    // Character height in pixels.
    int Height() const { return height_; }
    void SetHeight(int px) { height_ = px < 0 ? -px : px; }
    // Size in points (96 dpi).
    int Size() const;
    void SetSize(int pt);

    QFont ToQFont() const;

private:
    int height_ = 13; // 10 points
};

// Maps a face name of the window descriptions to an installed look-alike.
QString FontFamilyFor(const std::string& name);
// A font with a character height in pixels, for widgets.
QFont FontPx(const std::string& name, int heightPx, int style = 0);
// A font with a size in points, for widgets.
QFont FontPt(const std::string& name, int sizePt, int style = 0);

// Resolves system colours (clBtnFace) to plain RGB.
TColor ColorToRGB(TColor c);

} // namespace ui
