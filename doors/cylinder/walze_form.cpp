#include "doors/cylinder/walze_form.h"

#include "doors/cylinder/walze_draw.h"
#include "ui/clock.h"

#include <numbers>

using namespace ui;

namespace doors {

TfrmRubik3::TfrmRubik3(TComponent* owner) : DoorDialog(owner, 857, 632, poMainFormCenter)
{
    SetColor(clWhite);
    setFont(FontPx("Verdana", 12));

    Panel1 = TitlePanel(this, Rect(0, 0, 857, 26), "Walzenwürfel");
    Panel3 = SidePanel(Panel1, Bounds(857 - 57, 0, 57, 26));

    pb1 = new TPaintBox(this);
    pb1->setGeometry(0, 26, 576, 606);
    pb1->OnPaint = [this] { pb1Paint(); };

    Panel2 = new TPanel(this, Bounds(576, 26, 281, 606), clWhite);
    Panel2->SetBevel(bvLowered);
    Memo1 = new TMemo(Panel2, Bounds(16, 16, 281, 73), clWhite, font(),
                      {"Ziel des Spiels ist es, durch Drehen der ", "einzelnen Ebenen alle Seiten der Walze ",
                       "wieder einheitlich zu färben. ", "Der Walzenwürfel muss am Ende wie ", "folgt aussehen:"});
    Image1 = new TImage(Panel2);
    Image1->setGeometry(64, 100, 164, 201);
    Image1->Picture.LoadFromResourceName("WALZE");
    Image1->Transparent = true;
    Image1->PictureChanged();

    const auto heading = FontPx("Verdana", 12, fsBold);
    Button1 = new TButton(Panel2, Bounds(72, 312, 129, 25), "Zurücksetzen", [this] { D1Click(); });
    Label1 = new TLabel(Panel2, 16, 352, "Walze drehen", heading, clNavy);
    D3 = new TButton(Panel2, Bounds(72, 376, 129, 25), "waagerecht", [this] { D3Click(); });
    D4 = new TButton(Panel2, Bounds(72, 408, 129, 25), "senkrecht", [this] { D4Click(); });
    Label2 = new TLabel(Panel2, 16, 440, "Ebenen drehen", heading, clNavy);

    auto slabButton = [this](int left, int top, const char* caption, void (TfrmRubik3::*handler)(TButton*)) {
        auto* b = new TButton(Panel2, Bounds(left, top, 49, 25), caption);
        b->OnClick = [this, b, handler] { (this->*handler)(b); };
        return b;
    };
    D11 = slabButton(56, 464, "vorn", &TfrmRubik3::D5Click);
    D12 = slabButton(112, 464, "mitte", &TfrmRubik3::D5Click);
    D13 = slabButton(168, 464, "hinten", &TfrmRubik3::D5Click);
    D21 = slabButton(56, 504, "links", &TfrmRubik3::D6Click);
    D22 = slabButton(112, 504, "mitte", &TfrmRubik3::D6Click);
    D23 = slabButton(168, 504, "rechts", &TfrmRubik3::D6Click);
    D31 = slabButton(56, 544, "unten", &TfrmRubik3::D7Click);
    D32 = slabButton(112, 544, "mitte", &TfrmRubik3::D7Click);
    D33 = slabButton(168, 544, "oben", &TfrmRubik3::D7Click);

    // The activation enables them.
    for (TButton* b : buttons())
        b->setEnabled(false);
}

std::array<TButton*, 12> TfrmRubik3::buttons() const
{
    return {Button1, D3, D4, D11, D12, D13, D21, D22, D23, D31, D32, D33};
}

// ---------------------------------------------------------------------------
// Activation

void TfrmRubik3::FormActivate() { requestActivation(false); }

void TfrmRubik3::requestActivation(bool thenPaint)
{
    guard_.take(model_.scrambling ? InputGuard::Drop : InputGuard::QueueOnce,
                [this, thenPaint] {
                    activation();
                    if (thenPaint)
                        pb1Paint();
                },
                &activationRequests_);
}

void TfrmRubik3::activation()
{
    for (TButton* b : buttons())
        b->setEnabled(false);
    sortMode_ = SortAll;
    model_.build();
    model_.showResting();

    // The scramble's turns are work of the activation: every one is made.
    model_.scrambling = true;
    for (const Turn& t : ScrambleTurns())
        turnLayers(t);
    model_.scrambling = false;

    for (TButton* b : buttons())
        b->setEnabled(true);
}

void TfrmRubik3::D1Click() { requestActivation(true); }

// ---------------------------------------------------------------------------
// Turns

void TfrmRubik3::D3Click() { drehen(Waagerecht); }

void TfrmRubik3::D4Click() { drehen(Senkrecht); }

namespace {
// The layer of a slab button by its place in its row; any other control
// turns layer 1.
int layerOf(const TButton* sender, const TButton* first, const TButton* second, const TButton* third)
{
    if (sender == first)
        return 1;
    if (sender == second)
        return 2;
    if (sender == third)
        return 3;
    return 1;
}
} // namespace

void TfrmRubik3::D5Click(TButton* Sender) { drehen({Axis::FrontBack, layerOf(Sender, D11, D12, D13)}); }

void TfrmRubik3::D6Click(TButton* Sender) { drehen({Axis::LeftRight, layerOf(Sender, D21, D22, D23)}); }

void TfrmRubik3::D7Click(TButton* Sender) { drehen({Axis::BottomTop, layerOf(Sender, D31, D32, D33)}); }

void TfrmRubik3::drehen(Turn turn)
{
    guard_.take([this, turn] {
        turnLayers(turn);
        probeTest();
    });
}

void TfrmRubik3::turnLayers(Turn turn)
{
    // The left/right and bottom/top slabs are drawn layer by layer, so the
    // turning layer never cuts through the pieces of its neighbour.
    if (turn.whole() || turn.axis == Axis::FrontBack)
        sortMode_ = SortAll;
    else
        sortMode_ = turn.axis == Axis::LeftRight ? SortLeftRightLayers : SortBottomTopLayers;

    // The frames, at 0, 0.04, ... 1.56 (or their negatives), one every
    // FrameTime ms from the start of the turn, pending events handled while
    // each is shown. A door that is closing skips the frames still to come.
    const double quarter = std::numbers::pi / 2;
    const bool up = QuarterAngle(turn.axis) > 0;
    const uint32_t start = GetTickCount();
    int frames = 0;
    for (double t = 0; up ? t <= quarter : t >= -quarter; t += up ? 0.04 : -0.04) {
        if (closing())
            break;
        model_.turnBy(turn, t);
        model_.showWorking();
        pb1Paint();
        ++frames;
        ProcessMessagesFor(int(start + uint32_t(frames * FrameTime) - GetTickCount()));
    }

    // The exact quarter turn, layer after layer for the whole puzzle.
    for (int layer = turn.whole() ? 1 : turn.layer; layer <= (turn.whole() ? 3 : turn.layer); ++layer) {
        model_.rotateQuarter(turn.axis, layer);
        model_.showResting();
        pb1Paint();
        model_.moveLayer(turn.axis, layer);
    }
}

// ---------------------------------------------------------------------------
// Drawing and the solved test

void TfrmRubik3::pb1Paint()
{
    TBitmap bmp(pb1->Width(), pb1->Height());
    DrawWalze(bmp.Canvas, model_.display, sortMode_);
    pb1->Canvas().Draw(0, 0, bmp);
}

void TfrmRubik3::auswerten()
{
    if (!busy())
        probeTest();
}

void TfrmRubik3::probeTest()
{
    // A door already closing keeps the result it closes with.
    if (closing())
        return;
    const TCanvas& screen = pb1->Canvas();
    if (model_.status([&screen](int x, int y) { return screen.Pixel(x, y); }) == DoorStatus::Won)
        SetModalResult(mrOk);
}

} // namespace doors
