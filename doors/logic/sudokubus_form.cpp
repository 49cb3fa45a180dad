/*
 * Runs the Sudokubus door as a dialog: a hidden image holds the lattice picture, a paint box draws
 * it, and one single-character edit per cell is laid over the drawing. FormShow, which the "Neuer
 * Versuch" button also calls, asks the game for a new puzzle and fills the edits inside the input
 * guard, then places them and runs one check. Every edit change feeds all fields back into the
 * game, and a won game closes the dialog with mrOk.
 */
#include "doors/logic/sudokubus_form.h"

#include "ui/application.h"
#include "ui/pictures.h"

using namespace ui;

namespace doors {

TfrmSudokubus::TfrmSudokubus(TComponent* owner) : DoorDialog(owner, ClientWidth, ClientHeight, poMainFormCenter)
{
    SetColor(clWhite);
    setFont(FontPx("Verdana", 16));
    Panel1 = TitlePanel(this, Bounds(0, 0, ClientWidth, 26), "Sudokubus", 16);
    Panel2 = SidePanel(this, Bounds(0, 26, 193, ClientHeight - 26));
    Panel2->setFont(FontPx("Verdana", 12));
    Label1 = new TLabel(Panel2, 16, 32,
                        "Ein Würfelgitter wird an \n"
                                       "den Knoten mit Kugeln \n"
                                       "versehen. \n"
                                       "In die 27 Kugeln sind die\n"
                                       "Zahlen 1 bis 9 so \n"
                                       "einzutragen, dass\n"
                                       "\n"
                                       "1) in jeder der drei Etagen\n"
                                       "jede Zahl genau ein Mal \n"
                                       "erscheint,\n"
                                       "\n"
                                       "2) in jeder der drei zur \n"
                                       "Frontalebene parallelen \n"
                                       "Ebenen jede Zahl genau \n"
                                       "ein Mal erscheint und\n"
                                       "\n"
                                       "3) in jeder der drei zur \n"
                                       "Seitenwand parallelen \n"
                                       "Ebenen jede Zahl genau \n"
                                       "ein Mal erscheint.",
                        FontPx("Verdana", 12));
    Button1 = new TButton(Panel2, Bounds(24, 336, 140, 25), "Neuer Versuch", [this] { FormShow(); });
    // I1 is never shown; it only carries the lattice bitmap that PB1Paint copies onto the paint
    // box.
    I1 = new TImage(Panel2);
    I1->hide();
    I1->AutoSize = true;
    I1->Picture.LoadFromResourceName("SUKU");
    I1->PictureChanged();

    PB1 = new TPaintBox(this);
    PB1->setGeometry(193, 26, ClientWidth - 193, ClientHeight - 26);
    PB1->OnPaint = [this] { PB1Paint(); };

    // Slot 0 stays empty so that E[k] matches cell number k, from 1 to Sudokubus::Cells, as
    // FormShow, PB1Paint and E1Change index it.
    E[0] = nullptr;
    for (int k = 1; k <= Sudokubus::Cells; ++k) {
        E[k] = new TEdit(this, Bounds(0, 0, SudokubusGeometry::FieldWidth, SudokubusGeometry::FieldHeight));
        E[k]->SetBorder(false);
        E[k]->SetColor(clWhite);
        E[k]->setFont(FontPx("Verdana", 27, fsBold));
        // Each field takes one character, and all fields share the one change handler, which
        // rereads every field.
        E[k]->setMaxLength(1);
        E[k]->OnChange = [this] { E1Change(); };
    }
}

void TfrmSudokubus::FormShow()
{
    guard_.work([this] {
        game_.newPuzzle();
        for (int k = 1; k <= Sudokubus::Cells; ++k) {
            // Given cells are locked and shown blue; the others stay editable and black.
            E[k]->SetText(game_.text[k]);
            E[k]->setReadOnly(game_.given[k]);
            E[k]->SetFontColor(game_.given[k] ? clBlue : clBlack);
        }
    });
    // These run after the guarded block: the fields are placed first, and then the complete new
    // board gets its one check.
    PB1Paint();
    E1Change();
}

void TfrmSudokubus::PB1Paint()
{
    const int W = PB1->Width(), H = PB1->Height();
    for (int k = 1; k <= Sudokubus::Cells; ++k) {
        const TPoint at = SudokubusGeometry::fieldAt(W, H, k);
        // fieldAt gives offsets within PB1, shifted here by the paint box's own position on the
        // form, so each repaint puts the edits back over the balls.
        E[k]->move(PB1->x() + at.X, PB1->y() + at.Y);
    }
    const TPoint o = SudokubusGeometry::pictureOrigin(W, H);
    TBitmap bmp(W, H);
    bmp.Canvas.Draw(o.X, o.Y, I1->Picture);
    PB1->Canvas().Draw(0, 0, bmp);
}

void TfrmSudokubus::E1Change()
{
    guard_.take([this] {
        for (int k = 1; k <= Sudokubus::Cells; ++k)
            game_.enter(k, E[k]->Text());
        // Every cell is entered before the status is asked, so the test sees the whole board.
        if (game_.status() == DoorStatus::Won)
            SetModalResult(mrOk);
    });
}

} // namespace doors
