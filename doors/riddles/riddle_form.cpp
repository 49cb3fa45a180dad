/*
 * Builds the windows of the typed-answer doors from shared helpers. RiddleDoor reads the riddle's
 * text while it is constructed, and the helpers then place memos, labels, pictures, answer fields
 * and the check button on the window. check collects the fields' texts and turns the riddle's
 * verdict into a modal result or a message. Each door's constructor only lays out its controls and
 * wires its button to check. A section that a door names but its riddle lacks throws from
 * Riddle::section while the window is being built.
 */
#include "doors/riddles/riddle_form.h"

#include "ui/application.h"
#include "ui/pictures.h"

using namespace ui;

namespace doors {

namespace {
// Lines are joined with a newline between them and none at the end: {"a", "b"} gives "a\nb", and
// an empty list gives "".
std::string joined(const std::vector<std::string>& lines)
{
    std::string all;
    for (size_t i = 0; i < lines.size(); ++i)
        all += (i ? "\n" : "") + lines[i];
    return all;
}
} // namespace

// riddle_ is read in the member initializers, before the body runs, so every helper called from a
// door's constructor can already use the riddle's sections.
RiddleDoor::RiddleDoor(TComponent* owner, int clientWidth, int clientHeight, TPosition position, TColor colour,
                       const char* door, const char* textName)
    : DoorDialog(owner, clientWidth, clientHeight, position),
      riddle_(Riddle::Read(LevelText(door, LoadTextLines(textName))))
{
    SetColor(colour);
    setFont(FontPx("Verdana", 13));
}

TMemo* RiddleDoor::TextMemo(const TRect& bounds, const std::string& section, TColor colour, bool border)
{
    auto* m = new TMemo(this, bounds, colour, font(), {});
    m->SetLines(riddle_.section(section));
    m->SetBorder(border);
    return m;
}

TLabel* RiddleDoor::TextLabel(const TRect& bounds, const std::string& section)
{
    // The label is created at its corner and then given the full bounds, so word wrap breaks lines
    // at the bounds' width.
    auto* l = new TLabel(this, bounds.Left, bounds.Top, joined(riddle_.section(section)), font());
    l->SetWordWrap(true);
    l->setGeometry(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    return l;
}

TLabel* RiddleDoor::Caption(int left, int top, const char* caption)
{
    return new TLabel(this, left, top, caption, font());
}

TImage* RiddleDoor::Picture(const TRect& bounds, const char* name, bool stretch, bool transparent)
{
    auto* image = new TImage(this);
    image->setGeometry(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    image->Picture.LoadFromResourceName(name);
    image->Stretch = stretch;
    image->Transparent = transparent;
    // PictureChanged is called last, after the picture has loaded and both flags are set.
    image->PictureChanged();
    return image;
}

TEdit* RiddleDoor::AnswerField(const TRect& bounds)
{
    auto* edit = new TEdit(this, bounds);
    // answers_ keeps the fields in the order they are made, and check pairs that order with the
    // expected lines: the first field made meets the first line.
    answers_.push_back(edit);
    return edit;
}

TButton* RiddleDoor::CheckButton(const TRect& bounds, const char* caption, bool isDefault)
{
    auto* button = new TButton(this, bounds, caption);
    button->SetDefault(isDefault);
    return button;
}

void RiddleDoor::check()
{
    std::vector<std::string> answers;
    // The fields are read when the button is clicked; after a TryAgain verdict they keep what was
    // typed.
    for (const TEdit* e : answers_)
        answers.push_back(e->Text());
    switch (riddle_.check(answers)) {
    case Riddle::Verdict::Solved:
        SetModalResult(mrOk);
        break;
    case Riddle::Verdict::TryAgain:
        // Only TryAgain keeps the window open, and the message shown is the single line of the
        // riddle's [Falsch] section.
        ShowMessage(riddle_.wrongMessage);
        break;
    case Riddle::Verdict::Failed:
        SetModalResult(mrAbort);
        break;
    }
}

// ---------------------------------------------------------------------------

TfrmWichtelTest::TfrmWichtelTest(TComponent* owner)
    : RiddleDoor(owner, 621, 223, poScreenCenter, clWhite, "Test", "wichteltest")
{
    // This door makes four answer fields, so it is solved only when its text expects exactly four
    // lines, matched against the fields from top to bottom.
    Memo1 = TextMemo(Bounds(24, 24, 393, 177), "Text", clWhite, true);
    Label1 = Caption(440, 32, "THREE");
    Label2 = Caption(440, 64, "TWO");
    Label3 = Caption(440, 96, "ONE");
    Label4 = Caption(440, 128, "ELEVEN");
    Edit1 = AnswerField(Bounds(504, 28, 90, 24));
    Edit2 = AnswerField(Bounds(504, 60, 90, 24));
    Edit3 = AnswerField(Bounds(504, 92, 90, 24));
    Edit4 = AnswerField(Bounds(504, 124, 90, 24));
    Button1 = CheckButton(Bounds(472, 169, 121, 25), "Kontrolle");
    Button1->OnClick = [this] { Button1Click(); };
}

TfrmPiFehler::TfrmPiFehler(TComponent* owner)
    : RiddleDoor(owner, 564, 426, poScreenCenter, clPanel, "Ziffern", "pifehler")
{
    Memo1 = TextMemo(Bounds(16, 16, 529, 241), "Ziffern", clPanel);
    // This replaces the window font that TextMemo gave the memo, after its lines have been set.
    Memo1->setFont(FontPx("Times New Roman", 19, fsItalic));
    Memo1->SetScrollBars(ssVertical);
    Label1 = TextLabel(Bounds(16, 276, 529, 96), "Text");
    Label2 = Caption(24, 388, "Stelle");
    Edit1 = AnswerField(Bounds(80, 384, 81, 24));
    Button1 = CheckButton(Bounds(184, 384, 123, 25), "Kontrolle");
    Button1->OnClick = [this] { Button1Click(); };
}

TfrmMuster::TfrmMuster(TComponent* owner) : RiddleDoor(owner, 719, 373, poScreenCenter, clWhite, "Muster", "muster")
{
    Image1 = Picture(Bounds(16, 16, 340, 341), "MUSTER");
    Label1 = TextLabel(Bounds(384, 36, 311, 192), "Text");
    Label2 = Caption(384, 284, "Ergebnis    =  ");
    Edit1 = AnswerField(Bounds(488, 280, 81, 24));
    Button1 = CheckButton(Bounds(384, 328, 137, 25), "Überprüfen");
    Button1->OnClick = [this] { Button1Click(); };
}

TfrmQRCode::TfrmQRCode(TComponent* owner) : RiddleDoor(owner, 599, 192, poScreenCenter, clWhite, "Code", "qrcode")
{
    Image1 = Picture(Bounds(24, 16, 116, 116), "QRCODE");
    Label1 = TextLabel(Bounds(168, 24, 408, 96), "Text");
    Label2 = Caption(168, 148, "Geschenk");
    Edit1 = AnswerField(Bounds(252, 144, 173, 24));
    Button1 = CheckButton(Bounds(448, 144, 129, 25), "Überprüfen");
    Button1->OnClick = [this] { Button1Click(); };
}

TfrmMaerchen::TfrmMaerchen(TComponent* owner)
    : RiddleDoor(owner, 981, 384, poMainFormCenter, clWhite, "Märchen", "maerchen")
{
    Label1 = TextLabel(Bounds(24, 24, 622, 64), "Text");
    Memo1 = TextMemo(Bounds(32, 104, 601, 249), "Märchen", clWhite);
    Image1 = Picture(Bounds(664, 24, 297, 245), "MAERCHEN", true);
    Label2 = Caption(664, 280, "Der Name des Märchens:");
    edLoesung = AnswerField(Bounds(664, 296, 297, 24));
    // This is not the default button, so Enter does not run the check; focus starts in the answer
    // field instead.
    btnCheck = CheckButton(Bounds(832, 328, 129, 25), "Überprüfen", false);
    btnCheck->OnClick = [this] { btnCheckClick(); };
    SetActiveControl(edLoesung);
}

TfrmDoctor::TfrmDoctor(TComponent* owner) : RiddleDoor(owner, 716, 303, poScreenCenter, clWhite, "Doctor", "doctor")
{
    Memo1 = TextMemo(Bounds(24, 16, 505, 89), "Text", clWhite);
    Image1 = Picture(Bounds(88, 104, 373, 102), "ZETTEL", true, true);
    Image2 = Picture(Bounds(568, 32, 106, 143), "DOCTOR", true);
    // This reads the [Hinweis] section, so this riddle's text must have one besides [Text].
    Label1 = TextLabel(Bounds(24, 216, 505, 40), "Hinweis");
    Label2 = Caption(24, 264, "Datum (ohne Punkte eingeben)");
    Edit1 = AnswerField(Bounds(248, 260, 177, 24));
    Button1 = CheckButton(Bounds(552, 258, 137, 25), "Überprüfen");
    Button1->OnClick = [this] { Button1Click(); };
}

} // namespace doors
