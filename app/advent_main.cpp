/*
 * Builds the calendar window and answers its door buttons. The constructor lays out a 922 x 651
 * picture above a white 45-pixel panel, then calls FormCreate. FormCreate loads the star strip,
 * clears the picture to white and shuffles the door list, then adds a button and paints a tile for
 * each grid place. Raetsel is the shared state: a button's tag holds its place, so the click
 * handler finds its door there without a search.
 */
#include "app/advent_main.h"

#include "app/tiles.h"
#include "ui/application.h"
#include "base/random.h"

#include <memory>

using namespace ui;

namespace app {

TfrmAdventMain::TfrmAdventMain() : TMainForm(922, 696)
{
    setFont(FontPx("Verdana", 12));
    SetColor(clBtnFace);

    imgKalender = new TImage(this);
    imgKalender->setGeometry(0, 0, 922, 651);
    imgSterne = new TImage(this);
    imgSterne->AutoSize = true;
    imgSterne->hide();
    paSteuerung = new TPanel(this, Rect(0, 651, 922, 696), clWhite);
    lbTitle = new TLabel(paSteuerung, 48, 2, "Zwirnel-Adventskalender 20xx",
                         FontPx("Verdana", 21, fsBold | fsItalic), clOlive);
    FormCreate();
}

// Uses the same grid as TilePlace, moved down onto the tile's lower edge: place 7 is column 1, row
// 1, so (190, 292), on the tile at (168, 176).
TRect TfrmAdventMain::ButtonPlace(int i) { return Bounds((i % 6) * 148 + 42, (i / 6) * 156 + 136, 98, 25); }

void TfrmAdventMain::FormCreate()
{
    setWindowTitle(ApplicationTitle());
    lbTitle->SetCaption(ApplicationTitle());

    imgSterne->Picture.LoadFromResourceName("STERNE");
    imgSterne->PictureChanged();

    TBitmap& calendar = imgKalender->Picture;
    TileWork work(calendar);
    // The strip copy shares the decoded strip's pixels; nothing writes to it.
    work.strip.Assign(imgSterne->Picture);
    work.strip.SetPixelFormat(pf24bit);

    calendar.SetPixelFormat(pf24bit); // before sizing, so no conversion is needed
    calendar.SetSize(922, 651);
    calendar.Canvas.Brush.Color = clWhite;
    calendar.Canvas.Brush.Style = bsSolid;
    calendar.Canvas.Pen.Style = psClear;
    calendar.Canvas.FillRect(calendar.Canvas.ClipRect());

    Raetsel = DoorListFromTable();
    ShuffleDoors(Raetsel);

    for (int i = 0; i < DoorCount; ++i) {
        const TRect b = ButtonPlace(i);
        auto* button = new TButton(this, b, Raetsel[i].Caption);
        button->setFont(font());
        button->setProperty("tag", i);
        button->OnClick = [this, button] { RaetselButtonHandler(button); };
        Raetsel[i].Button = button;
        // The strip frame is the door's table row, so the tile's star stays with its door wherever
        // the shuffle put it.
        DrawDoorTile(work, Raetsel[i].Index, i);
    }
    imgKalender->PictureChanged();
}

void TfrmAdventMain::RaetselButtonHandler(TButton* sender)
{
    const int i = sender->property("tag").toInt();
    Minimize();
    try {
        // The owner is null, and the unique_ptr frees the dialog however ShowModal ends.
        std::unique_ptr<DoorDialog> door(Raetsel[i].FormClass(nullptr));
        if (door->ShowModal() == mrAbort)
            ShowMessage("Leider falsch!");
    } catch (...) {
        // The dialog is freed; the calendar comes back before the error is
        // reported, so the player is never left without a window.
        Restore();
        HandleException(std::current_exception());
        return;
    }
    Restore();
}

} // namespace app
