/*
 * Runs the Kendoku dialog: a side panel with a new-puzzle button and the rules, and a paint box
 * for the grid. Showing the form or pressing the button builds a new puzzle and draws it. A mouse
 * press maps its pixel to a cell with the geometry of the last drawing, cycles that cell's entry
 * and draws again. Each drawing sizes the cells to the paint box, paints cells, thick cage
 * borders, cage labels and frame into an off-screen bitmap, copies it over and ends the dialog
 * with mrOk once every row and column is complete.
 */
#include "doors/logic/kendoku_form.h"

#include "doors/board_draw.h"
#include "ui/pictures.h"

using namespace ui;

namespace doors {

TfrmKendoku::TfrmKendoku(TComponent* owner) : DoorDialog(owner, 791, 583, poScreenCenter)
{
    setFont(FontPx("Verdana", 12));
    Panel3 = new TPanel(this, Rect(0, 0, 791, 583), clWhite);
    Panel2 = new TPanel(Panel3, Rect(0, 0, 791, 583), clWhite);
    Panel1 = SidePanel(Panel2, Rect(0, 0, 193, 583));
    Button2 = new TButton(Panel1, Bounds(40, 20, 113, 25), "Neuer Versuch", [this] { Button2Click(); });
    Memo1 = RulesMemo(Panel1, Bounds(8, 64, 177, 305),
                      {"In das Spielfeld sind ", "Zahlen von 1 bis n je Zeile ", "und Spalte genau einmal ",
                       "einzutragen.", "", "In jedem Block stehen ", "Rechenergebnisse, die ",
                       "sich aus den Zahlen und ", "der angegebenen ", "Rechenart (Addition, ",
                       "Subtraktion, Multiplikation ", "oder Division) ergeben ", "müssen.", "",
                       "Zahlen werden ", "eingetragen, in dem so ", "lange auf das weiße Feld ",
                       "geklickt wird, bis die ", "gewünschte Ziffer ", "erscheint."});
    PBox = new TPaintBox(Panel2);
    // Starts at x = 193, right where the 193-pixel side panel ends.
    PBox->setGeometry(193, 0, 598, 583);
    PBox->OnPaint = [this] { PBoxPaint(); };
    PBox->OnMouseDown = [this](TMouseButton b, TShiftState s, int x, int y) { PBoxMouseDown(b, s, x, y); };

    table_ = LevelText("Kendoku", LoadLines("kendoku"));
}

void TfrmKendoku::FormShow() { Button2Click(); }

void TfrmKendoku::Button2Click()
{
    guard_.take([this] {
        game_.newPuzzle(table_);
        PBoxPaint();
    });
}

BoardGeometry TfrmKendoku::geometry() const
{
    return KendokuGeometry(PBox->Width(), PBox->Height(), game_.n, cell_);
}

void TfrmKendoku::PBoxPaint()
{
    const int W = PBox->Width(), H = PBox->Height(), n = game_.n;
    // Recomputed on every drawing; geometry() and with it the mouse mapping use this value.
    cell_ = KendokuCellSize(W, H, n);
    // A cell of 80 pixels gives Round(38.1) = 38.
    fontSize_ = Round(cell_ / 2.1);
    const BoardGeometry g = geometry();

    TBitmap bmp(W, H);
    TCanvas& c = bmp.Canvas;
    c.Font.Name = "Verdana";
    for (int col = 1; col <= n; ++col)
        for (int row = 1; row <= n; ++row) {
            c.Brush.Color = clWhite;
            c.Pen.Color = clGray;
            c.Pen.Width = 1;
            c.Rectangle(g.cellOutline(col, row));
            c.Font.Color = clBlack;
            c.Font.SetSize(fontSize_);
            if (game_.entry[col][row] > 0)
                c.TextOutCentered(g.cellRect(col, row), std::to_string(game_.entry[col][row]));
        }

    // The thick lines: right of a cell, along its right edge; below it,
    // along its bottom edge.
    c.Pen.Color = clBlack;
    c.Pen.Width = 3;
    // rightBorder is indexed [row][column], unlike the other grids, hence the outer loop over rows
    // here.
    for (int row = 1; row <= n; ++row)
        for (int col = 1; col <= n; ++col)
            if (game_.rightBorder[row][col] == 1) {
                c.MoveTo(g.left(col + 1), g.top(row));
                c.LineTo(g.left(col + 1), g.top(row + 1));
            }
    for (int col = 1; col <= n; ++col)
        for (int row = 1; row <= n; ++row)
            if (game_.lowerBorder[col][row] == 1) {
                c.MoveTo(g.left(col), g.top(row + 1));
                c.LineTo(g.left(col + 1), g.top(row + 1));
            }

    c.Font.SetSize(9);
    c.Brush.Style = bsClear;
    // Labels go in 9-point text, 3 and 2 pixels inside the top-left corner of each cage's label
    // cell; the clear brush keeps the border lines visible under the text.
    for (int i = 1; i <= game_.cageCount; ++i) {
        const KendokuCage& cage = game_.cages[i];
        c.TextOut(g.left(cage.c1) + 3, g.top(cage.r1) + 2, game_.label(cage));
    }

    DrawNavyFrame(c, g, n, n);

    PBox->Canvas().Draw(0, 0, bmp);

    // Every drawing ends with the solution test.
    if (game_.status() == DoorStatus::Won)
        SetModalResult(mrOk);
}

void TfrmKendoku::PBoxMouseDown(TMouseButton, TShiftState, int x, int y)
{
    const BoardGeometry g = geometry();
    // A pixel off the grid gives a cell outside 1..n, which cycle ignores.
    game_.cycle(g.columnAt(x), g.rowAt(y));
    PBoxPaint();
}

} // namespace doors
