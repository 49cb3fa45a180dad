#include "doors/action/puzzle_form.h"

#include "doors/action/puzzle_draw.h"
#include "ui/clock.h"
#include "ui/keys.h"

using namespace ui;

namespace doors {

using namespace jigsaw;

namespace {
const char* const ShowPicture = "&Bild anzeigen";
const char* const HidePicture = "&Bild verstecken";
constexpr int PreviewWidth = 240;
} // namespace

TfrmPuzzle::TfrmPuzzle(QWidget* owner) : DoorDialog(owner, ClientWidth, ClientHeight, poScreenCenter)
{
    SetColor(WindowColour);
    setFont(FontPx("Arial", 13));

    MM1 = new TMainMenu(this);
    M1 = MM1->AddItem("Ende", VK_ESCAPE, [this] { QuitterClick(); });
    N12 = MM1->AddItem("Zurücksetzen", 0, [this] { N12Click(); });
    N10 = MM1->AddItem("Bild anzeigen", 0, [this] { N10Click(); });
    N10->setEnabled(false);
    const int top = MM1->ClientTop();

    PB1 = new TPaintBox(this);
    PB1->setGeometry(0, top, ClientWidth, ClientHeight);
    PB1->OnPaint = [this] { PB1Paint(); };
    PB1->OnMouseDown = [this](TMouseButton b, TShiftState s, int x, int y) { PB1MouseDown(b, s, x, y); };
    PB1->OnMouseMove = [this](TShiftState s, int x, int y) { PB1MouseMove(s, x, y); };
    PB1->OnMouseUp = [this](TMouseButton b, TShiftState s, int x, int y) { PB1MouseUp(b, s, x, y); };

    Label2 = new TLabel(this, 300, top + 31, QString(), FontPx("Verdana", 15));
    Label2->hide();

    Panel1 = new TPanel(this, Bounds(8, top + 8, PreviewWidth, 180), WindowColour);
    Panel1->SetBorderStyle(bsSingle);
    Image1 = new TImage(Panel1);
    Image1->setGeometry(1, 1, PreviewWidth - 2, 178);
    Image1->Stretch = true;
    Image1->Center = true;
    Panel1->hide();

    Image2 = new TImage(this);
    Image2->move(504, top + 16);
    Image2->AutoSize = true;
    Image2->hide();

    // The scene starts on an empty background of the paint box's size.
    TBitmap empty(ClientWidth, ClientHeight);
    empty.Canvas.Brush.Color = WindowColour;
    empty.Canvas.FillRect(Rect(0, 0, ClientWidth, ClientHeight));
    album_ = std::make_unique<TAlbum>(PB1->Canvas(), empty);
    picture_.SetPixelFormat(pf24bit);
    picture_.SetSize(8, 8);
    area_.SetPixelFormat(pf24bit);
    area_.SetSize(8, 8);
}

TfrmPuzzle::~TfrmPuzzle() = default;

void TfrmPuzzle::FormShow() { start(); }

// ---------------------------------------------------------------------------
// Start, cut and scatter

void TfrmPuzzle::start()
{
    reported_ = false;
    Label2->hide();
    N10->SetCaption(ShowPicture);
    inPlay_ = false;

    album_->Clear();
    pool_ = nullptr;
    TCanvas& bg = album_->Background().Canvas;
    bg.Brush.Style = bsSolid;
    bg.Brush.Color = WindowColour;
    bg.FillRect(Rect(0, 0, PB1->Width(), PB1->Height()));

    if (!pictureLoaded_) {
        Image2->Picture.LoadFromResourceName("PUZ72");
        Image2->PictureChanged();
        picture_.Assign(Image2->Picture);
        picture_.SetPixelFormat(pf24bit);
        pictureLoaded_ = true;
        game_.setLayout(LayoutFor(picture_.Width(), picture_.Height(), PB1->Width(), PB1->Height(), PreviewWidth));
        game_.newEdges();
        area_.SetSize(game_.layout.aw, game_.layout.ah);
        Panel1->resize(PreviewWidth, game_.layout.previewHeight);
        Image1->Picture.Assign(picture_);
        Image1->PictureChanged();
    }

    N10->setEnabled(true);
    album_->ShowBackground(Rect(0, 0, PB1->Width(), PB1->Height()));
    cutAndScatter();
    Panel1->hide();
}

void TfrmPuzzle::cutAndScatter()
{
    const PuzzleLayout& l = game_.layout;
    TCanvas& bg = album_->Background().Canvas;
    bg.Pen.Color = OutlineColour;
    bg.Pen.Width = 1;
    bg.Pen.Style = psSolid;
    bg.Brush.Color = clWhite;
    bg.Rectangle(l.ax - 2, l.ay - 2, l.ax + l.aw + 2, l.ay + l.ah + 2);
    album_->ShowBackground(Rect(0, 0, PB1->Width(), PB1->Height()));

    PrepareArea(picture_, l.aw, l.ah, area_);
    CutPieces(*album_, area_, game_);

    const int n = game_.pieceCount();
    pool_ = &album_->CreatePool(n);
    game_.scatter(SceneRandom());
    for (int k = 1; k <= n; ++k) {
        pool_->PutSprite(k, PieceToonName(k));
        pool_->SetPosition(k, game_.start(k).X, game_.start(k).Y);
        pool_->SetDepth(k, -k);
    }
    depthCounter_ = n;

    pool_->RedrawAll();
    inPlay_ = true;
    N10->setEnabled(true);
    startTime_ = Now();
}

// ---------------------------------------------------------------------------
// Drawing

void TfrmPuzzle::PB1Paint()
{
    album_->ShowBackground(Rect(0, 0, PB1->Width(), PB1->Height()));
    if (inPlay_)
        pool_->RedrawAll();
}

// ---------------------------------------------------------------------------
// The mouse

TPoint TfrmPuzzle::home(int k) const
{
    return {game_.layout.cx + pool_->ToonOffsetX(k), game_.layout.cy + pool_->ToonOffsetY(k)};
}

void TfrmPuzzle::PB1MouseDown(TMouseButton, TShiftState shift, int x, int y)
{
    guard_.take([this, shift, x, y] {
        if (!inPlay_)
            return;
        k_ = pool_->HitTest({x, y}, -4);
        if (k_ < 1) {
            k_ = 0;
            return;
        }
        ++depthCounter_;
        pool_->Raise(k_, depthCounter_);
        if (shift & (ssShift | ssCtrl)) {
            flyHome(k_);
            winCheck();
            return;
        }
        dragging_ = true;
        const TPoint p = pool_->Position(k_);
        gx_ = x - p.X;
        gy_ = y - p.Y;
    });
}

void TfrmPuzzle::PB1MouseMove(TShiftState, int x, int y)
{
    guard_.take([this, x, y] {
        if (!dragging_)
            return;
        const TPoint p = ClampCentre({x - gx_, y - gy_}, pool_->HalfWidth(k_), pool_->HalfHeight(k_), PB1->Width(),
                                     PB1->Height());
        pool_->SetPosition(k_, p.X, p.Y);
        pool_->RedrawSprite(k_);
    });
}

void TfrmPuzzle::PB1MouseUp(TMouseButton, TShiftState, int, int)
{
    guard_.take([this] {
        if (!dragging_)
            return;
        dragging_ = false;
        const TPoint h = home(k_);
        if (Snaps(pool_->Position(k_), h)) {
            pool_->SetPosition(k_, h.X, h.Y);
            pool_->SetDepth(k_, 0);
            pool_->SetUserValue(k_, 1);
            pool_->RedrawSprite(k_);
        } else {
            pool_->Raise(k_, depthCounter_);
            pool_->SetUserValue(k_, 0);
        }
        k_ = 0;
        winCheck();
    });
}

void TfrmPuzzle::flyHome(int k)
{
    const int n = game_.pieceCount();
    pool_->SetDepth(k, n + 2);
    // A sideways start that the braking bends into a short curve.
    const double vx = SceneRandom().Real(-0.3, 0.3);
    const double vy = SceneRandom().Real(-0.5, 0.5);
    pool_->SetVelocity(k, vx, vy);
    const TPoint h = home(k), p = pool_->Position(k);
    const int steps = FlightSteps(FlightDistance(h.X - p.X, h.Y - p.Y));
    pool_->FlyTo(k, h.X, h.Y, steps);
    pool_->SetSteps(k, steps);

    // Four steps at a time, pending events handled after each, until the
    // step counter has come to 1; a door that is closing skips the rest.
    bool arrived = false;
    while (!arrived && ModalResult() == mrNone) {
        for (int i = 0; i < 4; ++i) {
            pool_->RedrawSprite(k);
            if (pool_->StepCounter(k) == 1)
                arrived = true;
            ProcessMessagesFor(FlightStepMs);
        }
    }

    pool_->Stop(k);
    pool_->SetPosition(k, h.X, h.Y);
    pool_->RedrawSprite(k);
    pool_->SetDepth(k, 0);
    pool_->SetUserValue(k, 1);
}

// ---------------------------------------------------------------------------
// The end

int TfrmPuzzle::placedCount() const
{
    if (!inPlay_)
        return 0;
    int placed = 0;
    for (int k = 1; k <= game_.pieceCount(); ++k)
        if (pool_->UserValue(k) == 1)
            ++placed;
    return placed;
}

void TfrmPuzzle::winCheck()
{
    if (game_.status(placedCount()) != DoorStatus::Won)
        return;
    showPreview();
    N10->setEnabled(false);
    // A door already closing (the player chose "Ende" while the last piece
    // flew) keeps its result.
    if (!reported_ && ModalResult() == mrNone) {
        Label2->SetCaption("Gratulation! Das Puzzle ist gelöst in" + SolvedTimeText(Now() - startTime_));
        Label2->show();
        Label2->raise();
        SetModalResult(mrOk);
        reported_ = true;
    }
}

// ---------------------------------------------------------------------------
// The menu

void TfrmPuzzle::QuitterClick() { SetModalResult(mrCancel); }

void TfrmPuzzle::N12Click()
{
    if (!inPlay_)
        return;
    reported_ = false;
    Label2->hide();
    N10->SetCaption(ShowPicture);
    Panel1->hide();
    PB1->Repaint();
    for (int k = 1; k <= game_.pieceCount(); ++k) {
        pool_->AssignToon(k, PieceToonName(k));
        pool_->SetPosition(k, game_.start(k).X, game_.start(k).Y);
        pool_->SetDepth(k, -k);
        pool_->SetUserValue(k, 0);
    }
    pool_->RedrawAll();
    startTime_ = Now();
    N10->setEnabled(true);
}

void TfrmPuzzle::showPreview()
{
    const int h = pictureLoaded_ ? game_.layout.previewHeight : Panel1->height();
    Panel1->resize(PreviewWidth, h);
    Image1->setGeometry(1, 1, PreviewWidth - 2, h - 2);
    Image1->Picture.Assign(picture_);
    Image1->PictureChanged();
    Panel1->show();
    Panel1->raise();
}

void TfrmPuzzle::N10Click()
{
    if (N10->Caption() != QString::fromUtf8(HidePicture)) {
        showPreview();
        N10->SetCaption(HidePicture);
    } else {
        Panel1->hide();
        N10->SetCaption(ShowPicture);
    }
}

} // namespace doors
