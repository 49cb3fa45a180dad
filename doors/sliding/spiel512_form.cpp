/*
 * Shows the Spiel 512 door: the side panel holds the new-game button, the score and the rules, and
 * the paint box holds the board. The button and the arrow keys both go through guard_.take. A key
 * stores its direction and runs auswertung, which plays the move, paints the pushed board, lets
 * pending messages through, then paints again with the new tile. Each painting ends with the
 * game's end test, which shows a message for a win or a stuck board and closes the dialog on a
 * win. Closing sets the modal result from whether the win was told.
 */
#include "doors/sliding/spiel512_form.h"

#include "ui/application.h"
#include "ui/clock.h"
#include "ui/keys.h"
#include "base/random.h"

using namespace ui;

namespace doors {

Tfrm2048::Tfrm2048(TComponent* owner) : DoorDialog(owner, 766, 568, poMainFormCenter)
{
    SetColor(clWhite);
    setFont(FontPx("Verdana", 12));

    Panel3 = TitlePanel(this, Rect(0, 0, 766, 26), "Spiel 512");
    Panel2 = new TPanel(this, Rect(0, 26, 766, 568), clWhite);
    Panel1 = SidePanel(Panel2, Rect(0, 0, 233, 542));
    Button1 = new TButton(Panel1, Bounds(40, 24, 145, 25), "Neuer Versuch",
                          [this] { guard_.take([this] { Button1Click(); }); });
    Label1 = new TLabel(Panel1, 48, 66, "Punktestand", FontPx("Verdana", 12));
    Label2 = new TLabel(Panel1, 143, 64, "0", FontPx("Verdana", 16, fsBold), clNavy);
    Label2->SetAlignment(taCenter);
    Memo1 = RulesMemo(Panel1, Bounds(12, 96, 205, 369),
                      {"Auch der Weihnachtsmann ",
                       "kann sich aktuellen Trends ",
                       "nicht entziehen.",
                       "",
                       "Deshalb verschenkt er dieses ",
                       "Jahr auch das \"Spiel 2048\", ",
                       "allerdings in einer einfachen ",
                       "Variante als \"Spiel 512\" , für ",
                       "nicht so geduldige Menschen. ",
                       ":-)",
                       "Ziel ist es hier, ein Feld mit dem ",
                       "Zahlenwert 512 zu erreichen.",
                       "",
                       "",
                       "Die Felder werden mit den ",
                       "Cursor-Tasten links, rechts, ",
                       "hoch, runter gesteuert.",
                       "Die Felder bewegen sich dann ",
                       "in die jeweilige Richtung.",
                       "Haben zwei Felder in der ",
                       "gewählten Richtung den ",
                       "gleichen Zahlenwert, so ",
                       "verschmelzen sie zu einem mit ",
                       "dem doppelten Wert."});
    PaintBox1 = new TPaintBox(Panel2);
    PaintBox1->setGeometry(233, 0, 533, 542);
    PaintBox1->OnPaint = [this] { PaintBox1Paint(); };

    // ActionList1: the bare arrow keys.
    AddAction(VK_LEFT, [this] { links1Click(); });
    AddAction(VK_RIGHT, [this] { rechts1Click(); });
    AddAction(VK_UP, [this] { hoch1Click(); });
    AddAction(VK_DOWN, [this] { runter1Click(); });

    // The board is 4 x 4 here; the painting and the font size follow n.
    game_.n = 4;
}

void Tfrm2048::FormShow()
{
    // opened clears solved before the first game, so no earlier result carries into this showing.
    game_.opened();
    // Called directly here, not through guard_.
    Button1Click();
}

void Tfrm2048::FormClose(TCloseAction&)
{
    // However the dialog closes, the result says whether the win was announced.
    SetModalResult(game_.solved ? mrOk : mrCancel);
}

void Tfrm2048::Button1Click()
{
    // Randomize comes before newGame, which draws from Random but does not reseed.
    Randomize();
    game_.newGame();
    Label2->SetCaption(std::to_string(game_.score()));
    PaintBox1Paint();
}

void Tfrm2048::key(Spiel512::Direction d)
{
    guard_.take([this, d] {
        // auswertung reads the direction from direction_, so it is stored first.
        direction_ = d;
        auswertung();
    });
}

void Tfrm2048::links1Click() { key(Spiel512::Left); }

void Tfrm2048::rechts1Click() { key(Spiel512::Right); }

void Tfrm2048::hoch1Click() { key(Spiel512::Up); }

void Tfrm2048::runter1Click() { key(Spiel512::Down); }

void Tfrm2048::auswertung()
{
    // The pushed board is painted inside move, before addTile; that painting already runs the end
    // test, so a 512 made by a merge is told there.
    game_.move(direction_, [this] {
        PaintBox1Paint();
        // The pushed board reaches the screen before the new tile comes.
        ProcessMessages();
    });
    // The second painting shows the new tile; its end test tells nothing more if the first
    // painting already told the end.
    PaintBox1Paint();
    Label2->SetCaption(std::to_string(game_.score()));
}

TColor Tfrm2048::TileColour(int value)
{
    switch (value) {
    case 2:
        return 16765136;
    case 4:
        return 16752800;
    case 8:
        return 16744576;
    case 16:
        return 10518656;
    case 32:
        return 8421504;
    case 64:
        return 10526848;
    case 128:
        return 10539136;
    case 256:
        return 10551168;
    // Any value not listed, 512 included, gets this colour.
    default:
        return 10551200; // 512
    }
}

void Tfrm2048::PaintBox1Paint()
{
    const int W = PaintBox1->Width(), H = PaintBox1->Height(), n = game_.n;
    TBitmap bmp(W, H);
    TCanvas& cv = bmp.Canvas;
    cv.Font.Name = "Verdana";
    // Font size 144 / n, rounded: 36 for n = 4.
    cv.Font.SetSize(Round(144.0 / n));
    cv.Pen.Color = clBlack;
    cv.Pen.Width = 1;

    const BoardGeometry g = Spiel512Geometry(W, H, n);
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n; ++r) {
            const int v = game_.board[c][r];
            if (v != 0) {
                cv.Brush.Style = bsSolid;
                cv.Brush.Color = TileColour(v);
            }
            cv.Rectangle(g.cellOutline(c, r));
            if (v > 0) {
                const std::string text = std::to_string(v);
                // Numbers of up to three digits are bold, longer ones plain.
                cv.Font.Style = text.size() <= 3 ? fsBold : 0;
                // A clear brush keeps the text from blanking out the tile colour behind it.
                cv.Brush.Style = bsClear;
                cv.TextOutCentered(g.cellRect(c, r), text);
            }
        }
    PaintBox1->Canvas().Draw(0, 0, bmp);

    // The end test; the rules tell each end once, before any message opens
    // (a repaint while one is open tells nothing more).
    const Spiel512::Announcement end = game_.endTest();
    if (end.won) {
        ShowMessage("Gratulation. Du hast 512 erreicht!");
        // endTest has already set solved, so the close ends with mrOk.
        Close();
    }
    // A full board holding a 512 shows both messages.
    if (end.over)
        ShowMessage("Schade! Spielende! Das reicht noch nicht!.");
}

} // namespace doors
