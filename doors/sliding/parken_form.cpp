/*
 * Builds the Parkhaus window and ties its paint box to the game. On show, the level text is parsed
 * and the hidden group and level lists choose a case. Loading a case sizes the car park, forgets
 * the cached vehicle pictures and paints the frame and board. Mouse down picks up a vehicle and
 * centres the pointer on it; each counted move drags it cell by cell while drawStep repaints only
 * what changed; mouse up may let a vehicle leave.
 */
#include "doors/sliding/parken_form.h"

#include "ui/pictures.h"

#include <algorithm>

using namespace ui;

namespace doors {

TfrmParken::TfrmParken(TComponent* owner) : DoorDialog(owner, 815, 587, poMainFormCenter)
{
    SetColor(clWhite);
    setFont(FontPx("Verdana", 12));
    Surface = new TPaintBox(this);
    Surface->setGeometry(0, 0, 815, 587);
    Surface->OnPaint = [this] { FormPaint(); };

    Panel2 = TitlePanel(this, Rect(0, 0, 815, 26), "Parkhaus");
    Panel1 = SidePanel(this, Rect(0, 26, 208, 587));
    Button1 = new TButton(Panel1, Bounds(24, 16, 161, 25), "Zurücksetzen", [this] { LB1C(); });
    Memo1 = RulesMemo(Panel1, Bounds(16, 56, 177, 217),
                      {"Am Nordpol herrscht ", "absolutes Parkchaos, kein ", "Platz!", "Daher parken die Wichtel ",
                       "wie sie wollen.", "", "Das rote Auto muss aber ", "zur Ausfahrt. Das geht nur, ",
                       "in dem die anderen Autos ", "umgeparkt werden. ", "Die Autos können mit der ",
                       "Maus längs ihrer ", "Ausrichtung verschoben ", "werden."});

    PB1 = new TPaintBox(this);
    PB1->setGeometry(248, 64, 480, 480);
    PB1->OnPaint = [this] { IPaint(); };
    PB1->OnMouseDown = [this](TMouseButton b, TShiftState s, int x, int y) { PB1MD(b, s, x, y); };
    PB1->OnMouseMove = [this](TShiftState s, int x, int y) { PB1MM(s, x, y); };
    PB1->OnMouseUp = [this](TMouseButton b, TShiftState s, int x, int y) { PB1MU(b, s, x, y); };

    Label2 = new TLabel(this, 0, 0, "Ausfahrt", FontPx("Verdana", 13, fsBold), clRed);
    Label2->AutoSize = false;
    Label2->SetAlignment(taCenter);
    Label2->SetLayout(tlCenter);
    Label2->SetWordWrap(true);
    Label2->SetColor(clWhite);
    Label2->hide();

    levelText_ = LevelText("Parkhaus", LoadLines("parken"));
    // Until FormShow has parsed the cases and chosen a level, FormPaint and IPaint do nothing.
    ready_ = false;
}

TfrmParken::~TfrmParken() = default;

void TfrmParken::FormShow()
{
    game_.parse(levelText_);
    C1.Items = CaseGroups(game_.cases);
    // The third group, Lehrling, and its sixth level.
    C1.ItemIndex = std::min(2, int(C1.Items.size()) - 1);
    C1C();
    // With an empty LB1 this gives min(5, -1) = -1, and LB1C returns without loading.
    LB1.ItemIndex = std::min(5, int(LB1.Items.size()) - 1);
    // Set before LB1C so that its calls to FormPaint and IPaint actually draw.
    ready_ = true;
    LB1C();
}

void TfrmParken::C1C()
{
    LB1.Items.clear();
    LB1.ItemIndex = -1;
    if (C1.ItemIndex >= 0 && C1.ItemIndex < int(C1.Items.size()))
        LB1.Items = GroupEntries(game_.cases, C1.Items[size_t(C1.ItemIndex)]);
}

void TfrmParken::LB1C()
{
    if (LB1.ItemIndex < 0 || LB1.ItemIndex >= int(LB1.Items.size()))
        return;
    // Pictures are cached by vehicle number, and the same number can have another size or colour
    // in the new case.
    for (auto& picture : images_)
        picture.reset();
    // The car park is square: the smaller side of the paint box.
    const int side = std::min(PB1->Width(), PB1->Height());
    PB1->resize(side, side);
    // For the 480-pixel box: cells of 480 div 6 = 80, a gap of 480 div 100 = 4.
    geometry_ = ParkGeometry::ForWidth(side);
    game_.load(EntryCase(LB1.Items[size_t(LB1.ItemIndex)]));
    FormPaint();
    IPaint();
}

void TfrmParken::FormPaint()
{
    if (!ready_)
        return;
    const TRect box = Bounds(PB1->x(), PB1->y(), PB1->Width(), PB1->Height());
    TBitmap bmp(Surface->Width(), Surface->Height());
    TCanvas& cv = bmp.Canvas;
    cv.Pen.Color = clBlack;
    cv.Pen.Width = 1;
    const ParkFrame frame = FrameAround(geometry_, box);
    // Each rectangle is traced back to its starting corner, so all four sides are closed.
    for (const TRect& r : {frame.outer, frame.inner}) {
        cv.MoveTo(r.Left, r.Top);
        cv.LineTo(r.Right, r.Top);
        cv.LineTo(r.Right, r.Bottom);
        cv.LineTo(r.Left, r.Bottom);
        cv.LineTo(r.Left, r.Top);
    }
    Surface->Canvas().Draw(0, 0, bmp);

    const TRect sign = ExitSign(game_.current, geometry_, box);
    Label2->setGeometry(sign.Left, sign.Top, sign.Width(), sign.Height());
    Label2->show();
    Label2->raise();
}

const TBitmap& TfrmParken::image(const Tvehicle& v)
{
    std::unique_ptr<TBitmap>& picture = images_[size_t(v.number)];
    if (!picture) {
        picture = std::make_unique<TBitmap>();
        const TRect r = geometry_.rect(v);
        makeimage(v, r.Width(), r.Height(), *picture);
    }
    return *picture;
}

void TfrmParken::makeimage(const Tvehicle& v, int w, int h, TBitmap& picture)
{
    picture.SetSize(w, h);
    TCanvas& cv = picture.Canvas;
    cv.Brush.Style = bsSolid;
    cv.Brush.Color = clPanel;
    // Corners outside the rounded shape keep the colour of empty cells.
    cv.FillRect(Rect(0, 0, w, h));
    cv.Brush.Color = v.colour;
    cv.Pen = TPen();
    // The corner ellipse is half the shorter side: a horizontal two-cell car of 2*80-4 = 156 by
    // 80-4 = 76 pixels gets 38 x 38.
    const int d = std::min(w, h) / 2;
    cv.RoundRect(0, 0, w - 1, h - 1, d, d);
    cv.FloodFill(w / 2, 1, cv.Pen.Color, fsBorder);
}

void TfrmParken::IPaint()
{
    const TCase& c = game_.current;
    // After a win the board is not repainted; the move that won closes the dialog.
    if (!ready_ || c.solved)
        return;
    TBitmap bmp(PB1->Width(), PB1->Height());
    TCanvas& cv = bmp.Canvas;
    cv.Brush.Style = bsSolid;
    cv.Brush.Color = clPanel;
    // Only empty cells are filled here; occupied cells are covered by their vehicle's picture
    // below.
    for (int col = 1; col <= TCase::Size; ++col)
        for (int row = 1; row <= TCase::Size; ++row)
            if (c.board[col][row] == 0)
                cv.FillRect(geometry_.cellArea(col, row));
    for (int n = 1; n <= c.count; ++n) {
        const Tvehicle& v = c.vehicle(n);
        if (v.active)
            cv.StretchDraw(geometry_.rect(v), image(v));
    }
    PB1->Canvas().Draw(0, 0, bmp);
    Label2->raise();
}

void TfrmParken::drawStep(const Tvehicle& v, int direction)
{
    const ParkGeometry& g = geometry_;
    TCanvas& cv = PB1->Canvas();
    const TRect r = g.rect(v);
    cv.Draw(r.Left, r.Top, image(v));
    cv.Brush.Style = bsSolid;
    // The cell it left, and the gap between that cell and the vehicle.
    auto clear = [&](const TRect& cellArea, const TRect& gapArea) {
        cv.Brush.Color = clPanel;
        cv.FillRect(cellArea);
        cv.Brush.Color = clWhite;
        cv.FillRect(gapArea);
    };
    switch (direction) {
    case pdLeft:
        // Moving left frees the cell just past the new right end, column col + size, which exists
        // only up to 6; a two-cell car now at column 3 frees column 5.
        if (v.col + v.size < 7)
            clear(Rect(r.Right + g.gap, r.Top, r.Right + g.cell, r.Bottom),
                  Rect(r.Right, r.Top, r.Right + g.gap, r.Bottom));
        break;
    case pdRight:
        // Moving right frees the cell before the new left end, column col - 1.
        if (v.col > 1)
            clear(Rect(r.Left - g.cell, r.Top, r.Left - g.gap, r.Bottom),
                  Rect(r.Left - g.gap, r.Top, r.Left, r.Bottom));
        break;
    case pdUp:
        if (v.row + v.size < 7)
            clear(Rect(r.Left, r.Bottom + g.gap, r.Right, r.Bottom + g.cell),
                  Rect(r.Left, r.Bottom, r.Right, r.Bottom + g.gap));
        break;
    default:
        // Here the direction is down, which frees row row - 1 above the new top end.
        if (v.row >= 2)
            clear(Rect(r.Left, r.Top - g.cell, r.Right, r.Top - g.gap),
                  Rect(r.Left, r.Top - g.gap, r.Right, r.Top));
        break;
    }
}

// Only the left button picks up a vehicle; the pointer is then taken to its
// centre.
void TfrmParken::PB1MD(TMouseButton button, TShiftState, int x, int y)
{
    if (button != mbLeft || !game_.pickUp(geometry_.vehicleAt(game_.current, x, y)))
        return;
    pointer_.grab(geometry_.centre(game_.current.vehicle(game_.selected)));
    // The real pointer is moved to the vehicle's centre; grabbedAt reads back where it actually
    // is, so the drag measures from there if the move was refused.
    PB1->SetCursorPos(pointer_.last.X, pointer_.last.Y);
    pointer_.grabbedAt(PB1->CursorPos());
}

void TfrmParken::PB1MM(TShiftState, int x, int y)
{
    int col = 0, row = 0;
    // Ignored unless a vehicle is being dragged and the pointer has gone at least 6 pixels along
    // one axis since the last counted move.
    if (!game_.dragging || !pointer_.moveTo(geometry_, game_.current.vehicle(game_.selected), x, y, col, row))
        return;
    // One pointer move can bring several steps; drawStep repaints after each of them.
    game_.dragTo(col, row, [this](const Tvehicle& v, int direction) { drawStep(v, direction); });
    // The dialog closes as soon as the target reaches its exit, without waiting for the button to
    // be released.
    if (game_.status() == DoorStatus::Won)
        SetModalResult(mrOk);
}

void TfrmParken::PB1MU(TMouseButton button, TShiftState, int, int)
{
    // A vehicle that left the car park is now inactive, so the whole board is repainted to remove
    // it and show its cells empty.
    if (button == mbLeft && game_.release())
        IPaint();
}

} // namespace doors
