/*
 * Shows the Geschenke board in a paint box and turns mouse presses, moves and releases into the
 * board's pickUp, dragOver and release, each run through the guard. The board reports its changes
 * through the callbacks built by events(), which repaint, pause for each row a gift falls and draw
 * growing squares where a cell vanishes, so a move is animated while it runs. After each drag step
 * and each release solvedTest closes the door with mrOk once no gift is left.
 */
#include "doors/sliding/vexed_form.h"

#include "ui/clock.h"
#include "ui/pictures.h"

using namespace ui;

namespace doors {

TfrmVexed::TfrmVexed(TComponent* owner) : DoorDialog(owner, 977, 627, poScreenCenter)
{
    SetColor(clWhite);
    // The side panel takes x 0 to 193 and the paint box the rest: 193 + 784 = 977, the window's
    // width.
    Panel1 = SidePanel(this, Rect(0, 0, 193, 627));
    Panel1->setFont(FontPx("Verdana", 12));
    Button1 = new TButton(Panel1, Bounds(28, 32, 137, 25), "Zurücksetzen", [this] { D2Click(); });
    Memo1 = RulesMemo(Panel1, Bounds(8, 80, 177, 377),
                      {"Das neue Geschenke-", "Transportsystem des ", "Weihnachtsmanns ", "\"teleportiert\" die ",
                       "Geschenke mit der ", "gleichen Adresse, wenn ", "diese unmittelbar neben ",
                       "oder übereinander liegen.", "Leider ist das Lager ", "schlecht eingeräumt. ",
                       "Aufgabe ist es, alle ", "Geschenke zu senden.", "", "Kein Geschenk darf ",
                       "vergessen werden, sonst ", "ist ein \"Kind\" sehr traurig.", "",
                       "Die Geschenke werden mit ", "der Maus nach links oder ", "rechts verschoben.",
                       "Nach unten fallen die ", "Päckchen, wenn sich unter ", "ihnen ein leeres Feld ",
                       "befindet."});
    Pbox1 = new TPaintBox(this);
    Pbox1->setGeometry(193, 0, 784, 627);
    Pbox1->OnPaint = [this] { Pbox1Paint(); };
    Pbox1->OnMouseDown = [this](TMouseButton b, TShiftState s, int x, int y) { Pbox1MouseDown(b, s, x, y); };
    Pbox1->OnMouseMove = [this](TShiftState s, int x, int y) { Pbox1MouseMove(s, x, y); };
    Pbox1->OnMouseUp = [this](TMouseButton b, TShiftState s, int x, int y) { Pbox1MouseUp(b, s, x, y); };
    // The wall tile stays hidden; Pbox1Paint only uses its picture as a source to draw from.
    Image1 = new TImage(this);
    Image1->setGeometry(0, 0, 64, 64);
    Image1->hide();
    Image1->Picture.LoadFromResourceName("EIS");

    levelText_ = LevelText("Geschenke", LoadLines("vexed"));
    board_.dragging = false;
}

BoardGeometry TfrmVexed::geometry() const { return VexedGeometry(Pbox1->Width(), Pbox1->Height()); }

// Any character from 'm' on, or outside the letters, gets the last look; Pbox1Paint calls this
// only for gifts.
TfrmVexed::GiftLook TfrmVexed::Look(char gift)
{
    switch (gift) {
    case 'a':
        return {16711680, "Pirla", clWhite};
    case 'b':
        return {255, "Nolwe", clWhite};
    case 'c':
        return {16711935, "Fjara", clWhite};
    case 'd':
        return {65535, "Rimke", clBlack};
    case 'e':
        return {32768, "E", clWhite};
    case 'f':
        return {65280, "Doranel", clBlack};
    case 'g':
        return {8388736, "G", clWhite};
    case 'h':
        return {16752640, "Wilvi", clBlack};
    // Gifts that the level does not use.
    case 'i':
        return {RGB(255, 140, 0), "I", clBlack};
    case 'j':
        return {clTeal, "J", clWhite};
    case 'k':
        return {clMaroon, "K", clWhite};
    case 'l':
        return {RGB(255, 170, 210), "L", clBlack};
    default:
        return {RGB(140, 90, 40), "M", clWhite};
    }
}

void TfrmVexed::FormShow()
{
    board_.clear();
    D2Click();
}

void TfrmVexed::D2Click()
{
    // A reset also goes through the guard, so one that arrives while a move is animating is
    // dropped like other input.
    guard_.take([this] {
        level_ = 61;
        board_.load(levelText_, level_);
        Pbox1Paint();
    });
}

void TfrmVexed::Pbox1Paint()
{
    const int W = Pbox1->Width(), H = Pbox1->Height();
    const BoardGeometry g = geometry();
    // The board is drawn into an off-screen bitmap and copied in one go at the end, so the box
    // never shows a half-drawn board.
    TBitmap bmp(W, H);
    TCanvas& cv = bmp.Canvas;
    cv.Font.Name = "Verdana";
    cv.Font.SetSize(10);
    // Painting starts at row 2, so row 1 of the board is not drawn.
    for (int r = 2; r <= Vexed::Rows; ++r)
        for (int c = 1; c <= Vexed::Columns; ++c) {
            const int x = g.left(c), y = g.top(r);
            const char v = board_.cell(c, r);
            cv.Brush.Style = bsSolid;
            if (v == ' ') {
                cv.Brush.Color = clWhite;
            } else if (Vexed::isGift(v)) {
                cv.Brush.Color = Look(v).colour;
            } else if (v == 'x') {
                // A wall gets the tile picture one pixel inside the cell and a clear brush, so the
                // outline drawn next leaves the picture showing.
                cv.Draw(x + 1, y + 1, Image1->Picture);
                cv.Brush.Style = bsClear;
            }
            cv.Pen.Color = clBlack;
            cv.Pen.Width = 1;
            cv.Rectangle(g.cellOutline(c, r)); // neighbours share their border line
            if (Vexed::isGift(v)) {
                const GiftLook look = Look(v);
                cv.Font.Color = look.labelColour;
                // The label is centred on x + 32, the middle of a 64-pixel cell, and set 24 pixels
                // below its top.
                cv.TextOut(x + 32 - cv.TextWidth(look.label) / 2, y + 24, look.label);
            }
        }
    Pbox1->Canvas().Draw(0, 0, bmp);
}

void TfrmVexed::Pbox1MouseDown(TMouseButton, TShiftState, int x, int y)
{
    guard_.take([this, x, y] {
        const BoardGeometry g = geometry();
        // Pixels become board cells through the same geometry that the painting uses.
        board_.pickUp(g.columnAt(x), g.rowAt(y));
    });
}

void TfrmVexed::Pbox1MouseMove(TShiftState, int x, int y)
{
    guard_.take([this, x, y] {
        const BoardGeometry g = geometry();
        board_.dragOver(g.columnAt(x), g.rowAt(y), events());
        // Tested after every drag step as well, since a gift let go over a gap can make the last
        // group vanish.
        solvedTest();
    });
}

void TfrmVexed::Pbox1MouseUp(TMouseButton, TShiftState, int x, int y)
{
    guard_.take([this, x, y] {
        const BoardGeometry g = geometry();
        board_.release(g.columnAt(x), g.rowAt(y), events());
        solvedTest();
    });
}

// Runs inside the guarded handlers: the events it lets run find the guard busy.
void TfrmVexed::solvedTest()
{
    // The mrNone test keeps a later call from closing a second time; ProcessMessages lets the last
    // paint reach the screen before the dialog ends.
    if (ModalResult() == mrNone && board_.status() == DoorStatus::Won) {
        ProcessMessages();
        SetModalResult(mrOk);
    }
}

Vexed::Events TfrmVexed::events()
{
    // moved and vanished both repaint the whole board, fellOneRow pauses and repaints, and
    // vanishing animates the single cell.
    return {[this] { Pbox1Paint(); }, [this] { fallStep(); }, [this](int c, int r) { vanishCell(c, r); },
            [this] { Pbox1Paint(); }};
}

void TfrmVexed::fallStep()
{
    // 50 ms for each row fallen; Flush shows each step at once instead of only when the move is
    // over.
    Sleep(50);
    Pbox1Paint();
    Pbox1->Flush();
}

void TfrmVexed::vanishCell(int c, int r)
{
    const BoardGeometry g = geometry();
    const int cx = g.left(c) + 32, cy = g.top(r) + 32;
    // Draws straight on the paint box's canvas, not on a bitmap; the repaint sent as vanished
    // covers it afterwards.
    TCanvas& cv = Pbox1->Canvas();
    cv.Brush.Style = bsSolid;
    cv.Brush.Color = clWhite;
    cv.Pen.Style = psSolid;
    cv.Pen.Color = clBlack;
    cv.Pen.Width = 1;
    // Thirty-two squares, each one pixel larger on every side than the one before, with 200 µs
    // between them; the last one reaches 32 pixels out from the centre, half a cell.
    for (int k = 1; k <= 32; ++k) {
        cv.Rectangle(cx - k, cy - k, cx + k + 1, cy + k + 1);
        SleepMicroseconds(200);
    }
}

} // namespace doors
