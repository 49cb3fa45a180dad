#include "doors/sliding/spiel512_form.h"

#include "ui/application.h"
#include "ui/clock.h"
#include "ui/random.h"

#include <algorithm>

using namespace ui;

namespace doors {

Tfrm2048::Tfrm2048(QWidget* owner) : DoorDialog(owner, 766, 568, poMainFormCenter)
{
    setPalette(PaletteWithBackground(palette(), clWhite));
    setFont(FontPx("Verdana", 12));

    Panel3 = new TPanel(this, Rect(0, 0, 766, 26), 15790320, QStringLiteral("Spiel 512"));
    Panel3->setFont(FontPx("Verdana", 16, fsBold | fsItalic));
    QPalette title = Panel3->palette();
    title.setColor(QPalette::WindowText, ToQColor(clNavy));
    Panel3->setPalette(title);

    Panel2 = new TPanel(this, Rect(0, 26, 766, 568), clWhite);
    Panel1 = new TPanel(Panel2, Rect(0, 0, 233, 542), 15790320);
    Button1 = new TButton(Panel1, Bounds(40, 24, 145, 25), QStringLiteral("Neuer Versuch"),
                          [this] { whenIdle([this] { Button1Click(); }); });
    Label1 = new TLabel(Panel1, 48, 66, QStringLiteral("Punktestand"), FontPx("Verdana", 12));
    Label2 = new TLabel(Panel1, 143, 64, QStringLiteral("0"), FontPx("Verdana", 16, fsBold), clNavy);
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Memo1 = new TMemo(Panel1, Bounds(12, 96, 205, 369), 15790320, FontPx("Verdana", 12),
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
    AddAction(37, [this] { links1Click(); });
    AddAction(39, [this] { rechts1Click(); });
    AddAction(38, [this] { hoch1Click(); });
    AddAction(40, [this] { runter1Click(); });

    game_.n = 4;
}

void Tfrm2048::FormShow()
{
    solved_ = false;
    report_ = true;
    Button1Click();
}

void Tfrm2048::FormClose(TCloseAction&)
{
    // However the dialog closes, the result says whether the win was announced.
    SetModalResult(solved_ ? mrOk : mrCancel);
}

void Tfrm2048::Button1Click()
{
    report_ = true;
    Randomize();
    game_.newGame();
    Label2->SetCaption(std::to_string(game_.score()));
    PaintBox1Paint();
}

void Tfrm2048::whenIdle(std::function<void()> step)
{
    if (moving_) {
        waiting_.push_back(std::move(step));
        return;
    }
    step();
}

void Tfrm2048::links1Click()
{
    whenIdle([this] {
        direction_ = Spiel512::Left;
        auswertung();
    });
}

void Tfrm2048::rechts1Click()
{
    whenIdle([this] {
        direction_ = Spiel512::Right;
        auswertung();
    });
}

void Tfrm2048::hoch1Click()
{
    whenIdle([this] {
        direction_ = Spiel512::Up;
        auswertung();
    });
}

void Tfrm2048::runter1Click()
{
    whenIdle([this] {
        direction_ = Spiel512::Down;
        auswertung();
    });
}

void Tfrm2048::auswertung()
{
    moving_ = true;
    game_.merge(direction_);
    game_.slide(direction_);
    PaintBox1Paint();
    // The pushed board reaches the screen before the new tile comes.
    ProcessMessages();
    game_.addTile();
    PaintBox1Paint();
    Label2->SetCaption(std::to_string(game_.score()));
    moving_ = false;

    // Keys and clicks that came meanwhile, in their order; none once the
    // door is won and closing.
    while (!waiting_.empty() && !moving_) {
        auto step = std::move(waiting_.front());
        waiting_.pop_front();
        if (!solved_)
            step();
    }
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
    cv.Font.SetSize(Round(144.0 / n));
    cv.Pen.Color = clBlack;
    cv.Pen.Width = 1;

    const int s = std::min((W - 40) / n, (H - 40) / n);
    const int ox = (W - n * s) / 2, oy = (H - n * s) / 2;
    for (int c = 0; c < n; ++c)
        for (int r = 0; r < n; ++r) {
            const int v = game_.board[c + 1][r + 1];
            if (v != 0) {
                cv.Brush.Style = bsSolid;
                cv.Brush.Color = TileColour(v);
            }
            // Neighbouring squares share their border lines.
            cv.Rectangle(ox + c * s, oy + r * s, ox + (c + 1) * s + 1, oy + (r + 1) * s + 1);
            if (v > 0) {
                const std::string text = std::to_string(v);
                cv.Font.Style = text.size() <= 3 ? fsBold : 0;
                cv.Brush.Style = bsClear;
                cv.TextOut(ox + c * s + s / 2 - cv.TextWidth(text) / 2, oy + r * s + s / 2 - cv.TextHeight(text) / 2,
                           text);
            }
        }
    PaintBox1->Canvas().Draw(0, 0, bmp);

    // The end test, announced once per game.
    const bool won = game_.won(), over = game_.gameOver();
    if ((won || over) && report_) {
        // Cleared first: a repaint while a message is open must not announce again.
        report_ = false;
        if (won) {
            ShowMessage("Gratulation. Du hast 512 erreicht!");
            solved_ = true;
            Close();
        }
        if (over)
            ShowMessage("Schade! Spielende! Das reicht noch nicht!.");
    }
}

} // namespace doors
