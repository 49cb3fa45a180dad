/*
 * Shows the cipher disc door: a paint box draws the two rings, a label gives the note and hints,
 * and a memo takes the answer. Presses, moves and releases on the box are passed to the
 * AlbertiDisc with the colour under the pointer and the mouse angle, and each change repaints.
 * Kontrolle checks the memo with isWisdom and closes with mrOk on a match; Zurücksetzen turns both
 * rings back.
 */
#include "doors/riddles/alberti_form.h"

#include "ui/application.h"

#include <numbers>

using namespace ui;

namespace doors {

namespace {
// Converts degrees to radians for the 15-degree sign steps and the letter shifts.
constexpr double Degree = std::numbers::pi / 180;
} // namespace

TfrmAlberti::TfrmAlberti(TComponent* owner) : DoorDialog(owner, ClientWidth, ClientHeight, poScreenCenter)
{
    SetColor(clWhite);
    setFont(FontPx("Verdana", 13));

    Pbox1 = new TPaintBox(this);
    Pbox1->setGeometry(0, 8, 369, 377);
    Pbox1->OnPaint = [this] { Pbox1Paint(); };
    Pbox1->OnMouseDown = [this](TMouseButton b, TShiftState s, int x, int y) { Pbox1MouseDown(b, s, x, y); };
    Pbox1->OnMouseMove = [this](TShiftState s, int x, int y) { Pbox1MouseMove(s, x, y); };
    Pbox1->OnMouseUp = [this](TMouseButton b, TShiftState s, int x, int y) { Pbox1MouseUp(b, s, x, y); };

    // The note is read with the disc: the small k of the inner ring goes
    // under the V, and each capital of the note gives the small letter
    // under it; J and W, which the disc lacks, stay as they are.
    std::string hint = "Auch in diesem Jahr verwendet der \n"
                       "Weihnachtsmann seine antike \n"
                       "Verschlüsselungsscheibe. \n"
                       "Irgendwie ist dieses Mal aber alles ganz anders.\n"
                       "Auf einem Zettel steht \n"
                       "\n"
                       "     ";
    // Note is inserted as its own indented line between the story and the hint below it.
    hint += Note;
    hint += "\n"
            "     und ganz klein darunter: k unter V\n"
            "Was soll denn das bedeuten?\n"
            "Hinweis: Die Ringe der Scheibe können mit\n"
            "der Maus gedreht werden.";
    Label1 = new TLabel(this, 376, 24, hint, font());
    Label1->AutoSize = false;
    Label1->setGeometry(376, 24, 316, 176);
    Label2 = new TLabel(this, 376, 224, "Weisheit", font());
    Memo1 = AnswerMemo(this, Bounds(376, 248, 313, 65));
    Button1 = new TButton(this, Bounds(608, 328, 75, 25), "Kontrolle", [this] { Button1Click(); });
    Button1->SetDefault(true);
    Button2 = new TButton(this, Bounds(384, 328, 113, 25), "Zurücksetzen", [this] { Button2Click(); });
}

void TfrmAlberti::FormShow()
{
    disc_.reset();
    // Drawn before the window first appears, so it never shows empty.
    Pbox1Paint();
}

void TfrmAlberti::Button2Click()
{
    disc_.reset();
    Pbox1Paint();
}

void TfrmAlberti::Button1Click()
{
    if (AlbertiDisc::isWisdom(Memo1->Text()))
        SetModalResult(mrOk);
    else
        ShowMessage("Das ist keine Weisheit!");
}

// ---------------------------------------------------------------------------
// Turning the rings.

// Any button takes hold of a ring.
void TfrmAlberti::Pbox1MouseDown(TMouseButton, TShiftState, int x, int y)
{
    disc_.press(screen(), x, y, mouseAngle(x, y));
}

void TfrmAlberti::Pbox1MouseMove(TShiftState, int x, int y)
{
    // The cursor is updated on every move, whether a ring is held or not, so the hand shows
    // wherever a ring can be gripped. Only a drag repaints.
    Pbox1->SetCursor(AlbertiDisc::grips(screen(), x, y) ? crHandPoint : crDefault);
    if (disc_.drag == AlbertiDisc::None)
        return;
    disc_.move(mouseAngle(x, y));
    Pbox1Paint();
}

void TfrmAlberti::Pbox1MouseUp(TMouseButton, TShiftState, int x, int y)
{
    // A release with no ring held, such as after a press on a letter or the hub, changes nothing.
    if (disc_.drag == AlbertiDisc::None)
        return;
    disc_.release(mouseAngle(x, y));
    Pbox1Paint();
}

// ---------------------------------------------------------------------------
// The disc.

void TfrmAlberti::Pbox1Paint()
{
    const AlbertiGeometry g = geometry();
    TBitmap bmp(Pbox1->Width(), Pbox1->Height());
    TCanvas& c = bmp.Canvas;
    c.Font.Name = "Verdana";
    c.Font.Style = fsBold;

    const auto disc = [&](int r, TColor brush) {
        c.Brush.Color = brush;
        // The right and bottom edges get one pixel more, so the circle spans 2r + 1 pixels around
        // the centre pixel.
        c.Ellipse(g.cx - r, g.cy - r, g.cx + r + 1, g.cy + r + 1);
    };
    c.Pen.Width = 1;
    c.Pen.Color = clBlue;
    // Drawn from the outside in, each disc covers the middle of the one before it. The outer
    // ring's colour is left only between r2 and r1, and the inner one's only between r0 and r2,
    // which is what press and grips read back.
    disc(g.r1, alberti::OuterRing);
    disc(g.r2, alberti::InnerRing);
    disc(g.r0, clWhite);
    c.Pen.Color = clMaroon;
    c.Brush.Color = alberti::Hub;
    c.Ellipse(g.cx - 20, g.cy - 20, g.cx + 21, g.cy + 21);

    // A ring's dividing lines and its letters, each letter upright at the
    // top and turning with its ring.
    c.Brush.Style = bsClear;
    const auto ring = [&](double turn, const char* letters, int from, int to, double shift, double radius) {
        for (int i = 0; i < alberti::Signs; ++i) {
            const double s = turn + i * 15 * Degree;
            const TPoint a = g.at(s, from), b = g.at(s, to);
            c.MoveTo(a.X, a.Y);
            c.LineTo(b.X, b.Y);
            const double at = s + shift * Degree;
            // The orientation is in tenths of a degree, 360 minus the letter's angle: a letter at
            // the top gives 3600 and one at 90 degrees gives 2700, so each letter turns with its
            // position.
            c.Font.Orientation = int((360 - at / Degree) * 10);
            const TPoint p = g.at(at, radius);
            c.TextOut(p.X, p.Y, std::string(1, letters[i]));
        }
    };
    c.Font.SetSize(18);
    // Outer lines run from r2 to r1. Each letter sits half a sign, 7.5 degrees, past its line at
    // radius r2 + r3, which is 144 for a 377-pixel-high box.
    ring(disc_.outerAngle, alberti::OuterLetters, g.r2, g.r1, 7.5, g.r2 + g.r3);
    c.Font.SetSize(15);
    // Inner lines run inward from r2 to the core's rim at r0. Each letter sits an eighth of a sign
    // past its line, just inside r2.
    ring(disc_.innerAngle, alberti::InnerLetters, g.r2, g.r0, 1.875, g.r2 - g.r3 / 5.0);
    c.Font.Orientation = 0;

    // The finished picture is copied to the box in one draw from the bitmap.
    Pbox1->Canvas().Draw(0, 0, bmp);
}

} // namespace doors
