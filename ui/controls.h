// The controls of the window descriptions, as thin Qt widgets: paint boxes
// and images (which keep their picture as a bitmap), panels, labels, memos and
// buttons placed by pixel coordinates.
#pragma once

#include "ui/graphics.h"
#include "ui/text.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <string>

namespace ui {

using MouseHandler = std::function<void(TMouseButton, TShiftState, int x, int y)>;
using MouseMoveHandler = std::function<void(TShiftState, int x, int y)>;

// The mouse pointer over a control.
enum TCursor { crDefault, crHandPoint };

// The screen's mouse pointer, in screen coordinates: the window system's,
// unless a test puts one of its own in place for as long as that lives (one
// that stays put, say, as the pointer does on Wayland, where no program may
// move it).
class ScreenPointer {
public:
    ScreenPointer();
    virtual ~ScreenPointer();
    ScreenPointer(const ScreenPointer&) = delete;
    ScreenPointer& operator=(const ScreenPointer&) = delete;
    virtual QPoint Pos() const = 0;
    virtual void SetPos(const QPoint& global) = 0;

private:
    ScreenPointer* previous_;
};

// A control that raises the mouse events of the window descriptions in its
// own coordinates: OnMouseDown, OnMouseMove (also without a button held),
// OnMouseUp and OnClick.

class TGraphicControl : public QWidget {
public:
    explicit TGraphicControl(QWidget* parent);

    // The mouse pointer's shape over the control.
    void SetCursor(TCursor cursor);
    // Moves the mouse pointer on the screen onto (x, y) of the control,
    // where the window system allows it (Wayland does not), and where the
    // pointer is now, in the control's coordinates.
    void SetCursorPos(int x, int y);
    TPoint CursorPos() const;

    MouseHandler OnMouseDown;
    MouseMoveHandler OnMouseMove;
    MouseHandler OnMouseUp;
    std::function<void()> OnClick;

    // Lays the control over all the other controls of its parent.
    void BringToFront() { raise(); }

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

// A paint box keeps its screen image as a bitmap: drawing on its Canvas draws
// on that image and gets it shown, and reading a pixel of the Canvas reads
// what is on the screen. OnPaint is the door's paint handler; it runs when the
// door asks (Repaint, Invalidate) and, once, after the window system exposed
// the box without the door having drawn.
class TPaintBox : public TGraphicControl {
public:
    explicit TPaintBox(QWidget* parent);
    ~TPaintBox() override;

    // Sized as the box, also before the window is first shown (a door may
    // draw while it is being created).
    TCanvas& Canvas()
    {
        fitScreen();
        return screen_.Canvas;
    }
    const TBitmap& Screen() const { return screen_; }
    int Width() const { return width(); }
    int Height() const { return height(); }

    std::function<void()> OnPaint;

    // The box shows a picture of pixels: its screen image has one device
    // pixel for each of its pixels, and a finer screen shows it enlarged
    // smoothly. (Otherwise it is drawn at the screen's resolution.)
    void ShowPixels();

    // Runs the paint handler now and shows the result at once.
    void Repaint();
    // Runs the paint handler soon, from the message loop.
    void Invalidate();
    // Shows what was drawn now, not at the next paint event.
    void Flush();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    // Taking or losing the focus changes nothing on the screen.
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}

private:
    void drawn();
    void fitScreen();
    TBitmap screen_;
    bool dirty_ = false;
    bool paintQueued_ = false;
    bool drawnByDoor_ = false;
};

// Shows every paint box that was drawn on since its last paint (the ui
// layer's Sleep does this, so an animation's frames reach the screen).
void FlushPaintBoxes();

// An image control: shows its picture (at its size, centred, or stretched).
class TImage : public TGraphicControl {
public:
    explicit TImage(QWidget* parent);

    TBitmap Picture;
    bool Stretch = false;
    bool Center = false;
    // Shows the picture with its transparent colour left out.
    bool Transparent = false;
    // Makes the control the picture's size whenever the picture changes.
    bool AutoSize = false;

