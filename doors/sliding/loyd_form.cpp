/*
 * Shows the fifteen puzzle in a paint box next to a side panel. A click is mapped to a board cell
 * and passed to Loyd::click, and each successful move triggers a repaint. The repaint draws the
 * board off screen, refreshes the move counter and closes the window with mrOk once the puzzle is
 * solved. A new game reseeds the random source before dealing.
 */
#include "doors/sliding/loyd_form.h"

#include "base/random.h"

using namespace ui;

namespace doors {

TfrmLoyd::TfrmLoyd(TComponent* owner) : DoorDialog(owner, 625, 442, poScreenCenter)
{
    SetColor(clWhite);
    setFont(FontPx("Verdana", 12));

    Panel1 = SidePanel(this, Rect(0, 0, 177, 442));
    Button1 = new TButton(Panel1, Bounds(24, 18, 121, 25), "Neues Spiel", [this] { Button1Click(); });
    Label1 = new TLabel(Panel1, 32, 56, "Spielzüge", FontPx("Verdana", 12));
    Label2 = new TLabel(Panel1, 106, 56, "0", FontPx("Verdana", 12));
    Memo1 = RulesMemo(Panel1, Bounds(8, 87, 161, 250),
                      {"Auch der Klassiker unter ", "den Puzzlen ist immer ", "noch ein schönes ", "Geschenk.",
                       "Die Zahlenfelder sind ", "von links oben nach ", "recht unten aufsteigend ", "von 1 bis 15 ",
                       "anzuordnen.", "", "Dazu können ", "benachbarte Felder des ", "Leerfeldes auf dieses ",
                       "verschoben werden.", "Dazu klickt man das zu ", "verschiebende Feld an."});
    PBox1 = new TPaintBox(this);
    // The paint box fills the window to the right of the 177-pixel panel: 177 + 448 = 625, the
    // client width.
    PBox1->setGeometry(177, 0, 448, 442);
    PBox1->OnPaint = [this] { PBox1Paint(); };
    PBox1->OnMouseDown = [this](TMouseButton b, TShiftState s, int x, int y) { PBox1MouseDown(b, s, x, y); };

    tile_.LoadFromResourceID(7002);
    // The first deal is made in the constructor, so the window opens on a dealt board.
    p8button3click();
}

void TfrmLoyd::Button1Click() { p8button3click(); }

void TfrmLoyd::p8button3click()
{
    Randomize();
    game_.newGame();
    Label2->SetCaption("0");
    PBox1Paint();
}

void TfrmLoyd::PBox1MouseDown(TMouseButton, TShiftState, int x, int y)
{
    const BoardGeometry g = geometry();
    // Cells off the board, the gap, and tiles that are not next to the gap make click return
    // false, and then nothing is repainted.
    if (game_.click(g.columnAt(x), g.rowAt(y)))
        PBox1Paint();
}

void TfrmLoyd::PBox1Paint()
{
    const int W = PBox1->Width(), H = PBox1->Height();
    const BoardGeometry g = geometry();
    TBitmap bmp(W, H);
    TCanvas& cv = bmp.Canvas;
    cv.Font.Name = "Verdana";
    cv.Font.SetSize(10);

    Label2->SetCaption(std::to_string(game_.moves));

    cv.Pen.Color = clBlue;
    cv.Pen.Width = 3;
    cv.Brush.Color = clWhite;
    cv.Brush.Style = bsSolid;
    // The blue frame lies 4 pixels outside the 4 × 80 = 320-pixel board, from x0 - 4 to x0 + 324.
    cv.Rectangle(g.x0 - 4, g.y0 - 4, g.x0 + 324, g.y0 + 324);

    cv.Font.SetSize(20);
    cv.Font.Color = clBlack;
    cv.Pen.Color = clRed;
    cv.Pen.Width = 1;
    cv.Brush.Style = bsClear;
    for (int r = 1; r <= Loyd::N; ++r)
        for (int c = 1; c <= Loyd::N; ++c) {
            const int v = game_.board[c][r];
            if (v <= 0)
                continue; // the gap stays white
            const TRect cell = g.cellRect(c, r);
            cv.CopyRect(cell, tile_.Canvas, Rect(1, 1, 80, 80));
            // One-digit numbers start 30 pixels into the tile and two-digit ones 20, so that both
            // sit near the middle.
            cv.TextOut(cell.Left + (v <= 9 ? 30 : 20), cell.Top + 22, std::to_string(v));
        }

    // A win is detected here, so the window closes on the repaint that follows the last move.
    if (game_.status() == DoorStatus::Won)
        SetModalResult(mrOk);

    PBox1->Canvas().CopyRect(Rect(1, 1, W, H), cv, Rect(1, 1, W, H));
}

} // namespace doors
