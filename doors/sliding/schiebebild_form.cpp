/*
 * Shows the picture slider: a hidden image holds the whole picture, and the paint box draws each
 * piece from it into the cell of its place, with the dragged piece drawn over the rest. Mouse down
 * picks up the piece under the press and records the press point. Mouse move updates the offset
 * and redraws, and mouse up drops the piece on the cell under the pointer and redraws if the game
 * takes the drop. Every drawing also refreshes the move and correct-piece counts and closes the
 * dialog with mrOk once the game reports a win.
 */
#include "doors/sliding/schiebebild_form.h"

using namespace ui;

namespace doors {

TfrmSchiebebild::TfrmSchiebebild(TComponent* owner) : DoorDialog(owner, ClientWidth, ClientHeight, poScreenCenter)
{
    SetColor(clWhite);
    setFont(FontPx("Verdana", 13));
    // Layout, left to right: the rules column up to x 192, a 4-pixel strip, then the play area
    // from x 196.
    Panel2 = new TPanel(this, Rect(0, 0, ClientWidth, ClientHeight), clWhite);
    Panel1 = SidePanel(Panel2, Rect(0, 0, 192, ClientHeight));
    Memo1 = RulesMemo(Panel1, Bounds(12, 32, 168, 313),
                      {"Kurz vor Weihnachten ", "kommt nun auch der ", "Weihnachtsmann ", "langsam zur Ruhe. ",
                       "Milliarden Geschenke ", "sind verteilt.", "", "Zum Abschluss möchte er ",
                       "allen ein schönes Fest ", "wünschen und hat dies ", "in einem Puzzlebild ", "versteckt.",
                       "Dieses soll ", "zusammengesetzt ", "werden.", "", "Ein linker Mausklick und ",
                       "Bewegung der Maus ", "verschiebt ein ", "ausgewähltes Teil."});
    Panel3 = new TPanel(Panel2, Rect(192, 0, 196, ClientHeight), clWhite);
    Panel4 = new TPanel(Panel2, Rect(196, 0, ClientWidth, ClientHeight), clWhite);

    // The board's size in pixels: Cols pieces wide and Rows pieces high, each Piece pixels square.
    const int side = Schiebebild::Cols * Schiebebild::Piece, high = Schiebebild::Rows * Schiebebild::Piece;
    // ipu0 gets the same rectangle as PaintBox1; it stays hidden and is only the source the pieces
    // are copied from.
    ipu0 = new TImage(Panel4);
    ipu0->setGeometry(40, 48, side, high);
    ipu0->hide();
    // A hidden scratch image one piece in size, refilled on each drawing while a piece is dragged.
    Image2 = new TImage(Panel4);
    Image2->setGeometry(0, 0, Schiebebild::Piece, Schiebebild::Piece);
    Image2->hide();
    PaintBox1 = new TPaintBox(Panel4);
    PaintBox1->setGeometry(40, 48, side, high);
    PaintBox1->OnPaint = [this] { puzzledarstellen(); };
    PaintBox1->OnMouseDown = [this](TMouseButton b, TShiftState s, int x, int y) { PaintBox1MouseDown(b, s, x, y); };
    PaintBox1->OnMouseMove = [this](TShiftState s, int x, int y) { PaintBox1MouseMove(s, x, y); };
    PaintBox1->OnMouseUp = [this](TMouseButton b, TShiftState s, int x, int y) { PaintBox1MouseUp(b, s, x, y); };

    const auto labels = FontPx("Verdana", 19, fsBold | fsItalic);
    Label1 = new TLabel(Panel4, 72, 552, "Züge 0", labels, clNavy);
    Label2 = new TLabel(Panel4, 408, 552, "Zeit", labels, clNavy);

    game_.dragging = false;
}

void TfrmSchiebebild::FormShow()
{
    // Both controls keep their x and get the same top, 48, before the first drawing.
    PaintBox1->move(PaintBox1->x(), 48);
    ipu0->move(ipu0->x(), 48);
    ListBox1Click();
}

void TfrmSchiebebild::ListBox1Click()
{
    // The picture must be loaded before puzzledarstellen copies pieces out of it.
    ipu0->Picture.LoadFromResourceName("weih");
    ipu0->PictureChanged();
    game_.mix();
    puzzledarstellen();
}

// ---------------------------------------------------------------------------
// The mouse.

void TfrmSchiebebild::PaintBox1MouseDown(TMouseButton button, TShiftState, int x, int y)
{
    // Only the left button picks up a piece.
    if (button != mbLeft)
        return;
    // The press is turned into a place index; whether a piece is then held shows in the game's
    // dragging flag, which the move handler checks.
    game_.pickUp(Schiebebild::placeAt(x, y));
    pressX_ = x;
    pressY_ = y;
    // The offset starts at zero, so the first drawing shows the picked piece still in its own
    // cell.
    dx_ = dy_ = 0;
}

void TfrmSchiebebild::PaintBox1MouseMove(TShiftState, int x, int y)
{
    if (!game_.dragging)
        return;
    // Press minus pointer: pressing at (100, 50) and moving to (130, 60) gives (-30, -10), and the
    // drawing subtracts it, so the piece shows 30 right and 10 down of its cell.
    dx_ = pressX_ - x;
    dy_ = pressY_ - y;
    puzzledarstellen();
}

// Any button lets the piece go.
void TfrmSchiebebild::PaintBox1MouseUp(TMouseButton, TShiftState, int x, int y)
{
    // A drop the game refuses leaves the board undrawn.
    if (game_.drop(Schiebebild::placeAt(x, y)))
        puzzledarstellen();
}

// ---------------------------------------------------------------------------
// The picture.

void TfrmSchiebebild::puzzledarstellen()
{
    constexpr int P = Schiebebild::Piece;
    const BoardGeometry g = SchiebebildGeometry;
    // Everything is drawn to an off-screen bitmap of the paint box's size and copied once at the
    // end, so a half-drawn board never shows.
    TBitmap bmp(PaintBox1->Width(), PaintBox1->Height());
    TCanvas& c = bmp.Canvas;
    const TCanvas& picture = ipu0->Picture.Canvas;
    // Where piece (col, row) is shown: the cell of its place. It was cut
    // from the same cell of the picture.
    auto shownAt = [this, g](int col, int row) {
        // places maps a piece to the index of its place; columnOf and rowOf turn that index back
        // into a cell.
        const int s = game_.places[col][row];
        return g.cellRect(Schiebebild::columnOf(s), Schiebebild::rowOf(s));
    };
    auto isDragged = [this](int col, int row) {
        return game_.dragging && col == game_.selectedColumn && row == game_.selectedRow;
    };

    // Pieces and cells are counted from 1.
    for (int col = 1; col <= Schiebebild::Cols; ++col)
        for (int row = 1; row <= Schiebebild::Rows; ++row) {
            if (isDragged(col, row))
                continue; // its place stays white
            c.CopyRect(shownAt(col, row), picture, g.cellRect(col, row));
        }
    // The dragged piece is drawn last so it lies over every other piece.
    if (game_.dragging) {
        const int col = game_.selectedColumn, row = game_.selectedRow;
        Image2->Picture.SetSize(P, P);
        Image2->Canvas().CopyRect(Bounds(0, 0, P, P), picture, g.cellRect(col, row));
        const TRect at = shownAt(col, row);
        c.Draw(at.Left - dx_, at.Top - dy_, Image2->Picture);
    }
    PaintBox1->Canvas().Draw(0, 0, bmp);

    Label1->SetCaption("Züge " + std::to_string(game_.moves));
    Label2->SetCaption("korrekte Teile " + std::to_string(game_.correct()));
    // Every drawing ends with the win test, so the redraw after the final drop closes the dialog.
    if (game_.status() == DoorStatus::Won)
        SetModalResult(mrOk);
}

} // namespace doors
