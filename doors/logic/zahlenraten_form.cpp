/*
 * Shows the Zahlenraten riddle in a dialog. The left paint box draws each equation's signs and
 * digit places; the right one draws the fixed column of pictures with the digits still possible
 * for each. Both paint into a bitmap first and copy it over. A left click on the right box becomes
 * a guess: a right guess repaints both boxes and may close with mrOk, while a wrong one shows a
 * message and restarts with a fresh picture assignment, as the reset button also does.
 */
#include "doors/logic/zahlenraten_form.h"

#include "ui/application.h"
#include "ui/pictures.h"

using namespace ui;

namespace doors {

TfrmZahlenraten::TfrmZahlenraten(TComponent* owner) : DoorDialog(owner, ClientWidth, ClientHeight, poScreenCenter)
{
    setFont(FontPx("Verdana", 12));
    Panel8 = new TPanel(this, Rect(0, 0, ClientWidth, ClientHeight), clBtnFace);

    Panel5 = new TPanel(Panel8, Bounds(0, 0, ClientWidth, 500), clWhite);
    Panel3 = new TPanel(Panel5, Bounds(0, 0, 480, 500), clWhite);
    Panel3->SetBevel(bvRaised);
    Panel4 = TitlePanel(Panel3, Bounds(1, 1, 478, 25), "Aufgabe", 15);
    PaintBox1 = new TPaintBox(Panel3);
    PaintBox1->setGeometry(1, 26, 478, 473);
    PaintBox1->OnPaint = [this] { PaintBox1Paint(); };

    Panel6 = new TPanel(Panel5, Bounds(480, 0, 517, 500), clWhite);
    Panel6->SetBevel(bvRaised);
    Panel9 = TitlePanel(Panel6, Bounds(1, 1, 515, 25), "Lösung", 15);
    PaintBox2 = new TPaintBox(Panel6);
    PaintBox2->setGeometry(1, 26, 515, 473);
    PaintBox2->OnPaint = [this] { PaintBox2Paint(); };
    PaintBox2->OnMouseDown = [this](TMouseButton b, TShiftState s, int x, int y) { PaintBox2MouseDown(b, s, x, y); };

    Panel2 = SidePanel(Panel8, Bounds(0, 500, ClientWidth, 83));
    b_beispiele = new TButton(Panel2, Bounds(16, 16, 129, 25), "Zurücksetzen",
                              [this] { SpeedButton1Click(); });
    beschreibung = RulesMemo(Panel2, Bounds(160, 12, 841, 73),
                             {"Zum Weihnachtsfest wird auch viel gegessen und getrunken. Im Lager wird jede Speise "
                              "durch eine Ziffer von 0 bis 9 verwaltet. ",
                              "Diese Zuordnung muss wieder gefunden werden.",
                              "Durch Anklicken der zu dem Symbol gehörenden Ziffer auf der rechten Seite ist die "
                              "Aufgabe zu lösen."});

    // The level text is loaded once; each start reads the same equations again and only reshuffles
    // the pictures.
    puzzle_ = LevelText("Zahlen", LoadLines("zahlenraten"));
    for (int i = 0; i < 10; ++i) {
        digits_[i].LoadFromResourceID(14040 + i);
        pictures_[i].LoadFromResourceID(14050 + i);
    }
}

void TfrmZahlenraten::FormShow() { SpeedButton1Click(); }

void TfrmZahlenraten::SpeedButton1Click()
{
    game_.start(puzzle_);
    PaintBox1Paint();
    PaintBox2Paint();
}

void TfrmZahlenraten::drawDigit(TCanvas& c, int x, int y, int d) const
{
    // A found digit's disc is drawn 4 pixels up and left of the picture's spot. Vertically this
    // undoes the 4 pixels that rowTop adds over candidateTop.
    if (game_.found[d])
        c.Draw(x - 4, y - 4, digits_[d]);
    else
        c.Draw(x, y, pictures_[game_.pictureOf(d)]);
}

void TfrmZahlenraten::PaintBox1Paint()
{
    TBitmap bmp(PaintBox1->Width(), PaintBox1->Height());
    TCanvas& c = bmp.Canvas;
    c.Font.Name = "Verdana";
    c.Font.Style = fsBold;
    c.Font.SetSize(24);
    c.Brush.Style = bsClear;
    for (int k = 1; k <= Zahlenraten::Equations; ++k) {
        // Signs are drawn at the row's candidate top, while digit pictures go 4 pixels lower, at
        // rowTop.
        c.TextOut(Zahlenraten::signLeft, Zahlenraten::candidateTop(k), game_.equations[k].minus ? "-" : "+");
        c.TextOut(Zahlenraten::equalsLeft, Zahlenraten::candidateTop(k), "=");
        for (const DigitPlace& p : game_.places(k))
            drawDigit(c, p.x, Zahlenraten::rowTop(k), p.digit);
    }
    PaintBox1->Canvas().Draw(0, 0, bmp);
}

void TfrmZahlenraten::PaintBox2Paint()
{
    TBitmap bmp(PaintBox2->Width(), PaintBox2->Height());
    TCanvas& c = bmp.Canvas;
    for (int k = 1; k <= Zahlenraten::Rows; ++k) {
        // Row k always shows picture k - 1, whatever the shuffle. Only digits 0 to 9 are drawn, so
        // the candidate flag for 10 never appears.
        c.Draw(Zahlenraten::pictureLeft, Zahlenraten::rowTop(k), pictures_[k - 1]);
        for (int j = 0; j <= 9; ++j)
            if (game_.candidate[k][j])
                c.Draw(Zahlenraten::candidateLeft(j), Zahlenraten::candidateTop(k), digits_[j]);
    }
    PaintBox2->Canvas().Draw(0, 0, bmp);
}

void TfrmZahlenraten::PaintBox2MouseDown(TMouseButton button, TShiftState, int x, int y)
{
    if (button != mbLeft)
        return;
    // rowAt and columnAt can yield values outside 1..10 and 0..9; guess sorts those into Wrong or
    // Nothing.
    switch (game_.guess(Zahlenraten::rowAt(y), Zahlenraten::columnAt(x))) {
    case Zahlenraten::Guess::Right:
        PaintBox1Paint();
        PaintBox2Paint();
        // The win is checked only after a right guess, since only a right guess sets a found flag.
        if (game_.status() == DoorStatus::Won)
            SetModalResult(mrOk);
        break;
    case Zahlenraten::Guess::Wrong:
        ShowMessage("Das ist leider falsch!");
        // start reshuffles, so every picture may now stand for a different digit.
        SpeedButton1Click();
        break;
    case Zahlenraten::Guess::Nothing:
        break;
    }
}

} // namespace doors
