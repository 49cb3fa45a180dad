/*
 * Shows the warehouse door: the constructor lays out the panels, binds the four arrow keys, loads
 * the cell pictures and the level text, and draws the first level. Each arrow key asks the game
 * for one step; only a step that moved something runs the game's end test and redraws. Every
 * drawing paints all cells onto an off-screen bitmap and copies it to the paint box. It then
 * checks the game's status and closes the dialog with mrOk when it is Won.
 */
#include "doors/sliding/sokoban_form.h"

#include "ui/keys.h"
#include "ui/pictures.h"

using namespace ui;

namespace doors {

TfrmSokoban::TfrmSokoban(TComponent* owner) : DoorDialog(owner, ClientWidth, ClientHeight, poScreenCenter)
{
    setFont(FontPx("MS Sans Serif", 11));
    Panel1 = new TPanel(this, Rect(0, 0, ClientWidth, ClientHeight), clWhite);
    Panel2 = SidePanel(Panel1, Rect(0, 0, 193, ClientHeight));
    Panel2->setFont(FontPx("Verdana", 12));
    Button1 = new TButton(Panel2, Bounds(28, 24, 137, 25), "Zurücksetzen", [this] { D1C(); });
    Memo1 = RulesMemo(Panel2, Bounds(8, 80, 177, 265),
                      {"Wer hat nur die Kisten in ", "das Lager des ", "Weihnachtsmanns ", "gestellt?",
                       "Alles steht durcheinander.", "", "Wichtel Quimbo soll nun ", "die Kisten auf die ",
                       "vorgesehenen Plätze ", "schieben.", "", "Du kannst ihm helfen, in ", "dem Quimbo mit den ",
                       "Pfeiltasten bewegst. ", "Dabei kann eine Kiste nur ", "verschoben werden, wenn ",
                       "das Feld hinter ihr frei ist."});
    Panel3 = new TPanel(Panel1, Rect(193, 0, ClientWidth, ClientHeight), clWhite);
    PB1 = new TPaintBox(Panel3);
    PB1->setGeometry(0, 0, ClientWidth - 193, ClientHeight);
    PB1->OnPaint = [this] { P1P(); };

    // ActionList1: the bare arrow keys.
    AddAction(VK_LEFT, [this] { x1Click(); });
    AddAction(VK_RIGHT, [this] { x4Click(); });
    AddAction(VK_UP, [this] { x5Click(); });
    AddAction(VK_DOWN, [this] { x2Click(); });

    // The window's active control: the keys go to the warehouse.
    SetActiveControl(Panel1);

    // The level is set before loading, since load looks up the header of the current level number.
    game_.level = 52;
    wall_.LoadFromResourceID(3779);
    box_.LoadFromResourceID(3777);
    elf_.LoadFromResourceID(3778);
    elfPlace_.LoadFromResourceID(3780);
    // Start size only; P1P resizes the bitmap to the paint box whenever the widths differ.
    work_.SetSize(1280, 800);
    // The lines of ListBox1; the rules keep them for the levels to come.
    const LevelText levels("Lager", LoadLines("sokoban"));
    // The last level number is read first, because the test compares the current level with it.
    game_.readLastLevel(levels);
    game_.load(levels);
    // Load, test, then draw: the drawing runs the form's test, so a door already won closes at
    // once.
    game_.test();
    P1P();
}

void TfrmSokoban::D1C()
{
    // restart reloads the kept text and runs the end test; the drawing then closes the dialog if
    // the door is won.
    game_.restart();
    P1P();
}

// ---------------------------------------------------------------------------
// The elf.

void TfrmSokoban::x5Click() { move(0, -1); }
void TfrmSokoban::x2Click() { move(0, 1); }
void TfrmSokoban::x1Click() { move(-1, 0); }
void TfrmSokoban::x4Click() { move(1, 0); }

void TfrmSokoban::move(int dc, int dr)
{
    // A blocked step (a wall, or a box with no free cell behind it) changes nothing and is not
    // drawn.
    if (game_.move(dc, dr)) {
        game_.test();
        P1P();
    }
}

void TfrmSokoban::test()
{
    if (game_.status() == DoorStatus::Won)
        SetModalResult(mrOk);
}

// ---------------------------------------------------------------------------
// The picture.

void TfrmSokoban::P1P()
{
    // Only the width is compared; a paint box that changes height alone keeps the old bitmap size.
    if (work_.Width() != PB1->Width())
        work_.SetSize(PB1->Width(), PB1->Height());
    TCanvas& c = work_.Canvas;
    c.CopyMode = cmSrcCopy;
    c.Brush.Style = bsSolid;
    c.Brush.Color = clWhite;
    c.FillRect(Rect(0, 0, work_.Width(), work_.Height()));
    // With the pen cleared, Rectangle fills without an outline.
    c.Pen.Style = psClear;

    for (int r = 1; r <= Sokoban::Rows; ++r)
        for (int col = 1; col <= Sokoban::Columns; ++col) {
            // Cell (1, 1) has its corner at (34, 34); each further column or row adds 34 pixels.
            const int x = SokobanGeometry.left(col), y = SokobanGeometry.top(r);
            switch (game_.current[col][r]) {
            case Sokoban::Wall:
                c.Draw(x, y, wall_);
                break;
            case Sokoban::Box:
                c.Draw(x, y, box_);
                break;
            case Sokoban::Floor:
                c.Brush.Color = clWhite;
                c.Rectangle(x, y, x + SokobanCell, y + SokobanCell);
                break;
            // A marked place: a grey square inset 2 pixels, a white square inset 7, and a grey
            // cross 3 pixels wide; the pen is cleared again so later fills stay without outline.
            case Sokoban::Place:
                c.Brush.Color = clGray;
                c.Rectangle(x + 2, y + 2, x + 32, y + 32);
                c.Brush.Color = clWhite;
                c.Rectangle(x + 7, y + 7, x + 28, y + 28);
                c.Pen.Style = psSolid;
                c.Pen.Color = clGray;
                c.Pen.Width = 3;
                c.MoveTo(x + 5, y + 5);
                c.LineTo(x + 29, y + 28);
                c.MoveTo(x + 29, y + 5);
                c.LineTo(x + 5, y + 28);
                c.Pen.Style = psClear;
                c.Pen.Width = 1;
                break;
            case Sokoban::Elf:
                // White parts of the picture let the cell's background through.
                c.CopyMode = cmSrcAnd;
                // The places layer still marks the place under the elf, which picks the picture
                // drawn for him.
                c.Draw(x, y, game_.places[col][r] == Sokoban::Place ? elfPlace_ : elf_);
                // The copy mode goes back so walls and boxes are copied as they are.
                c.CopyMode = cmSrcCopy;
                break;
            // Any other character leaves the white background.
            default:
                break;
            }
        }

    PB1->Canvas().Draw(0, 0, work_);
    // Every drawing, a repaint included, ends with the win test.
    test();
}

} // namespace doors
