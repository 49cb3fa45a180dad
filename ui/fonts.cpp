/*
 * Turns the window descriptions' fonts into Qt fonts and resolves colours for drawing. Every font
 * maker goes through makeFont, which maps the face name to an installed look-alike and sets the
 * pixel height, style flags and full hinting.
 */
#include "ui/fonts.h"

#include "ui/application.h"

#include <QFont>
#include <QPalette>
#include <algorithm>
#include <cstdlib>

namespace ui {

QString FontFamilyFor(const std::string& name)
{
    // Names are compared in lower case, so "VERDANA" also maps; an unknown name is returned
    // unchanged.
    QString n = QString::fromStdString(name).toLower();
    if (n == "verdana" || n == "tahoma")
        return QStringLiteral("DejaVu Sans");
    if (n == "arial" || n == "ms sans serif" || n == "helvetica")
        return QStringLiteral("Liberation Sans");
    if (n == "times new roman" || n == "times")
        return QStringLiteral("Liberation Serif");
    if (n == "courier new" || n == "courier")
        return QStringLiteral("Liberation Mono");
    return QString::fromStdString(name);
}

namespace {
QFont makeFont(const std::string& name, int heightPx, int style)
{
    QFont f(FontFamilyFor(name));
    // A zero or negative height still gives a 1-pixel font.
    f.setPixelSize(std::max(1, heightPx));
    f.setBold(style & fsBold);
    f.setItalic(style & fsItalic);
    f.setUnderline(style & fsUnderline);
    f.setStrikeOut(style & fsStrikeOut);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

int pointsToPixels(int pt)
{
    // MulDiv(pt, 96, 72), rounding halves away from zero.
    const int num = pt * 96;
    // Example: 10 pt gives 960, and (960+36)/72 is 13 pixels.
    return num >= 0 ? (num + 36) / 72 : -((-num + 36) / 72);
}
} // namespace

int TFont::Size() const
{
    const int num = height_ * 72;
    // Rounds to the nearest point: 13 px gives (936+48)/96 = 10.
    return (num + 48) / 96;
}

void TFont::SetSize(int pt) { height_ = std::abs(pointsToPixels(pt)); }

QFont TFont::ToQFont() const { return makeFont(Name, height_, Style); }

QFont FontPx(const std::string& name, int heightPx, int style) { return makeFont(name, heightPx, style); }

QFont FontPt(const std::string& name, int sizePt, int style)
{
    return makeFont(name, pointsToPixels(sizePt), style);
}

TColor ColorToRGB(TColor c)
{
    // Any colour with the system flag becomes the palette's button colour, whichever system colour
    // it names.
    if (c & clSystemFlag) {
        const QColor q = ProgramPalette().color(QPalette::Button);
        return RGB(q.red(), q.green(), q.blue());
    }
    return c & 0xFFFFFF;
}

} // namespace ui
