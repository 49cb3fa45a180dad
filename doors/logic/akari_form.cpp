/*
 * Runs the Licht dialog: a side panel with a reset button and the rules, a hidden lamp picture,
 * and a paint box that shows the board. Showing the form or pressing the button builds a fresh
 * board from the level table and draws it. A mouse press turns its pixel into a cell with the
 * geometry of the last drawing, hands that cell to the game's click and draws again. Each drawing
 * recomputes the cell size, paints every cell into an off-screen bitmap, copies it to the paint
 * box and ends the dialog with mrOk once the board is solved.
 */
#include "doors/logic/akari_form.h"

#include "doors/board_draw.h"
#include "ui/pictures.h"

#include <string>

using namespace ui;

namespace doors {

namespace {
// The light yellow of a lit white cell.
constexpr TColor LitColour = 11599871;
} // namespace

TfrmAkari::TfrmAkari(TComponent* owner) : DoorDialog(owner, ClientWidth, ClientHeight, poScreenCenter)
{
    setFont(FontPx("MS Sans Serif", 11));
    Panel2 = new TPanel(this, Rect(0, 0, ClientWidth, ClientHeight), clWhite);
    Panel3 = new TPanel(Panel2, Rect(0, 0, ClientWidth, ClientHeight), clWhite);
    Panel1 = SidePanel(Panel3, Rect(0, 0, 193, ClientHeight));
    Panel1->setFont(FontPx("Verdana", 13));
    Button1 = new TButton(Panel1, Bounds(40, 28, 113, 25), "Zurücksetzen", [this] { Button1Click(); });
    Memo1 = RulesMemo(Panel1, Bounds(8, 72, 177, 401),
                      {"Auch der Weihnachtsmann ", "muss Energie sparen. ", "Deshalb möchte er sein ",
                       "Geschenkelager effektiv ", "ausleuchten.", "", "In die Gänge sind Lampen ",
                       "derart zu platzieren (linker ", "Mausklick), dass alle ", "weißen Felder beleuchtet ",
                       "sind und keine Lampe eine ", "andere beleuchtet.", "", "Ein Feld ist beleuchtet, ",
                       "wenn es sich in der ", "gleichen Zeile oder Spalte ", "wie die Lampe befindet ",
                       "und kein schwarzes Feld ", "dazwischen ist.", "", "Die Zahlen in schwarzen ",
                       "Feldern geben an, wie ", "viele Lampen in senkrecht ", "oder waagerecht ",
                       "benachbarten hellen ", "Feldern platziert werden ", "müssen.", " "});
    // Never shown; pb1Paint draws its picture onto every cell that holds a lamp.
    I1 = new TImage(Panel1);
    I1->setGeometry(104, 544, 38, 37);
    I1->hide();
    I1->Picture.LoadFromResourceName("LAMPE");
    I1->Picture.Transparent = true; // its white background, the bottom-left pixel's colour, is left out
    I1->PictureChanged();
    pb1 = new TPaintBox(Panel3);
    pb1->setGeometry(193, 0, ClientWidth - 193, ClientHeight);
    pb1->OnPaint = [this] { pb1Paint(); };
    pb1->OnMouseDown = [this](TMouseButton b, TShiftState s, int x, int y) { pb1MouseDown(b, s, x, y); };

    // Loaded once here; every reset builds its board from this copy.
    table_ = LevelText("Licht", LoadLines("akari"));
}

void TfrmAkari::FormShow()
{
    game_.n = Akari::Size;
    Button1Click();
}

void TfrmAkari::Button1Click()
{
    guard_.take([this] {
        game_.build(table_);
        pb1Paint();
    });
}

BoardGeometry TfrmAkari::geometry() const
{
    // Uses cell_ as the last pb1Paint left it, so a press before any drawing maps pixels with the
    // default of 44.
    return AkariGeometry(pb1->Width(), pb1->Height(), game_.n, cell_);
}

void TfrmAkari::pb1Paint()
{
    const int W = pb1->Width(), H = pb1->Height(), n = game_.n;
    // Recomputed on every drawing, so a resized paint box changes both the picture and the mouse
    // mapping.
    cell_ = FittedCell(W, H, n, n, 60);
    fontSize_ = cell_ / 2;
    const BoardGeometry g = geometry();

    TBitmap bmp(W, H);
    TCanvas& c = bmp.Canvas;
    c.Font.Name = "Verdana";
    for (int col = 1; col <= n; ++col)
        for (int row = 1; row <= n; ++row) {
            // Pen, font and brush are set again for each cell, because the clear brush left by the
            // previous cell's text would otherwise leave the next rectangle unfilled.
            c.Pen.Color = clGray;
            c.Pen.Width = 1;
            c.Font.SetSize(fontSize_);
            c.Brush.Style = bsSolid;
            if (game_.white(col, row)) {
                c.Brush.Color = game_.lit(col, row) ? LitColour : clWhite;
                c.Font.Color = clBlack;
            } else {
                c.Brush.Color = clBlack;
                c.Font.Color = clWhite;
            }
            c.Rectangle(g.cellOutline(col, row));
            // Clear, so the number and the lamp picture do not paint a box over the cell's fill.
            c.Brush.Style = bsClear;
            if (game_.numbered(col, row))
                c.TextOutCentered(g.cellRect(col, row), std::to_string(game_.number(col, row)));
            // The lamp's corner 20 pixels up and left of the cell's middle.
            if (game_.hasLamp(col, row))
                c.Draw(g.left(col) + g.cell / 2 - 20, g.top(row) + g.cell / 2 - 20, I1->Picture);
        }

    DrawNavyFrame(c, g, n, n);

    pb1->Canvas().Draw(0, 0, bmp);

    // Every drawing ends with the solution test.
    if (game_.status() == DoorStatus::Won)
        SetModalResult(mrOk);
}

void TfrmAkari::pb1MouseDown(TMouseButton, TShiftState, int x, int y)
{
    const BoardGeometry g = geometry();
    // A pixel off the board gives a cell that is not a white board cell, and click leaves such a
    // cell alone.
    game_.click(g.columnAt(x), g.rowAt(y));
    // Redrawn even when nothing changed, since the drawing is also what runs the solved test.
    pb1Paint();
}

} // namespace doors
