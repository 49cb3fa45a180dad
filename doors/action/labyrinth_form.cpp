/*
 * Runs the labyrinth door as a dialog: a title panel, a side panel with the reset button, the
 * clock label and the rules, and a paint box on the right that shows the maze held by game_. The
 * four arrow keys each call move with one direction, and move repaints after a step and closes the
 * dialog with mrOk once the game reports a win. The timer updates the clock and starts a new maze
 * when game_ says the time is up. Showing the form starts the first maze and closing it stops the
 * timer.
 */
#include "doors/action/labyrinth_form.h"

#include "ui/keys.h"

using namespace ui;

namespace doors {

TfrmLabyrinth::TfrmLabyrinth(TComponent* owner) : DoorDialog(owner, ClientWidth, ClientHeight, poMainFormCenter)
{
    SetColor(clWhite);
    setFont(FontPx("Verdana", 12));

    Panel1 = TitlePanel(this, Rect(0, 0, ClientWidth, 26), "Warehouse-Labyrinth");
    // The side panel is 172 pixels wide and starts below the 26-pixel title, and the paint panel
    // and paint box further down are placed and sized from these two numbers.
    Panel3 = SidePanel(this, Rect(0, 26, 172, ClientHeight));
    Button1 = new TButton(Panel3, Bounds(24, 20, 129, 25), "Zurücksetzen", [this] { Button1Click(); });
    Label1 = new TLabel(Panel3, 62, 64, "00:00", FontPx("Verdana", 15, fsBold), clNavy);
    Memo1 = RulesMemo(Panel3, Bounds(8, 104, 153, 313),
                      {"Ein Wichtel hat sich bei ", "der Suche nach ", "Geschenken ganz ", "schlimm verlaufen.",
                       "Nun steht er vor dem ", "fast unbezwingbaren ", "Warehouse-Labyrinth.", "Irgendwie muss er ",
                       "zum blauen Ausgang.", "", "Aber Achtung!", "Nach zwei Minuten ", "oder einem Neustart ",
                       "ändert sich das ", "Labyrinth. ", "So ist es eben im ", "Warehouse.", "",
                       "Mit den vier Pfeiltasten ", "kannst Du seinen Weg ", "durch das Labyrinth ", "steuern.", ""});
    // The last, empty line may be cut off; it must not cost a scroll bar.
    Memo1->SetScrollBars(ssNone);
    Panel2 = new TPanel(this, Rect(172, 26, ClientWidth, ClientHeight), clWhite);
    pb = new TPaintBox(Panel2);
    // With the 793 x 664 client area this makes the paint box 621 x 638 pixels, filling the paint
    // panel.
    pb->setGeometry(0, 0, ClientWidth - 172, ClientHeight - 26);
    pb->OnPaint = [this] { pbPaint(); };

    // ActionList1: the bare arrow keys.
    AddAction(VK_LEFT, [this] { M12Click(); });
    AddAction(VK_DOWN, [this] { M11Click(); });
    AddAction(VK_RIGHT, [this] { ost1Click(); });
    AddAction(VK_UP, [this] { nord1Click(); });

    // At 200 ms the clock label changes five times a second, and the renewal test runs at the same
    // rate, so a maze can outlast its limit by up to one interval.
    Timer1.SetInterval(200);
    Timer1.OnTimer = [this] { Timer1Timer(); };
}

// Every showing starts on a fresh maze through the reset handler, which also paints it.
void TfrmLabyrinth::FormShow() { Button1Click(); }

// Stopping the timer keeps it from renewing mazes after the dialog has closed.
void TfrmLabyrinth::FormClose(TCloseAction&) { Timer1.SetEnabled(false); }

void TfrmLabyrinth::Button1Click()
{
    // The current date-time is handed over so that elapsed and timeIsUp measure from this moment.
    game_.newMaze(Now());
    pbPaint();
}

void TfrmLabyrinth::Timer1Timer()
{
    const double now = Now();
    // "nn:ss" shows the minutes and seconds of the elapsed date-time.
    Label1->SetCaption(FormatDateTime("nn:ss", game_.elapsed(now)));
    // A timed renewal goes through the same path as the button, so it repaints too.
    if (game_.timeIsUp(now))
        Button1Click();
}

// ---------------------------------------------------------------------------
// The player.

void TfrmLabyrinth::M12Click() { move(maze::DirWest); }
void TfrmLabyrinth::M11Click() { move(maze::DirSouth); }
void TfrmLabyrinth::ost1Click() { move(maze::DirEast); }
void TfrmLabyrinth::nord1Click() { move(maze::DirNorth); }

void TfrmLabyrinth::move(int d)
{
    // The repaint happens only when step reports a move, but the win test below runs after every
    // key press.
    if (game_.step(d))
        pbPaint();
    if (game_.status() == DoorStatus::Won)
        SetModalResult(mrOk);
}

// ---------------------------------------------------------------------------
// The picture.

BoardGeometry TfrmLabyrinth::geometry() const
{
    // The geometry is taken from the paint box's current size, so the cells follow a resized paint
    // box.
    return LabyrinthGeometry(pb->Width(), pb->Height(), game_.rowCount, game_.colCount);
}

void TfrmLabyrinth::pbPaint()
{
    // Before the first maze exists there is nothing to draw.
    if (!game_.ready)
        return;
    const BoardGeometry g = geometry();
    const int rows = game_.rowCount, cols = game_.colCount;
    // Everything is drawn into an off-screen bitmap and copied to the paint box in a single Draw
    // at the end.
    TBitmap bmp(pb->Width(), pb->Height());
    TCanvas& c = bmp.Canvas;

    c.Brush.Color = clWhite;
    c.Pen.Color = clBlack;
    // This frame spans geometry columns and rows 1 to count + 1, the outer edge of all cells.
    c.Rectangle(g.left(1), g.top(1), g.left(cols + 1), g.top(rows + 1));

    // Cells are counted from 0, the geometry's columns and rows from 1.
    auto cellRect = [&g](int row, int col) { return g.cellRect(col + 1, row + 1); };

    // The first pass fills trail cells and the start and exit marks, so that the walls of the
    // second pass are drawn over them.
    for (int col = 0; col < cols; ++col)
        for (int row = 0; row < rows; ++row) {
            const TRect r = cellRect(row, col);
            if (game_.cell(row, col) & maze::Trail) {
                c.Brush.Color = clYellow;
                c.Pen.Color = clYellow;
                c.Rectangle(r);
            }
            const TCell here{row, col};
            if (here == game_.start || here == game_.exit) {
                // The start is marked red and the exit blue, each inset 2 pixels inside its cell.
                const TColor mark = here == game_.start ? clRed : clBlue;
                c.Brush.Color = mark;
                c.Pen.Color = mark;
                c.Rectangle(r.Left + 2, r.Top + 2, r.Right - 2, r.Bottom - 2);
            }
        }

    // Every closed side, the end pixel left out: each line covers the
    // cell's side with both corners. Walls between two cells are drawn by
    // both.
    c.Brush.Color = clWhite;
    c.Pen.Color = clBlack;
    c.Pen.Width = 1;
    for (int col = 0; col < cols; ++col)
        for (int row = 0; row < rows; ++row) {
            const TRect r = cellRect(row, col);
            // The cell's bits mark its open sides, and a side whose bit is clear is drawn as a
            // wall.
            const uint8_t open = game_.cell(row, col);
            if (!(open & maze::East)) {
                c.MoveTo(r.Right, r.Top);
                // LineTo leaves out its end pixel, so the end is one past Bottom to reach the
                // corner.
                c.LineTo(r.Right, r.Bottom + 1);
            }
            if (!(open & maze::North)) {
                c.MoveTo(r.Left, r.Top);
                c.LineTo(r.Right + 1, r.Top);
            }
            if (!(open & maze::West)) {
                c.MoveTo(r.Left, r.Top);
                c.LineTo(r.Left, r.Bottom + 1);
            }
            if (!(open & maze::South)) {
                c.MoveTo(r.Left, r.Bottom);
                c.LineTo(r.Right + 1, r.Bottom);
            }
        }

    // The player is drawn last, on top of the walls, as a maroon circle inset 5 pixels at the top
    // left and 4 at the bottom right.
    const TRect p = cellRect(game_.player.row, game_.player.col);
    c.Pen.Color = clMaroon;
    // A clear brush draws only the ring and leaves the cell's fill visible inside it.
    c.Brush.Style = bsClear;
    c.Ellipse(p.Left + 5, p.Top + 5, p.Right - 4, p.Bottom - 4);

    pb->Canvas().Draw(0, 0, bmp);
}

} // namespace doors
