/*
 * Wraps Qt widgets as the doors' controls: a mouse-aware graphic base, a paint box that shows a
 * picture drawn off screen, an image view, and panels, labels, memos, edit boxes and buttons set
 * up from rectangles and colours. Qt mouse events are turned into the doors' buttons and shift
 * states before they reach the handlers. Each drawing on a paint box marks it dirty and lists it
 * globally. FlushPaintBoxes repaints the listed boxes at once, and their paint event takes them
 * off the list. A paint the door did not cause asks the door to paint, through a zero timer.
 */
#include "ui/controls.h"

#include "ui/application.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <vector>

namespace ui {

QColor ToQColor(TColor c)
{
    // System colours become plain RGB first, so the three components read real values.
    c = ColorToRGB(c);
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

QPalette PaletteWithBackground(const QPalette& base, TColor c)
{
    QPalette p = base;
    // Both roles are set, so label backgrounds and text entry backgrounds take the colour.
    p.setColor(QPalette::Window, ToQColor(c));
    p.setColor(QPalette::Base, ToQColor(c));
    return p;
}

// ---------------------------------------------------------------------------

namespace {
// The doors know the left, right and middle buttons; a mouse's other
// buttons (back, forward and the like) do nothing in them.
bool known(Qt::MouseButton b) { return b == Qt::LeftButton || b == Qt::RightButton || b == Qt::MiddleButton; }

TMouseButton buttonOf(Qt::MouseButton b)
{
    // Any other button maps to left; the event handlers filter with known first.
    if (b == Qt::RightButton)
        return mbRight;
    if (b == Qt::MiddleButton)
        return mbMiddle;
    return mbLeft;
}

TShiftState shiftOf(const QMouseEvent* e)
{
    TShiftState s = 0;
    const auto m = e->modifiers();
    if (m & Qt::ShiftModifier)
        s |= ssShift;
    if (m & Qt::AltModifier)
        s |= ssAlt;
    if (m & Qt::ControlModifier)
        s |= ssCtrl;
    // e->button() is added because on a release Qt leaves the released button out of buttons(), so
    // the state then still names the button that caused the event.
    const auto b = e->buttons() | e->button();
    if (b & Qt::LeftButton)
        s |= ssLeft;
    if (b & Qt::RightButton)
        s |= ssRight;
    if (b & Qt::MiddleButton)
        s |= ssMiddle;
    return s;
}
} // namespace

namespace {
ScreenPointer* g_pointer = nullptr;
}

// Each ScreenPointer saves the one before it and restores it when destroyed, so they nest when
// destroyed in reverse order.
ScreenPointer::ScreenPointer() : previous_(g_pointer) { g_pointer = this; }
ScreenPointer::~ScreenPointer() { g_pointer = previous_; }

// Tracking lets OnMouseMove fire with no button held.
TGraphicControl::TGraphicControl(QWidget* parent) : QWidget(parent) { setMouseTracking(true); }

void TGraphicControl::SetCursor(TCursor cursor)
{
    // Only crHandPoint has its own cursor; every other TCursor shows the arrow.
    setCursor(cursor == crHandPoint ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TGraphicControl::SetCursorPos(int x, int y)
{
    const QPoint global = mapToGlobal(QPoint(x, y));
    // An installed ScreenPointer takes the move; otherwise the real cursor moves, except under
    // native Wayland, where nothing is done.
    if (g_pointer)
        g_pointer->SetPos(global);
    else if (!NativeWayland())
        QCursor::setPos(screen(), global);
}

TPoint TGraphicControl::CursorPos() const
{
    // Read from the ScreenPointer when one is installed, so the position matches what SetCursorPos
    // set.
    const QPoint p = mapFromGlobal(g_pointer ? g_pointer->Pos() : QCursor::pos(screen()));
    return Point(p.x(), p.y());
}

void TGraphicControl::mousePressEvent(QMouseEvent* e)
{
    if (!known(e->button()))
        return;
    if (OnMouseDown) {
        const QPoint p = e->position().toPoint();
        Handled([&] { OnMouseDown(buttonOf(e->button()), shiftOf(e), p.x(), p.y()); });
    }
}

void TGraphicControl::mouseMoveEvent(QMouseEvent* e)
{
    if (OnMouseMove) {
        const QPoint p = e->position().toPoint();
        Handled([&] { OnMouseMove(shiftOf(e), p.x(), p.y()); });
    }
}

void TGraphicControl::mouseReleaseEvent(QMouseEvent* e)
{
    if (!known(e->button()))
        return;
    // A click is a press and release of the left button over the control.
    const bool click = e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    // If OnMouseUp destroys the control, OnClick is skipped.
    QPointer<TGraphicControl> self(this);
    if (OnMouseUp) {
        const QPoint p = e->position().toPoint();
        // On a left release the left button is up, so ssLeft is removed.
        const TShiftState shift = shiftOf(e) & ~(e->button() == Qt::LeftButton ? ssLeft : 0);
        Handled([&] { OnMouseUp(buttonOf(e->button()), shift, p.x(), p.y()); });
    }
    if (self && click && OnClick)
        Handled([&] { OnClick(); });
}

// The release after it arrives as usual, so a double click also gives OnClick twice.
void TGraphicControl::mouseDoubleClickEvent(QMouseEvent* e)
{
    // A double click's second press is still a press.
    mousePressEvent(e);
}

// ---------------------------------------------------------------------------

namespace {
// Boxes drawn on since their last paint event.
std::vector<TPaintBox*> g_dirtyBoxes;
}

void FlushPaintBoxes()
{
    // Copied because Flush repaints at once, and the paint event takes the box off this list
    // during the loop.
    const std::vector<TPaintBox*> boxes = g_dirtyBoxes;
    for (TPaintBox* b : boxes)
        b->Flush();
}

TPaintBox::TPaintBox(QWidget* parent) : TGraphicControl(parent)
{
    // The image covers the whole exposed area, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The playing area can hold the keyboard focus, so it need not rest on
    // a button.
    setFocusPolicy(Qt::StrongFocus);
    // Every change to the screen canvas marks the box drawn.
    screen_.Canvas.OnChange = [this] { drawn(); };
}

TPaintBox::~TPaintBox()
{
    // Taken off the list so FlushPaintBoxes never reaches a destroyed box.
    g_dirtyBoxes.erase(std::remove(g_dirtyBoxes.begin(), g_dirtyBoxes.end(), this), g_dirtyBoxes.end());
}

void TPaintBox::drawn()
{
    // Tells the next paint event that the door drew, so it does not call OnPaint.
    drawnByDoor_ = true;
    // Listed once, however many draws follow.
    if (!dirty_) {
        dirty_ = true;
        g_dirtyBoxes.push_back(this);
    }
    // update only queues a paint; Flush forces it sooner.
    update();
}

void TPaintBox::Flush()
{
    // A hidden box stays dirty and listed; repaint paints before returning.
    if (dirty_ && isVisible())
        repaint();
}

void TPaintBox::Repaint()
{
    // Runs OnPaint at once and shows its result without waiting for the event loop.
    if (OnPaint)
        OnPaint();
    Flush();
}

void TPaintBox::Invalidate()
{
    // Several calls before the timer fires give one OnPaint.
    if (paintQueued_)
        return;
    paintQueued_ = true;
    // Runs after the current event; the flag is cleared before OnPaint, so OnPaint may queue
    // another.
    QTimer::singleShot(0, this, [this] {
        paintQueued_ = false;
        if (OnPaint)
            Handled(OnPaint);
    });
}

void TPaintBox::paintEvent(QPaintEvent* e)
{
    {
        QPainter p(this);
        const QRect r = e->rect();
        // The screen image has k device pixels for each of the box's pixels;
        // on a screen of a fractional ratio it is scaled down smoothly.
        const int k = screen_.Scale();
        if (devicePixelRatioF() != k)
            p.setRenderHint(QPainter::SmoothPixmapTransform);
        // The source is the exposed rectangle times k: with k = 2, an exposed 20 by 20 block at
        // (10,10) takes the 40 by 40 block at (20,20).
        p.drawImage(QRectF(r), screen_.Image(), QRectF(r.x() * k, r.y() * k, r.width() * k, r.height() * k));
    }
    if (dirty_) {
        dirty_ = false;
        g_dirtyBoxes.erase(std::remove(g_dirtyBoxes.begin(), g_dirtyBoxes.end(), this), g_dirtyBoxes.end());
    }
    // Exposed by the window system without the door having drawn: let the
    // door paint, outside this paint event.
    if (!drawnByDoor_)
        Invalidate();
    // Cleared so the next exposure with no drawing asks the door again.
    drawnByDoor_ = false;
}

void TPaintBox::ShowPixels()
{
    // One device pixel per box pixel; fitScreen then sizes the picture to the widget.
    screen_.SetScale(1);
    fitScreen();
}

void TPaintBox::resizeEvent(QResizeEvent*) { fitScreen(); }

void TPaintBox::fitScreen()
{
    // A hidden widget learns its new size only when it is shown.
    if (screen_.Width() != width() || screen_.Height() != height())
        screen_.SetSize(width(), height());
}

// ---------------------------------------------------------------------------

TImage::TImage(QWidget* parent) : TGraphicControl(parent)
{
    // Drawing on the picture makes the cached transparent copy stale.
    Picture.Canvas.OnChange = [this] {
        stale_ = true;
        update();
    };
}

void TImage::PictureChanged()
{
    stale_ = true;
    // With AutoSize the control takes the picture's size.
    if (AutoSize)
        resize(Picture.Width(), Picture.Height());
    update();
}

void TImage::paintEvent(QPaintEvent* e)
{
    const QImage& pic = Picture.Image();
    if (pic.isNull())
        return;
    QPainter p(this);
    // A picture of another resolution than the screen's is scaled smoothly.
    if (devicePixelRatioF() != Picture.Scale())
        p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (Transparent) {
        // Small pictures with a colour left out: made once per change.
        if (stale_ || shown_.isNull()) {
            stale_ = false;
            shown_ = ToDisplayImage(pic).convertToFormat(QImage::Format_ARGB32);
            // Only the RGB bits are compared; matching pixels become 0, fully transparent.
            const QRgb key = ToQColor(Picture.EffectiveTransparentColor()).rgb() & 0xFFFFFF;
            for (int y = 0; y < shown_.height(); ++y) {
                QRgb* row = reinterpret_cast<QRgb*>(shown_.scanLine(y));
                for (int x = 0; x < shown_.width(); ++x)
                    if ((row[x] & 0xFFFFFF) == key)
                        row[x] = 0;
            }
        }
    } else {
        // Dropping the copy frees its memory while Transparent is off.
        shown_ = QImage();
    }
    const QImage& img = Transparent ? shown_ : pic;
    if (Stretch) {
        // A 24-bit picture is converted for stretching; other formats are drawn as they are.
        p.drawImage(rect(), img.format() == QImage::Format_BGR888 ? ToDisplayImage(img) : img);
        return;
    }
    // Centred by halving the spare room: a 60-wide picture in a 100-wide control starts at 20, and
    // a 140-wide one at -20, cut off equally at both sides.
    const QPoint at = Center ? QPoint((width() - img.width()) / 2, (height() - img.height()) / 2) : QPoint(0, 0);
    if (img.format() != QImage::Format_BGR888) {
        p.drawImage(at, img);
        return;
    }
    // A 24-bit picture is shown in bands converted to the screen's format,
    // so no second copy of a large picture stays in memory.
    const QRect area = e->rect().intersected(QRect(at, img.size()));
    // Only the exposed part is converted, 32 rows at a time, with a shorter last band: rows 0..69
    // give bands of 32, 32 and 6.
    for (int y = area.top(); y <= area.bottom(); y += 32) {
        const QRect band(area.left(), y, area.width(), std::min(32, area.bottom() + 1 - y));
        // Shifted back by the offset to take the band from picture coordinates.
        p.drawImage(band.topLeft(), ToDisplayImage(img.copy(band.translated(-at))));
    }
}

// ---------------------------------------------------------------------------

TPanel::TPanel(QWidget* parent, const TRect& b, TColor colour, const TText& caption) : QLabel(caption, parent)
{
    setGeometry(b.Left, b.Top, b.Width(), b.Height());
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    // SetColor also keeps the colour in colour_.
    SetColor(colour);
}

void TPanel::SetColor(TColor c)
{
    colour_ = c;
    setPalette(PaletteWithBackground(palette(), c));
}

void TPanel::SetFontColor(TColor c)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, ToQColor(c));
    setPalette(p);
}

void TPanel::SetBevel(TBevel bevel)
{
    switch (bevel) {
    case bvNone:
        setFrameStyle(QFrame::NoFrame);
        break;
    case bvLowered:
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        break;
    case bvRaised:
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        break;
    }
}

void TPanel::SetBorderStyle(TBorderStyle style)
{
    // bsSingle gives a plain one-pixel box; any other style gives no frame.
    setFrameStyle(style == bsSingle ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    setLineWidth(1);
}

TPanel* SidePanel(QWidget* parent, const TRect& bounds) { return new TPanel(parent, bounds, clPanel); }

TPanel* TitlePanel(QWidget* parent, const TRect& bounds, const TText& caption, int fontPx)
{
    auto* p = new TPanel(parent, bounds, clPanel, caption);
    // Bold italic navy title text.
    p->setFont(FontPx("Verdana", fontPx, fsBold | fsItalic));
    p->SetFontColor(clNavy);
    return p;
}

TLabel::TLabel(QWidget* parent, int left, int top, const TText& caption, const QFont& font, TColor colour)
    : QLabel(caption, parent)
{
    setFont(font);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, ToQColor(colour));
    setPalette(p);
    move(left, top);
    adjustSize();
}

namespace {
Qt::Alignment verticalOf(TTextLayout layout)
{
    // Any layout other than top or centre means bottom.
    return layout == tlTop ? Qt::AlignTop : layout == tlCenter ? Qt::AlignVCenter : Qt::AlignBottom;
}
} // namespace

void TLabel::SetAlignment(TAlignment alignment)
{
    switch (alignment) {
    case taLeftJustify:
        // The current vertical layout is kept.
        setAlignment(Qt::AlignLeft | verticalOf(layout_));
        break;
    case taRightJustify:
        setAlignment(Qt::AlignRight | verticalOf(layout_));
        break;
    case taCenter:
        setAlignment(Qt::AlignHCenter | verticalOf(layout_));
        break;
    }
}

void TLabel::SetLayout(TTextLayout layout)
{
    layout_ = layout;
    // The horizontal alignment is kept and only the vertical one changes.
    setAlignment((alignment() & Qt::AlignHorizontal_Mask) | verticalOf(layout));
}

void TLabel::SetWordWrap(bool wrap)
{
    // A wrapping label keeps its width: SetCaption no longer resizes it.
    if (wrap)
        AutoSize = false;
    setWordWrap(wrap);
}

void TLabel::SetColor(TColor c)
{
    // Without auto fill the background colour is not painted.
    setAutoFillBackground(true);
    setPalette(PaletteWithBackground(palette(), c));
}

void TLabel::SetCaption(const TText& caption)
{
    setText(caption);
    // Resized to the new text only with AutoSize.
    if (AutoSize)
        adjustSize();
}

TMemo::TMemo(QWidget* parent, const TRect& b, TColor colour, const QFont& font,
             std::initializer_list<const char*> lines)
    : QPlainTextEdit(parent)
{
    setGeometry(b.Left, b.Top, b.Width(), b.Height());
    setFrameShape(QFrame::NoFrame);
    setReadOnly(true);
    // Shows text only: it takes no typing and no focus.
    setFocusPolicy(Qt::NoFocus);
    setFont(font);
    setPalette(PaletteWithBackground(palette(), colour));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // No margin, so the text reaches the edges, as fits assumes.
    document()->setDocumentMargin(0);
    QStringList all;
    for (const char* l : lines)
        all << QString::fromUtf8(l);
    setPlainText(all.join('\n'));
    // The text is first laid out before the memo has its size; a scroll bar
    // that seems needed then narrows the text, which wraps into more lines
    // and keeps needing it. Text that fits the memo's full width gets none.
    setVerticalScrollBarPolicy(fits(all, b.Width(), b.Height()) ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
}

// Lays out each line at the memo's full width with its wrap mode and adds up the heights of the
// lines made; the text fits when the sum is at most the height.
bool TMemo::fits(const QStringList& lines, int width, int height) const
{
    QTextOption wrap;
    wrap.setWrapMode(wordWrapMode());
    double used = 0;
    for (const QString& text : lines) {
        QTextLayout layout(text, font());
        layout.setTextOption(wrap);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            used += line.height();
        }
        layout.endLayout();
    }
    return used <= height;
}

TMemo* RulesMemo(QWidget* parent, const TRect& bounds, std::initializer_list<const char*> lines)
{
    return new TMemo(parent, bounds, clPanel, FontPx("Verdana", 12), lines);
}

void TMemo::SetScrollBars(TScrollStyle style)
{
    setVerticalScrollBarPolicy(style == ssVertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

TMemo* AnswerMemo(QWidget* parent, const TRect& bounds)
{
    // An editable memo for answers, starting empty in the parent's font.
    auto* m = new TMemo(parent, bounds, clWhite, parent->font(), {});
    m->setFrameShape(QFrame::StyledPanel);
    m->setReadOnly(false);
    m->setFocusPolicy(Qt::StrongFocus);
    // Tab moves the focus rather than typing a tab.
    m->setTabChangesFocus(true);
    m->document()->setDocumentMargin(2);
    // Overrides the bar chosen in the constructor: a bar shows whenever the text needs it.
    m->SetScrollBars(ssVertical);
    return m;
}

std::string TMemo::Text() const { return toPlainText().toStdString(); }

void TMemo::SetLines(const std::vector<std::string>& lines)
{
    QStringList all;
    for (const std::string& l : lines)
        all << QString::fromStdString(l);
    setPlainText(all.join('\n'));
}

void TMemo::SetBorder(bool border) { setFrameShape(border ? QFrame::StyledPanel : QFrame::NoFrame); }

std::vector<QString> TMemo::Lines() const
{
    std::vector<QString> out;
    // Split at newlines; empty text gives one empty line.
    for (const QString& l : toPlainText().split('\n'))
        out.push_back(l);
    return out;
}

TEdit::TEdit(QWidget* parent, const TRect& b) : QLineEdit(parent)
{
    setGeometry(b.Left, b.Top, b.Width(), b.Height());
    // textChanged is also emitted for SetText, so OnChange runs for changes made by code too.
    QObject::connect(this, &QLineEdit::textChanged, this, [this] {
        if (OnChange)
            Handled(OnChange);
    });
}

std::string TEdit::Text() const { return text().toStdString(); }

void TEdit::SetText(const std::string& t) { setText(QString::fromStdString(t)); }

void TEdit::SetColor(TColor c)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, ToQColor(c));
    setPalette(p);
}

void TEdit::SetFontColor(TColor c)
{
    QPalette p = palette();
    p.setColor(QPalette::Text, ToQColor(c));
    setPalette(p);
}

void TEdit::SetBorder(bool border) { setFrame(border); }

void TButton::SetDefault(bool isDefault)
{
    // Both are set, so Enter presses this button.
    setAutoDefault(isDefault);
    setDefault(isDefault);
}

TButton::TButton(QWidget* parent, const TRect& b, const TText& caption, std::function<void()> onClick)
    : QPushButton(caption, parent)
{
    setGeometry(b.Left, b.Top, b.Width(), b.Height());
    // Enter presses a button only after SetDefault.
    setAutoDefault(false);
    // Reached only by Tab, so a click leaves the keyboard focus where it was.
    setFocusPolicy(Qt::TabFocus);
    OnClick = std::move(onClick);
    QObject::connect(this, &QPushButton::clicked, this, [this] {
        if (OnClick)
            Handled(OnClick);
    });
}

} // namespace ui
