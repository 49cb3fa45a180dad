/*
 * Builds the Quadrate window: four red panels placed by QuadrateFrameBars, 24 tile images at their
 * start corners, and the per-tile mouse handlers that drive the Quadrate rules. FormShow, which
 * also serves the reset button, restarts the rules with the bars' colours and copies each tile's
 * block afresh from the hidden sheet image. A tile's edge colours are sampled from its own picture
 * whenever it is dropped, and again when it is turned while placed. count writes the mismatch
 * total and closes with mrOk once the puzzle is solved.
 */
#include "doors/logic/quadrate_form.h"

using namespace ui;

namespace doors {

TfrmQuadrate::TfrmQuadrate(TComponent* owner) : DoorDialog(owner, ClientWidth, ClientHeight, poMainFormCenter)
{
    SetColor(clWhite);
    setFont(FontPx("Verdana", 12));
    Panel5 = new TPanel(this, Rect(0, 0, ClientWidth, ClientHeight), clWhite);
    Panel6 = TitlePanel(Panel5, Rect(0, 0, ClientWidth, 26), "Quadratepuzzle");

    // The red frame around the target square.
    const QuadrateFrame frame = QuadrateFrameBars();
    // Panel3 is the top bar, Panel1 the left, Panel2 the right and Panel4 the bottom. FormShow
    // passes their colours to start in the order left, right, top, bottom.
    Panel3 = new TPanel(Panel5, frame.top, clRed);
    Panel1 = new TPanel(Panel5, frame.left, clRed);
    Panel2 = new TPanel(Panel5, frame.right, clRed);
    Panel4 = new TPanel(Panel5, frame.bottom, clRed);
    Label1 = new TLabel(Panel5, 792, 480, "0 Fehler", font());

    Panel7 = SidePanel(Panel5, Rect(0, ClientHeight - 100, ClientWidth, ClientHeight));
    Label2 = new TLabel(Panel7, 32, 16,
                        "Talvo wünscht sich ein Puzzle mit vielen bunten Steinen. Leider sind diese "
                                       "durcheinandergekommen. Nun soll geprüft werden, ob die \n"
                                       "16 Quadrate bei den 24 vorhanden sind. Die kleinen Quadrate sind deshalb mit "
                                       "der Maus in das Zielquadrat so zu verschieben, dass stets\n"
                                       "nur gleiche Farben aneinandertreffen. Die äußeren Felder müssen die Farbe des "
                                       "Rahmens besitzen.\n"
                                       "Ein Klick mit der rechten Maustaste dreht ein Quadrat um 90°.",
                        font());
    Button1 = new TButton(Panel7, Bounds(776, 50, 113, 25), "Zurücksetzen", [this] { FormShow(); });
    // I25 is never shown; its picture only serves as the source of the tile blocks.
    I25 = new TImage(Panel7);
    I25->hide();

    for (int k = 1; k <= Quadrate::Tiles; ++k) {
        TImage* t = new TImage(Panel5);
        const TPoint p = Quadrate::StartCorner(k);
        t->setGeometry(p.X, p.Y, Quadrate::TileSize, Quadrate::TileSize);
        t->SetCursor(crHandPoint);
        // Each handler captures its own image, and tileOf maps that image back to a tile number.
        t->OnMouseDown = [this, t](TMouseButton b, TShiftState s, int x, int y) { I1D(t, b, s, x, y); };
        t->OnMouseMove = [this, t](TShiftState s, int x, int y) { I1M(t, s, x, y); };
        t->OnMouseUp = [this, t](TMouseButton b, TShiftState s, int x, int y) { I1U(t, b, s, x, y); };
        // I[0] stays null, so indices match the tile numbers 1..24.
        I[size_t(k)] = t;
    }
    // The tiles are played on with the mouse alone; the keys rest on the
    // board that holds them.
    SetActiveControl(Panel5);
}

void TfrmQuadrate::FormShow()
{
    // The frame's edges take the colours of its bars.
    game_.start(Panel1->Color(), Panel2->Color(), Panel3->Color(), Panel4->Color());
    I25->Picture.LoadFromResourceName("MAC");
    for (int k = 1; k <= Quadrate::Tiles; ++k) {
        TImage* t = I[size_t(k)];
        const TPoint at = Quadrate::StartCorner(k), from = Quadrate::SheetCorner(k);
        t->setGeometry(at.X, at.Y, Quadrate::TileSize, Quadrate::TileSize);
        // A fresh copy of the sheet's block also undoes every turn.
        t->Picture.SetSize(Quadrate::TileSize, Quadrate::TileSize);
        t->Canvas().CopyRect(Bounds(0, 0, Quadrate::TileSize, Quadrate::TileSize), I25->Picture.Canvas,
                             Bounds(from.X, from.Y, Quadrate::TileSize, Quadrate::TileSize));
        t->PictureChanged();
    }
}

int TfrmQuadrate::tileOf(const TImage* image) const
{
    // The search is linear and returns 0 for an image that is not one of the tiles.
    for (int k = 1; k <= Quadrate::Tiles; ++k)
        if (I[size_t(k)] == image)
            return k;
    return 0;
}

TileEdges TfrmQuadrate::edgesOf(int tile) const
{
    // The current picture is sampled, so the colours always reflect the turns made so far. The
    // sample order matches TileEdges: left, right, top, bottom.
    const TCanvas& c = I[size_t(tile)]->Picture.Canvas;
    auto at = [&c](TPoint p) { return c.Pixel(p.X, p.Y); };
    return {at(Quadrate::SampleLeft), at(Quadrate::SampleRight), at(Quadrate::SampleTop), at(Quadrate::SampleBottom)};
}

void TfrmQuadrate::turn(int tile)
{
    constexpr int n = Quadrate::TileSize;
    TImage* t = I[size_t(tile)];
    // The old pixels are copied out first because the loop writes into the same canvas it reads
    // from. The rule sends the old bottom sample (37, 70) to the new left sample (5, 37) and the
    // old left side to the top, which is a clockwise quarter turn.
    TBitmap old(n, n);
    old.Canvas.Draw(0, 0, t->Picture);
    // The new pixel at (x, y) is the old one at (y, 75 - x).
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            t->Picture.Canvas.SetPixel(x, y, old.Canvas.Pixel(y, n - 1 - x));
    t->PictureChanged();
}

void TfrmQuadrate::count()
{
    Label1->SetCaption(std::to_string(game_.mismatches()) + " Fehler");
    if (game_.status() == DoorStatus::Won)
        SetModalResult(mrOk);
}

// ---------------------------------------------------------------------------
// The mouse.

void TfrmQuadrate::I1D(TImage* Sender, TMouseButton button, TShiftState, int x, int y)
{
    const int k = tileOf(Sender);
    if (button == mbLeft) {
        // The image's current corner and the press point inside it feed follow and drop.
        // BringToFront keeps the dragged tile above the others.
        game_.pick(k, Sender->x(), Sender->y(), x, y);
        Sender->BringToFront();
    } else if (button == mbRight) {
        // The picture turns even when the tile is off the board; stored edges are refreshed only
        // for a placed tile, because drop reads a fresh set anyway.
        turn(k);
        int c, r;
        if (game_.placeOf(k, c, r)) {
            game_.turned(k, edgesOf(k));
            count();
        }
        // The selection is cleared so that a move after a right or middle press does not drag
        // anything.
        game_.selected = 0;
    } else {
        game_.selected = 0;
    }
}

void TfrmQuadrate::I1M(TImage*, TShiftState, int x, int y)
{
    if (game_.selected == 0)
        return;
    // follow moves the selected tile, not the image under the pointer.
    const TPoint p = game_.follow(x, y);
    I[size_t(game_.selected)]->move(p.X, p.Y);
}

void TfrmQuadrate::I1U(TImage*, TMouseButton, TShiftState, int x, int y)
{
    if (game_.selected == 0)
        return;
    TImage* t = I[size_t(game_.selected)];
    // The edges are read before the drop, but the rules store them only if the tile lands on a
    // free place.
    const QuadrateDrop d = game_.drop(x, y, edgesOf(game_.selected));
    t->move(d.left, d.top);
    // The count runs after every drop, including drops off the board, because pick already took
    // the tile off.
    count();
}

} // namespace doors
