/*
 * Builds the dialog shown for doors whose game is not built yet: the door's name as a bold italic
 * title, a short note, both centred, and a button that closes it.
 */
#include "doors/placeholder.h"

#include "ui/controls.h"

namespace doors {

using namespace ui;

PlaceholderDoor::PlaceholderDoor(QWidget* owner, const char* doorName)
    : DoorDialog(owner, 420, 200, poMainFormCenter)
{
    SetColor(clWhite);
    auto* title = new TLabel(this, 0, 36, QString::fromUtf8(doorName), FontPx("Verdana", 21, fsBold | fsItalic), clOlive);
    // With AutoSize off and the full 420-pixel width, taCenter centres the text across the dialog.
    title->AutoSize = false;
    title->setGeometry(0, 36, 420, 30);
    title->SetAlignment(taCenter);
    auto* text = new TLabel(this, 0, 84, QStringLiteral("Hinter diesem Türchen wird noch gebastelt."),
                            FontPx("Verdana", 13), clNavy);
    text->AutoSize = false;
    text->setGeometry(0, 84, 420, 20);
    text->SetAlignment(taCenter);
    auto* ok = new TButton(this, Bounds(160, 140, 100, 25), QStringLiteral("Schließen"), [this] { Close(); });
    ok->setFont(FontPx("Verdana", 12));
}

} // namespace doors
