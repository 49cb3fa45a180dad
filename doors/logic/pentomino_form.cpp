/*
 * Builds the pentomino window, routes the paint box's mouse events to the Pentomino rules object,
 * and repaints whenever a rules call reports a change. Painting draws the grid, the tree's cells
 * and the pieces into an off-screen bitmap, copies it to the box, and then lets testCovered
 * inspect the bitmap's pixels. A mouse press picks a piece by the colour on the box's canvas, so
 * the copy to the screen has to happen before any press can find a piece. A 500 ms timer, switched
 * on by each reset, closes the dialog with mrOk once the rules report Won.
 */
#include "doors/logic/pentomino_form.h"

#include "ui/pictures.h"

using namespace ui;

namespace doors {

TfrmPentomino::TfrmPentomino(TComponent* owner) : DoorDialog(owner, ClientWidth, ClientHeight, poScreenCenter)
{
    setFont(FontPx("Verdana", 12));

    Panel2 = SidePanel(this, Rect(0, 0, 1, ClientHeight));
    Panel3 = new TPanel(Panel2, Bounds(0, 0, 1, 498), clWhite);
    Panel1 = new TPanel(this, Rect(1, 0, ClientWidth, ClientHeight), clBtnFace);
    Panel5 = new TPanel(Panel1, Bounds(0, 0, 931, 544), clWhite);
    Panel5->SetBevel(bvRaised);
    PB1 = new TPaintBox(Panel5);
    PB1->setGeometry(1, 1, 929, 542);
    PB1->OnPaint = [this] { PB1Paint(); };
    PB1->OnMouseDown = [this](TMouseButton b, TShiftState s, int x, int y) { PB1MouseDown(b, s, x, y); };
    PB1->OnMouseMove = [this](TShiftState s, int x, int y) { PB1MouseMove(s, x, y); };
    PB1->OnMouseUp = [this](TMouseButton b, TShiftState s, int x, int y) { PB1MouseUp(b, s, x, y); };

    Panel4 = SidePanel(Panel1, Bounds(0, 544, 931, 92));
    Button1 = new TButton(Panel4, Bounds(16, 16, 121, 25), "Zurücksetzen", [this] { D1Click(); });
    Label1 = new TLabel(Panel4, 152, 16,
                        "Zu jedem Weihnachtsfest gehört auch ein Tannenbaum. Der graue Umriss eines "
                                       "sehr schönen Baums soll mit bunten \n"
                                       "Spielsteinen, den Pentominos, lückenlos gefüllt werden.\n"
                                       "Dazu werden die Teile mit der linken Maustaste bewegt. Ein Klick mit der "
                                       "rechten Maustaste dreht das Pentomino. \n"
                                       "Ein rechter Mausklick bei Festhalten der Strg-Taste spiegelt den Baustein.",
                        font());

    // The timer stays off until D1Click has set up a game, so no status is polled before then.
    Timer1.SetEnabled(false);
    Timer1.SetInterval(500);
    Timer1.OnTimer = [this] { Timer1Timer(); };

    pieceTable_ = LevelText("Tannenbaum", LoadLines("pentomino"));
    outline_ = LevelText("Tannenbaum", LoadLines("pentomino_baum"));
    // This is the grid step in pixels that PB1Paint spaces its lines and reads back as u.
    game_.u = 28;
}

void TfrmPentomino::FormShow()
{
    // fitTo runs before the first reset, so reset and the first paint work with the box's real
    // height.
    game_.fitTo(PB1->Height());
    D1Click();
}

void TfrmPentomino::D1Click()
{
    // The timer is switched on again at every reset because Timer1Timer switches it off after a
    // win.
    Timer1.SetEnabled(true);
    game_.reset(pieceTable_, outline_);
    // Repainting at once also runs testCovered on the fresh layout.
    PB1Paint();
}

void TfrmPentomino::Timer1Timer()
{
    // The timer is switched off before the modal result is set, so a later tick cannot set it a
    // second time.
    if (game_.status() == DoorStatus::Won) {
        Timer1.SetEnabled(false);
        SetModalResult(mrOk);
    }
}

// ---------------------------------------------------------------------------
// The mouse.

void TfrmPentomino::PB1MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    // A right click with exactly Ctrl held (no Shift, no Alt, no other
    // button) mirrors; any other right click turns.
    const Pentomino::Press what = button == mbLeft    ? Pentomino::Press::Drag
                                  : button != mbRight ? Pentomino::Press::Nothing
                                  : shift == (ssCtrl | ssRight) ? Pentomino::Press::Mirror
                                                                : Pentomino::Press::Turn;
    // The piece is picked by the colour the screen shows under the mouse.
    game_.press(what, [this](int px, int py) { return PB1->Canvas().Pixel(px, py); }, x, y);
    // Only a right press that hit a piece (selected not 0) changes the picture at once; left
    // presses wait for drag and release to report a change.
    if (button == mbRight && game_.selected != 0)
        PB1Paint();
}

void TfrmPentomino::PB1MouseMove(TShiftState, int x, int y)
{
    if (game_.drag(x, y))
        PB1Paint();
}

void TfrmPentomino::PB1MouseUp(TMouseButton, TShiftState, int x, int y)
{
    if (game_.release(x, y))
        PB1Paint();
}

// ---------------------------------------------------------------------------
// The picture.

void TfrmPentomino::PB1Paint()
{
    const int W = PB1->Width(), H = PB1->Height(), u = game_.u;
    TBitmap bmp(W, H);
    TCanvas& c = bmp.Canvas;

    c.Pen.Color = Pentomino::OutlineColour;
    // Vertical lines go at every multiple of u up to and including W, each running one pixel past
    // both edges. With W = 929 and u = 28, i runs 0..33 (28 × 33 = 924), which gives 34 lines.
    for (int i = 0; u * i <= W; ++i) {
        c.MoveTo(u * i, -1);
        c.LineTo(u * i, H + 1);
    }
    // With H = 542 and u = 28, j runs 0..19 (28 × 19 = 532), which gives 20 lines.
    for (int j = 0; u * j <= H; ++j) {
        c.MoveTo(-1, u * j);
        c.LineTo(W + 1, u * j);
    }

    // The tree's cells on the grid, each with its outline.
    const BoardGeometry grid = game_.grid();
    c.Pen.Color = clMaroon;
    // Tree cells are filled with the same colour as the grid lines and edged in maroon.
    c.Brush.Color = Pentomino::OutlineColour;
    for (const TPoint& t : game_.treeCells(W, H))
        c.Rectangle(grid.cellOutline(t.X, t.Y));

    c.Pen.Color = clBlack;
    c.Pen.Width = 1;
    // Pieces are drawn in the sequence held in game_.order, so a later entry paints over an
    // earlier one where they overlap.
    for (int i = 0; i < game_.pieceCount; ++i) {
        const int k = game_.order[i];
        c.Brush.Color = game_.pieces[k].colour;
        c.Polygon(game_.polygon(k));
    }

    // The screen copy is what PB1MouseDown samples, so it must match the bitmap that was just
    // drawn.
    PB1->Canvas().Draw(0, 0, bmp);

    // The rules judge the drawing: is the tree covered?
    game_.testCovered([&c](int x, int y) { return c.Pixel(x, y); }, W, H);
}

} // namespace doors
