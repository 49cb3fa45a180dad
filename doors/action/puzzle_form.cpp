/*
 * Runs the jigsaw door as a dialog. The constructor builds the menu, the paint box, the preview
 * panel, the label and an album whose bitmaps are the client size. FormShow calls start, which
 * loads and lays out the picture once; cutAndScatter then outlines the board, cuts the prepared
 * area into pieces, scatters them through SceneRandom and creates the pool view that draws them.
 * Mouse events go through guard_ to game_ for picking, dragging and dropping, and each moved piece
 * is redrawn through view_. Every drop and every Shift/Ctrl flight ends in winCheck, which sets
 * the modal result once the game reports Won.
 */
#include "doors/action/puzzle_form.h"

#include "doors/action/puzzle_draw.h"
#include "ui/clock.h"
#include "ui/keys.h"

using namespace ui;

namespace doors {

using namespace jigsaw;

namespace {
// The captions also hold state: N10Click compares the current caption with HidePicture to tell
// whether the panel is up, so these strings must match what SetCaption is given exactly.
const char* const ShowPicture = "&Bild anzeigen";
const char* const HidePicture = "&Bild verstecken";
constexpr int PreviewWidth = 240;
} // namespace

TfrmPuzzle::TfrmPuzzle(TComponent* owner) : DoorDialog(owner, ClientWidth, ClientHeight, poScreenCenter)
{
    SetColor(WindowColour);
    setFont(FontPx("Arial", 13));

    MM1 = new TMainMenu(this);
    M1 = MM1->AddItem("Ende", VK_ESCAPE, [this] { QuitterClick(); });
    N12 = MM1->AddItem("Zurücksetzen", 0, [this] { N12Click(); });
    N10 = MM1->AddItem("Bild anzeigen", 0, [this] { N10Click(); });
    // The picture command stays disabled until start has a picture and pieces; start and
    // cutAndScatter enable it.
    N10->setEnabled(false);
    const int top = MM1->ClientTop();

    PB1 = new TPaintBox(this);
    PB1->setGeometry(0, top, ClientWidth, ClientHeight);
    PB1->OnPaint = [this] { PB1Paint(); };
    PB1->OnMouseDown = [this](TMouseButton b, TShiftState s, int x, int y) { PB1MouseDown(b, s, x, y); };
    PB1->OnMouseMove = [this](TShiftState s, int x, int y) { PB1MouseMove(s, x, y); };
    PB1->OnMouseUp = [this](TMouseButton b, TShiftState s, int x, int y) { PB1MouseUp(b, s, x, y); };

    Label2 = new TLabel(this, 300, top + 31, "", FontPx("Verdana", 15));
    Label2->hide();

    // Its height of 180 lasts only until start resizes the panel to the layout's previewHeight.
    Panel1 = new TPanel(this, Bounds(8, top + 8, PreviewWidth, 180), WindowColour);
    Panel1->SetBorderStyle(bsSingle);
    Image1 = new TImage(Panel1);
    Image1->setGeometry(1, 1, PreviewWidth - 2, 178);
    Image1->Stretch = true;
    Image1->Center = true;
    Panel1->hide();

    // Image2 is only used to decode the resource; it stays hidden and its picture is copied into
    // picture_.
    Image2 = new TImage(this);
    Image2->move(504, top + 16);
    Image2->AutoSize = true;
    Image2->hide();

    // The scene is a picture of pixels (the pieces are cut from the picture
    // pixel by pixel and moved as pixels), shown enlarged on finer screens.
    PB1->ShowPixels();
    // It starts on an empty background of the paint box's size.
    TBitmap empty(ClientWidth, ClientHeight, pf24bit);
    empty.Canvas.Brush.Color = WindowColour;
    empty.Canvas.FillRect(Rect(0, 0, ClientWidth, ClientHeight));
    // The album exists before any picture, with the empty bitmap as background and work picture;
    // picture_ and area_ keep a small placeholder size until start and PrepareArea size them.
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
    // Cleared so that a later win is announced again.
    reported_ = false;
    Label2->hide();
    N10->SetCaption(ShowPicture);

    album_->Clear();
    // Clear destroys every pool view, so view_ is reset at once; PB1Paint tests it before
    // redrawing.
    view_ = nullptr;
    game_.clearPieces();
    TCanvas& bg = album_->Background().Canvas;
    bg.Brush.Style = bsSolid;
    bg.Brush.Color = WindowColour;
    bg.FillRect(Rect(0, 0, PB1->Width(), PB1->Height()));

    // The resource is decoded and the layout computed only on the first start; later starts reuse
    // picture_, game_.layout and the edges from newEdges, and only cut and scatter again.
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
    // Hidden after the scatter, to match the caption that was reset to ShowPicture.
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
    // A white rectangle with a 2-pixel margin marks the area on the background, e.g. ax=100,
    // ay=50, aw=400, ah=300 gives (98,48)-(502,352), so the pieces' home shows under them.
    bg.Rectangle(l.ax - 2, l.ay - 2, l.ax + l.aw + 2, l.ay + l.ah + 2);
    album_->ShowBackground(Rect(0, 0, PB1->Width(), PB1->Height()));

    // The area is made from picture_ at aw x ah before CutPieces, which takes the album, the area
    // and the game.
    PrepareArea(picture_, l.aw, l.ah, area_);
    CutPieces(*album_, area_, game_);

    game_.scatter(SceneRandom());
    // The pool view is created only after the scatter, over game_.pieces; pieces are numbered from
    // 1, so the loop gives toons to 1..pieceCount only.
    view_ = &album_->CreatePool(game_.pieces);
    for (int k = 1; k <= game_.pieceCount(); ++k)
        view_->AssignToon(k, PieceToonName(k));

    view_->RedrawAll();
    N10->setEnabled(true);
    // Timing starts after the pieces are drawn.
    game_.startTime = Now();
}

// ---------------------------------------------------------------------------
// Drawing

void TfrmPuzzle::PB1Paint()
{
    album_->ShowBackground(Rect(0, 0, PB1->Width(), PB1->Height()));
    if (view_)
        view_->RedrawAll();
}

// ---------------------------------------------------------------------------
// The mouse

void TfrmPuzzle::PB1MouseDown(TMouseButton, TShiftState shift, int x, int y)
{
    guard_.take([this, shift, x, y] {
        // pick returns 0 where no piece lies, which ends the press.
        const int k = game_.pick({x, y});
        if (k == 0)
            return;
        // With Shift or Ctrl the piece flies home and the win is checked instead of the piece
        // being grabbed.
        if (shift & (ssShift | ssCtrl)) {
            flyHome(k);
            winCheck();
            return;
        }
        game_.grab({x, y});
    });
}

void TfrmPuzzle::PB1MouseMove(TShiftState, int x, int y)
{
    guard_.take([this, x, y] {
        // Only a move that dragTo reports redraws the held piece.
        if (game_.dragTo({x, y}))
            view_->RedrawSprite(game_.held());
    });
}

void TfrmPuzzle::PB1MouseUp(TMouseButton, TShiftState, int, int)
{
    guard_.take([this] {
        if (!game_.dragging())
            return;
        const Jigsaw::Drop drop = game_.drop();
        // A snapped piece is redrawn at once so it shows on its place; every drop is followed by a
        // win check.
        if (drop.snapped)
            view_->RedrawSprite(drop.piece);
        winCheck();
    });
}

void TfrmPuzzle::flyHome(int k)
{
    // One step of the flight every FlightStepMs, pending events handled
    // after each; a door that is closing skips the rest.
    game_.flyHome(k, SceneRandom(),
                  {[this](int piece) { view_->RedrawSprite(piece); }, [] { ProcessMessagesFor(FlightStepMs); },
                   [this] { return ModalResult() == mrNone; }});
}

// ---------------------------------------------------------------------------
// The end

void TfrmPuzzle::winCheck()
{
    // The preview is shown on each call after the win, but the announcement and the result happen
    // once.
    if (game_.status() != DoorStatus::Won)
        return;
    showPreview();
    N10->setEnabled(false);
    // A door already closing (the player chose "Ende" while the last piece
    // flew) keeps its result.
    if (!reported_ && ModalResult() == mrNone) {
        Label2->SetCaption("Gratulation! Das Puzzle ist gelöst in" + SolvedTimeText(Now() - game_.startTime));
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
    // Without pieces in play there is nothing to put back.
    if (!game_.inPlay())
        return;
    reported_ = false;
    Label2->hide();
    N10->SetCaption(ShowPicture);
    Panel1->hide();
    PB1->Repaint();
    // Each piece gets its own toon again before game_.reset moves the pieces; a single RedrawAll
    // then draws them.
    for (int k = 1; k <= game_.pieceCount(); ++k)
        view_->AssignToon(k, PieceToonName(k));
    game_.reset();
    view_->RedrawAll();
    game_.startTime = Now();
    N10->setEnabled(true);
}

void TfrmPuzzle::showPreview()
{
    // Before a picture is loaded there is no layout, so the panel keeps its current height.
    const int h = pictureLoaded_ ? game_.layout.previewHeight : Panel1->height();
    Panel1->resize(PreviewWidth, h);
    // The image sits 1 pixel inside the panel's single border on every side.
    Image1->setGeometry(1, 1, PreviewWidth - 2, h - 2);
    Image1->Picture.Assign(picture_);
    Image1->PictureChanged();
    Panel1->show();
    Panel1->raise();
}

void TfrmPuzzle::N10Click()
{
    // Any caption other than HidePicture counts as hidden.
    if (N10->Caption() != HidePicture) {
        showPreview();
        N10->SetCaption(HidePicture);
    } else {
        Panel1->hide();
        N10->SetCaption(ShowPicture);
    }
}

} // namespace doors