    TCanvas& Canvas() { return Picture.Canvas; }
    // Call after changing Picture other than through its Canvas (loading,
    // Assign, SetSize).
    void PictureChanged();

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QImage shown_; // the transparent picture as shown
    bool stale_ = true;
};

enum TBevel { bvNone, bvLowered, bvRaised };
enum TBorderStyle { bsNone, bsSingle };
enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TTextLayout { tlTop, tlCenter, tlBottom };

// A panel: a coloured area with an optional centred caption that holds other
// controls. Flat unless given a bevel.
class TPanel : public QLabel {
public:
    TPanel(QWidget* parent, const TRect& bounds, TColor colour, const TText& caption = {});
    void SetColor(TColor c);
    TColor Color() const { return colour_; }
    void SetFontColor(TColor c);
    void SetBevel(TBevel bevel);
    // A thin dark line around the panel (bsSingle), or none.
    void SetBorderStyle(TBorderStyle style);

private:
    TColor colour_ = clWhite;
};

// The panel beside a door's game, in the panel colour; it holds the door's
// buttons, labels and rules.
TPanel* SidePanel(QWidget* parent, const TRect& bounds);
// A title strip across a door: the caption centred on the panel colour, in
// Verdana bold italic navy of the given pixel height.
TPanel* TitlePanel(QWidget* parent, const TRect& bounds, const TText& caption, int fontPx = 16);

// A label: text in a font and colour, transparent unless given a colour.
class TLabel : public QLabel {
public:
    TLabel(QWidget* parent, int left, int top, const TText& caption, const QFont& font, TColor colour = clBlack);
    // Centred or right-justified text keeps its place as the text changes.
    void SetAlignment(TAlignment alignment);
    // Where the text lies between the label's top and bottom.
    void SetLayout(TTextLayout layout);
    // Lines longer than the label's width wrap at word boundaries (the
    // label keeps its size).
    void SetWordWrap(bool wrap);
    // Not transparent: the label's area in this colour.
    void SetColor(TColor c);
    void SetCaption(const TText& caption);
    QString Caption() const { return text(); }
    // Grows with its text (the default), or keeps its size.
    bool AutoSize = true;

private:
    TTextLayout layout_ = tlTop;
};

enum TScrollStyle { ssNone, ssVertical };

// A memo holding help text: read-only, no border, no tab stop.
class TMemo : public QPlainTextEdit {
public:
    TMemo(QWidget* parent, const TRect& bounds, TColor colour, const QFont& font,
          std::initializer_list<const char*> lines);
    std::vector<QString> Lines() const;
    // A vertical scroll bar when the text is longer than the memo (the
    // default), or none: what does not fit is cut off.
    void SetScrollBars(TScrollStyle style);
    // The whole text, lines joined by line breaks.
    std::string Text() const;
    void SetLines(const std::vector<std::string>& lines);
    // With a sunken frame, or flat (the default).
    void SetBorder(bool border);

private:
    // Whether the lines, wrapped at `width`, fit into `height` pixels.
    bool fits(const QStringList& lines, int width, int height) const;
};

// A door's rules in its side panel: a memo on the panel colour in Verdana of
// 12 pixels.
TMemo* RulesMemo(QWidget* parent, const TRect& bounds, std::initializer_list<const char*> lines);
// A memo the player types an answer into: white, framed, in the window's
// font, a tab stop, empty at first; Enter breaks the line.
TMemo* AnswerMemo(QWidget* parent, const TRect& bounds);

// An edit field: one line the player types into, in the window's font.
class TEdit : public QLineEdit {
public:
    TEdit(QWidget* parent, const TRect& bounds);
    // The text as typed (UTF-8).
    std::string Text() const;
    void SetText(const std::string& text);
    void SetColor(TColor c);
    void SetFontColor(TColor c);
    // Without the sunken frame.
    void SetBorder(bool border);
    // Runs after every change of the text, typed or set.
    std::function<void()> OnChange;
};

// A push button; the standard height is 25. OnClick runs when it is pressed.
// Tab reaches it, but a click does not leave the focus on it, so a later
// Space or Enter meant for the game never presses it again.
class TButton : public QPushButton {
public:
    TButton(QWidget* parent, const TRect& bounds, const TText& caption, std::function<void()> onClick = {});
    std::function<void()> OnClick;
    // The window's default button: Enter presses it wherever the focus is,
    // unless the focused control takes Enter itself.
    void SetDefault(bool isDefault);
};

QColor ToQColor(TColor c);
QPalette PaletteWithBackground(const QPalette& base, TColor c);

} // namespace ui
