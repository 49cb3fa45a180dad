/*
 * Hosts the digger in a dialog. The constructor builds the menu, the paint box and two timers,
 * loads the bitmaps and the level, and starts the first attempt. Timer1 steps the world and
 * repaints, and when the game is lost it stops itself and announces the game over once through
 * guard_. Timer2 polls the arrow keys and moves the figure, closing the dialog with mrOk once the
 * level is won. Painting composes an offscreen bitmap taller by ExtraHeight and draws it shifted
 * up by ShownFrom.
 */
#include "doors/action/digger_form.h"

#include "ui/application.h"
#include "ui/keys.h"
#include "ui/pictures.h"

#include <algorithm>
#include <string>

using namespace ui;

namespace doors {

namespace {
constexpr int FirstPicture = 4400;
enum PictureIndex { picExit, picFigure, picWall, picDiamond, picConverter, picEarth, picRock, picTurning,
                    picDead, picPatrolling, picLife };

const char* const GameOverText = "Der Wichtel hat den Ausgang nicht erreicht!";
} // namespace

TfrmDigger::TfrmDigger(TComponent* owner) : DoorDialog(owner, ClientWidth, ClientHeight, poScreenCenter)
{
    MM1 = new TMainMenu(this);
    Zurcksetzen1 = MM1->AddItem("Zurücksetzen", VK_RETURN, [this] { stufeein(); });
    Panel1 = new TPanel(this, Bounds(0, MM1->ClientTop(), ClientWidth, ClientHeight), clWhite);
    PB1 = new TPaintBox(Panel1);
    PB1->setGeometry(0, 0, ClientWidth, ClientHeight);
    PB1->OnPaint = [this] { PB1Paint(); };

    Timer1.SetInterval(WorldInterval);
    Timer1.OnTimer = [this] { Timer1Timer(); };
    Timer2.SetInterval(KeyInterval);
    Timer2.OnTimer = [this] { Timer2Timer(); };

    // The bitmaps come from consecutive resource IDs, so their order must match PictureIndex.
    for (int i = 0; i < int(pictures_.size()); ++i) {
        pictures_[i].LoadFromResourceID(FirstPicture + i);
        pictures_[i].SetPixelFormat(pfDevice);
    }
    // The layout is read once; every attempt reloads the map from it.
    game_.layout = Digger::ReadLevel(LevelText("Diamanten", LoadLines("digger")));
    game_.newGame();
    keyHeld_ = false;
    // This first attempt follows no won one, so it costs a life: play starts with 5 - 1 = 4 lives
    // drawn.
    stufeein();
}

void TfrmDigger::FormClose(TCloseAction&)
{
    Timer1.SetEnabled(false);
    Timer2.SetEnabled(false);
}

// ---------------------------------------------------------------------------
// Attempts and the end of a game.

void TfrmDigger::stufeein()
{
    Zurcksetzen1->SetCaption("Zurücksetzen");
    // Timer1Timer disables the timer on a loss, so every attempt switches it back on.
    Timer1.SetEnabled(true);
    // After the timer has announced a loss, endGame has reset total to 0, so this is false and the
    // same game over is not announced twice.
    if (game_.restartEndsGame())
        schluss();
    // A won attempt is no game over: the menu offers no new game.
    if (game_.won)
        Zurcksetzen1->SetCaption("Zurücksetzen");
    // With no life left, restart begins a new game at level 5 with 5 lives, then the attempt takes
    // one.
    game_.restart(Now());
}

void TfrmDigger::schluss()
{
    guard_.work([] { ShowMessage(GameOverText); });
    // The menu now offers a new game rather than a retry.
    Zurcksetzen1->SetCaption("Neustart");
    // total must be 0 after the announcement, or the next restart would announce it again.
    game_.endGame();
}

// ---------------------------------------------------------------------------
// The figure and the keys.

void TfrmDigger::test(int dx, int dy)
{
    // Only a win matters here; the other Move results are ignored.
    game_.test(dx, dy);
    if (game_.status() == DoorStatus::Won)
        SetModalResult(mrOk);
}

void TfrmDigger::Timer2Timer()
{
    struct Arrow {
        int vk, dx, dy;
    };
    // The first key found held wins, so left beats right, up and down when several are pressed.
    static constexpr Arrow arrows[] = {{VK_LEFT, -1, 0}, {VK_RIGHT, 1, 0}, {VK_UP, 0, -1}, {VK_DOWN, 0, 1}};

    if (!keyHeld_) {
        // Held now or tapped since the last poll: one step.
        for (const Arrow& a : arrows)
            if (GetAsyncKeyState(a.vk) != 0) {
                test(a.dx, a.dy);
                keyHeld_ = true;
                return;
            }
        return;
    }
    // After a step only a key still held goes on.
    for (const Arrow& a : arrows)
        if ((uint16_t(GetAsyncKeyState(a.vk)) >> 8) == 128) {
            test(a.dx, a.dy);
            return;
        }
    // Nothing held: the next poll again accepts a tap.
    keyHeld_ = false;
}

// ---------------------------------------------------------------------------
// The world.

void TfrmDigger::Timer1Timer()
{
    // Step first so that the picture shows the new state.
    game_.step(Now());
    PB1Paint();
    // Lost only once no life is left; an earlier death just waits for Enter.
    if (game_.status() == DoorStatus::Lost) {
        guard_.take([this] {
            Timer1.SetEnabled(false);
            schluss();
        });
    }
}

// ---------------------------------------------------------------------------
// The picture.

BoardGeometry TfrmDigger::geometry() const { return DiggerGeometry(PB1->Width()); }

TPoint TfrmDigger::CellOrigin(int column, int row) const
{
    const BoardGeometry g = geometry();
    // ShownFrom is subtracted because the picture is drawn that many pixels higher.
    return {g.left(column), g.top(row) - ShownFrom};
}

const TBitmap* TfrmDigger::CellPicture(char code) const
{
    switch (code) {
    case dig::Earth:
        return &pictures_[picEarth];
    case dig::Wall:
        return &pictures_[picWall];
    case dig::Rock:
        return &pictures_[picRock];
    case dig::Diamond:
        return &pictures_[picDiamond];
    case dig::Converter:
        return &pictures_[picConverter];
    case dig::Exit:
        return &pictures_[picExit];
    case dig::Figure:
        return &pictures_[picFigure];
    case dig::DeadFigure:
        return &pictures_[picDead];
    case dig::TurnsRight:
    case dig::TurnsLeft:
        return &pictures_[picTurning];
    case dig::PatrolsRow:
    case dig::PatrolsColumn:
        return &pictures_[picPatrolling];
    default:
        // Empty cells and the margin get no picture, so the black background shows through.
        return nullptr;
    }
}

void TfrmDigger::PB1Paint()
{
    const int W = PB1->Width();
    TBitmap bmp(W, PB1->Height() + ExtraHeight);
    TCanvas& c = bmp.Canvas;
    const BoardGeometry g = geometry();

    // The black playing area: the level's cells and a few pixels round them.
    c.Brush.Color = clBlack;
    // g.left(Cols + 1) is where the column after the last begins, i.e. the right edge of column
    // Cols.
    c.Rectangle(g.left(1) - 3, g.top(1) - 2, g.left(Digger::Cols + 1) + 2, g.top(Digger::Rows + 1) + 2);

    for (int x = 1; x <= Digger::Cols; ++x)
        for (int y = 1; y <= Digger::Rows; ++y) {
            const char code = game_.map[x][y];
            const TRect r = g.cellRect(x, y);
            if (const TBitmap* pic = CellPicture(code))
                c.Draw(r.Left, r.Top, *pic);
            if (code == dig::Diamond) {
                // Two dark bars climb over the diamond: its shimmer.
                const int a = game_.phase, b = (game_.phase + 16) % 27;
                c.Rectangle(r.Left, r.Bottom - a, r.Right, r.Bottom - 5 - a);
                c.Rectangle(r.Left, r.Bottom - b, r.Right, r.Bottom - 5 - b);
            } else if (code == dig::Exit && game_.exitOpen) {
                // The open exit pulses: a square growing from its centre.
                c.Pen.Width = 3;
                c.Pen.Color = clBlack;
                // h runs 0 to 12, so the square grows to 24 pixels inside a 32-pixel cell.
                const int h = game_.phase / 2, cx = r.Left + g.cell / 2, cy = r.Top + g.cell / 2;
                c.MoveTo(cx - h, cy - h);
                c.LineTo(cx + h, cy - h);
                c.LineTo(cx + h, cy + h);
                c.LineTo(cx - h, cy + h);
                c.LineTo(cx - h, cy - h);
            }
        }

    // One picture per remaining life, from x = 72 on in steps of 32.
    for (int i = 1; i <= game_.lives; ++i)
        c.Draw(40 + 32 * i, 540, pictures_[picLife]);

    c.Brush.Color = clWhite;
    c.Font.Name = "Verdana";
    c.Font.Style = fsBold | fsItalic;
    c.Font.Color = clNavy;
    c.Font.SetSize(12);
    c.TextOut(70, 50, "Diamanten " + std::to_string(game_.required));
    c.TextOut(480, 50, "gesammelte Diamanten " + std::to_string(game_.collected));
    if (game_.alive)
        c.TextOut(340, 50, "Zeit " + FormatDateTime("n:ss", std::max(0.0, game_.remaining(Now()))));
    c.Font.SetSize(9);
    c.TextOut(240, 560, "Der Wichtel muss 21 Diamanten sammeln und zum Ausgang gelangen!");
    c.TextOut(240, 580, "Aber Vorsicht vor den Monstern!");

    PB1->Canvas().Draw(0, -ShownFrom, bmp);
}

} // namespace doors
