/*
 * Shows the Kugel maze in a dialog. The constructor builds the side panel, the rules text and the
 * paint box, maps the arrow keys to tilts and Enter to reset, then loads and resets the level.
 * Every action runs through guard_, so keys pressed while a roll sleeps between cells wait their
 * turn. pb1Paint redraws the whole board from game_, updates the move count and sets the modal
 * result to OK once the ball is on the target; tilts taken later check that result first.
 */
#include "doors/action/vier_form.h"

#include "ui/clock.h"
#include "ui/keys.h"
#include "ui/pictures.h"

#include <string>

using namespace ui;

namespace doors {

TfrmVier::TfrmVier(TComponent* owner) : DoorDialog(owner, ClientWidth, ClientHeight, poScreenCenter)
{
    setFont(FontPx("MS Sans Serif", 11));
    Panel1 = new TPanel(this, Rect(0, 0, ClientWidth, ClientHeight), clWhite);
    Panel2 = new TPanel(Panel1, Rect(0, 0, ClientWidth, ClientHeight), clWhite);
    Panel2->setFont(FontPx("Verdana", 13));
    p7 = SidePanel(Panel2, Rect(0, 0, 201, ClientHeight));
    Button1 = new TButton(p7, Bounds(36, 24, 129, 25), "Zurücksetzen", [this] { b2click(); });
    Label1 = new TLabel(p7, 64, 64, "Züge 0", FontPx("Verdana", 13), clNavy);
    Memo1 = RulesMemo(p7, Bounds(10, 96, 180, 257),
                      {"Die rote ", "Weihnachtsbaum-Kugel ", "soll zu dem gelb ", "markierten Platz gerollt ",
                       "werden. ", "", "Das Spielbrett kann nach ", "links, rechts, oben und ",
                       "unten gekippt werden.", "Die Kugel rollt in die ", "angegebene Richtung, bis ",
                       "sie auf ein Hindernis trifft.", "", "Das \"Kippen\" erfolgt mit ",
                       "den vier Pfeiltasten links, ", "rechts, hoch oder runter."});
    pb1 = new TPaintBox(Panel2);
    pb1->setGeometry(201, 0, ClientWidth - 201, ClientHeight);
    pb1->OnPaint = [this] { pb1Paint(); };

    // ActionList1.
    AddAction(VK_UP, [this] { l1Click(); });
    AddAction(VK_RIGHT, [this] { r1Click(); });
    AddAction(VK_DOWN, [this] { d1Click(); });
    AddAction(VK_LEFT, [this] { l2Click(); });
    AddAction(VK_RETURN, [this] { b2click(); });

    // The level must be loaded before b2click, which resets the game from it and paints.
    level_ = LevelText("Kugel", LoadLines("vier"));
    b2click();
}

void TfrmVier::b2click()
{
    guard_.take([this] {
        game_.reset(level_);
        pb1Paint();
    });
}

void TfrmVier::l1Click() { tilt(Vier::Up); }

void TfrmVier::r1Click() { tilt(Vier::Right); }

void TfrmVier::d1Click() { tilt(Vier::Down); }

void TfrmVier::l2Click() { tilt(Vier::Left); }

void TfrmVier::tilt(Vier::Direction d)
{
    guard_.take([this, d] {
        // A key that comes after the roll that reached the target is too
        // late: the door is closing.
        if (ModalResult() != mrNone)
            return;
        // Each cell of the roll is drawn and shown, then the window thread
        // sleeps.
        bool rolled = false;
        // The callback runs once per cell moved and not at all for a tilt into a wall, hence the
        // flag.
        game_.tilt(d, [this, &rolled] {
            rolled = true;
            pb1Paint();
            Sleep(RollPause);
        });
        // A tilt against a wall moves nothing but still counts: show the
        // count.
        if (!rolled)
            pb1Paint();
    });
}

BoardGeometry TfrmVier::geometry() const { return VierGeometry(pb1->Width(), pb1->Height(), game_, cell_); }

void TfrmVier::pb1Paint()
{
    const int W = pb1->Width(), H = pb1->Height();
    const int width = game_.width, height = game_.height;
    // Set before geometry(), which reads cell_. With the box at 499 x 504 and a 9 x 9 board, the
    // cell is min(439 / 10, 444 / 10) = 43, and the board lies at x0 = 56, y0 = 58.
    cell_ = VierCellSize(W, H, game_);
    const BoardGeometry g = geometry();

    TBitmap bmp(W, H);
    TCanvas& c = bmp.Canvas;
    c.Brush.Color = clWhite;
    c.Pen.Color = clSilver;
    c.Pen.Width = 1;
    for (int x = 1; x <= width; ++x)
        for (int y = 1; y <= height; ++y)
            c.Rectangle(g.cellOutline(x, y));

    // A wall lies on the right or the bottom edge of its cell, that is on the
    // left edge of column x + 1 or the top edge of row y + 1.
    c.Pen.Color = clBlack;
    c.Pen.Width = 4;
    // Starts at column 0 so that walls on the left board edge are drawn too.
    for (int x = 0; x <= width; ++x)
        for (int y = 1; y <= height; ++y)
            if (game_.vertical[x][y] > 0) {
                c.MoveTo(g.left(x + 1), g.top(y));
                c.LineTo(g.left(x + 1), g.top(y + 1));
            }
    c.Brush.Style = bsClear;
    // The board's outer frame, in the same 4-pixel pen, drawn with a clear brush so the cells stay
    // visible.
    c.Rectangle(g.left(1), g.top(1), g.left(width + 1) + 2, g.top(height + 1) + 2);
    for (int x = 1; x <= width; ++x)
        for (int y = 0; y <= height; ++y)
            if (game_.horizontal[x][y] > 0) {
                c.MoveTo(g.left(x), g.top(y + 1));
                c.LineTo(g.left(x + 1), g.top(y + 1));
            }

    const TRect target = g.cellRect(game_.targetX, game_.targetY);
    c.Pen.Color = clRed;
    c.Pen.Width = 2;
    c.Brush.Style = bsSolid;
    c.Brush.Color = clYellow;
    c.Ellipse(target.Left + 6, target.Top + 6, target.Right - 5, target.Bottom - 5);

    const TRect ball = g.cellRect(game_.ballX, game_.ballY);
    c.Pen.Width = 1;
    c.Brush.Color = clRed;
    c.Ellipse(ball.Left + 10, ball.Top + 10, ball.Right - 9, ball.Bottom - 9);

    // The board is drawn off screen and copied to the paint box in one step.
    pb1->Canvas().Draw(0, 0, bmp);
    Label1->SetCaption("Züge " + std::to_string(game_.moves));

    // Runs on every paint, also during a roll, so a ball passing over the target mid-roll sets the
    // result as well.
    if (game_.status() == DoorStatus::Won)
        SetModalResult(mrOk);
}

} // namespace doors
