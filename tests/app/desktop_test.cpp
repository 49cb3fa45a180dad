// The calendar on the desktops players have: a dark colour scheme changes no
// colour of ours, a door opens with the focus on its playing area, Space and
// Enter change no game unless the door gives them a meaning, the keypad's
// Enter is Enter, and a mouse's extra buttons do nothing.
#include "app/advent_main.h"
#include "app/door_forms.h"
#include "support/testing.h"
#include "ui/application.h"
#include "ui/clock.h"
#include "base/random.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace app;
using namespace ui;
using namespace testing_support;

namespace {

// Opens door `row` of the door table with a fixed seed and a still clock,
// runs `play` inside its modal loop with the door active, and closes it.
FakeClock* g_clock = nullptr;

// g_clock points at this call's FakeClock only while the door is open, so MoveByAnArrow can
// advance the clock the door runs on; it is set back to null before the clock goes out of scope.
// MoveByAnArrow is therefore only usable inside `play`.
void WithOpenDoor(int row, const std::function<void(DoorDialog&)>& play)
{
    FakeClock clock;
    g_clock = &clock;
    // The seed depends only on the row (row 8 gets 2022), so each opening of a door deals the same
    // game, and the light and dark passes of doorColours see the same layout.
    SetRandSeed(uint32_t(2014 + row));
    // The door has no parent; the unique_ptr owns it and deletes it when WithOpenDoor returns,
    // after the modal loop has ended.
    std::unique_ptr<DoorDialog> door(RaetselDefs[size_t(row)].FormClass(nullptr));
    RunModal(*door, [&] {
        Activate(door.get());
        Settle();
        play(*door);
    });
    g_clock = nullptr;
}

// ---------------------------------------------------------------------------
// Colours

// The colour pairs a player reads: text against what lies behind it.
struct Shown {
    std::string what;
    QColor text, back;
    bool large = false; // bold text of 14 points and more, or any of 18
    bool operator==(const Shown&) const = default;
};

// Pixel sizes become points at 96 pixels per inch: a 24-pixel font is 18 points and counts as
// large even when not bold; a bold 19-pixel font is 14.25 points and counts too, a plain one does
// not.
bool largeText(const QWidget* w)
{
    const QFont f = w->font();
    const double pt = f.pixelSize() > 0 ? f.pixelSize() * 72.0 / 96.0 : f.pointSizeF();
    return pt >= 18 || (f.bold() && pt >= 14);
}

// Walks from the widget itself up through its parents to the first one that fills its own
// background or is a window, and takes that widget's colour for its background role. A label on a
// filled panel thus reads against the panel's colour.
QColor backgroundBehind(const QWidget* w)
{
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (p->autoFillBackground() || p->isWindow())
            return p->palette().color(p->backgroundRole());
    return {};
}

// The number is the widget's position among all children, so two buttons with the same caption
// still get different names.
std::string nameOf(const QWidget* w, int i) { return std::string(w->metaObject()->className()) + "#" + std::to_string(i); }

// The window comes first, then each visible child in findChildren order.
// expectReadableAndUnchanged pairs the light and dark lists by index, so both passes must build
// the same widgets in the same order.
std::vector<Shown> shownColours(const QWidget* window)
{
    std::vector<Shown> out;
    out.push_back({"window", window->palette().color(QPalette::WindowText), backgroundBehind(window)});
    int i = 0;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        ++i;
        // A hidden widget still advances i, so the names of the widgets after it do not depend on
        // what is hidden.
        if (!w->isVisibleTo(window))
            continue;
        // A label with empty text shows nothing to read and gets no entry.
        if (auto* label = qobject_cast<const QLabel*>(w); label && !label->text().isEmpty())
            out.push_back({nameOf(w, i) + " \"" + label->text().toStdString() + "\"",
                           label->palette().color(label->foregroundRole()), backgroundBehind(label), largeText(label)});
        else if (auto* memo = qobject_cast<const QPlainTextEdit*>(w))
            out.push_back({nameOf(w, i) + " memo", memo->palette().color(QPalette::Text),
                           memo->viewport()->palette().color(QPalette::Base)});
        else if (auto* edit = qobject_cast<const QLineEdit*>(w))
            out.push_back({nameOf(w, i) + " edit", edit->palette().color(QPalette::Text),
                           edit->palette().color(QPalette::Base)});
        else if (auto* button = qobject_cast<const QAbstractButton*>(w))
            out.push_back({nameOf(w, i) + " \"" + button->text().toStdString() + "\"",
                           button->palette().color(QPalette::ButtonText), button->palette().color(QPalette::Button)});
        // This is not part of the else-if chain. A TPanel adds a second entry pairing its own
        // colour with its palette's Window colour, and the " panel" suffix tells
        // expectReadableAndUnchanged to check equality instead of contrast.
        if (auto* panel = dynamic_cast<const TPanel*>(w))
            out.push_back({nameOf(w, i) + " panel", ToQColor(panel->Color()), w->palette().color(QPalette::Window)});
    }
    return out;
}

// Relative luminance as WCAG defines it: each channel is linearised, then weighted. White gives
// 1.0 and black 0; a grey of 128 gives about 0.216.
double luminance(const QColor& c)
{
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

// Lighter plus 0.05 over darker plus 0.05, so the order of the arguments does not matter. White on
// black gives 1.05/0.05 = 21; pure red on white gives 1.05/0.2626, about 4.0.
double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A dark scheme as a desktop sets one: light text on dark windows, buttons
// and fields.
QPalette darkScheme()
{
    // Qt's two-colour constructor takes the button colour, then the window colour, and derives the
    // other roles from them; the lines after it override the text and base roles.
    QPalette p(QColor(0x42, 0x42, 0x45), QColor(0x22, 0x20, 0x20));
    p.setColor(QPalette::WindowText, QColor(0xdd, 0xdd, 0xdd));
    p.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    p.setColor(QPalette::ButtonText, QColor(0xe0, 0xe0, 0xe0));
    p.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    return p;
}

// Sets the dark scheme for as long as the object lives, and restores the program's own palette
// when it is destroyed. The tests scope it in a block so it ends before the comparison.
class DarkScheme {
public:
    DarkScheme() { QApplication::setPalette(darkScheme()); }
    ~DarkScheme() { QApplication::setPalette(ProgramPalette()); }
};

void expectReadableAndUnchanged(const std::vector<Shown>& light, const std::vector<Shown>& dark)
{
    // Equal sizes come first: if a widget showed under only one scheme, every later pair would
    // compare different widgets.
    ASSERT_EQ(light.size(), dark.size());
    for (size_t i = 0; i < dark.size(); ++i) {
        const Shown& s = dark[i];
        EXPECT_EQ(s.text, light[i].text) << s.what << ": text colour under a dark scheme";
        EXPECT_EQ(s.back, light[i].back) << s.what << ": background under a dark scheme";
        // The suffix " panel" is 6 characters long. For these entries the text is the panel's
        // colour and the back is its palette's window colour, so equality means the panel paints
        // the colour it was given.
        if (s.what.size() >= 6 && s.what.compare(s.what.size() - 6, 6, " panel") == 0) {
            EXPECT_EQ(s.text, s.back) << s.what << ": the panel's own colour";
            continue;
        }
        // Large text reads well from 3:1 on, other text from 4.5:1. The
        // car park's exit sign is red on white as road signs are: 4:1.
        const bool sign = s.what.find("\"Ausfahrt\"") != std::string::npos && s.text == Qt::red;
        EXPECT_GE(contrast(s.text, s.back), s.large || sign ? 3.0 : 4.5)
            << s.what << ": " << s.text.name().toStdString() << " on " << s.back.name().toStdString();
    }
}

std::vector<Shown> doorColours(int row)
{
    std::vector<Shown> shown;
    WithOpenDoor(row, [&](DoorDialog& door) { shown = shownColours(&door); });
    return shown;
}

class EveryDoorOnTheDesktop : public ::testing::TestWithParam<int> {};

} // namespace

// Both calendars use seed 7 and live in their own blocks, so the second is built exactly like the
// first and the first is gone before the dark scheme is set.
TEST(CalendarOnTheDesktop, ADarkSchemeChangesNoColourAndEveryTextIsReadable)
{
    std::vector<Shown> light, dark;
    {
        SetRandSeed(7);
        TfrmAdventMain calendar;
        ShowActive(&calendar);
        light = shownColours(&calendar);
    }
    {
        DarkScheme scheme;
        SetRandSeed(7);
        TfrmAdventMain calendar;
        ShowActive(&calendar);
        dark = shownColours(&calendar);
        // The button face must keep the program's light grey even while the application palette is
        // dark.
        EXPECT_EQ(ColorToRGB(clBtnFace), RGB(239, 239, 239)) << "the button face is the program's own";
    }
    expectReadableAndUnchanged(light, dark);
}

TEST_P(EveryDoorOnTheDesktop, ADarkSchemeChangesNoColourAndEveryTextIsReadable)
{
    // The light pass runs before the DarkScheme object exists, and the dark pass ends with it.
    const std::vector<Shown> light = doorColours(GetParam());
    std::vector<Shown> dark;
    {
        DarkScheme scheme;
        dark = doorColours(GetParam());
    }
    expectReadableAndUnchanged(light, dark);
}

// ---------------------------------------------------------------------------
// Focus

TEST_P(EveryDoorOnTheDesktop, OpensWithTheFocusOnItsPlayingAreaAndTabReachesEveryButton)
{
    WithOpenDoor(GetParam(), [&](DoorDialog& door) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_EQ(focus->window(), &door);
        // gtest builds the streamed message only when the expectation fails, that is when the
        // focus is a button, so the cast in the message is never null there.
        EXPECT_EQ(qobject_cast<QAbstractButton*>(focus), nullptr)
            << "the focus rests on the button \"" << qobject_cast<QAbstractButton*>(focus)->text().toStdString() << "\"";
        const bool typed = qobject_cast<QLineEdit*>(focus) || qobject_cast<QPlainTextEdit*>(focus);
        const bool played = dynamic_cast<TPaintBox*>(focus) || dynamic_cast<TPanel*>(focus);
        EXPECT_TRUE(typed || played) << "focus on a " << focus->metaObject()->className();

        std::set<QWidget*> reached;
        // At most 80 Tab presses; the loop also stops if no widget has the focus. Every widget the
        // focus passes is collected, and the chain may cycle.
        for (int i = 0; i < 80 && QApplication::focusWidget(); ++i) {
            Key(QApplication::focusWidget(), Qt::Key_Tab);
            reached.insert(QApplication::focusWidget());
        }
        // Only buttons that are visible and enabled must be reachable by Tab.
        for (QAbstractButton* b : door.findChildren<QAbstractButton*>()) {
            if (b->isVisibleTo(&door) && b->isEnabled()) {
                EXPECT_TRUE(reached.count(b)) << "Tab never reaches \"" << b->text().toStdString() << "\"";
            }
        }
    });
}

TEST(DoorFocus, TheWarehouseOfBoxesKeepsItsPanelActiveAndTheTaleItsAnswerField)
{
    // The static casts rely on row 8 being the Sokoban door and row 20 the fairy-tale door of the
    // table.
    WithOpenDoor(8, [](DoorDialog& door) {
        EXPECT_EQ(QApplication::focusWidget(), static_cast<doors::TfrmSokoban&>(door).Panel1);
    });
    WithOpenDoor(20, [](DoorDialog& door) {
        EXPECT_EQ(QApplication::focusWidget(), static_cast<doors::TfrmMaerchen&>(door).edLoesung);
    });
}

// ---------------------------------------------------------------------------
// Keys and buttons

namespace {

// What a player sees of a door: its drawings, texts and result.
struct Look {
    std::vector<QImage> pictures;
    std::vector<QString> texts;
    // The result is part of the look, so a door that closes or sets a modal result counts as
    // changed.
    int result = mrNone;
    bool operator==(const Look&) const = default;
};

// Pictures come from the paint boxes' screens and texts from labels, memos and edits, in
// findChildren order, so two looks of the same door compare widget by widget.
Look lookOf(const DoorDialog& door)
{
    Look l;
    for (const QWidget* w : door.findChildren<QWidget*>()) {
        if (auto* box = dynamic_cast<const TPaintBox*>(w))
            l.pictures.push_back(box->Screen().Image());
        else if (auto* label = qobject_cast<const QLabel*>(w))
            l.texts.push_back(label->text());
        else if (auto* memo = qobject_cast<const QPlainTextEdit*>(w))
            l.texts.push_back(memo->toPlainText());
        else if (auto* edit = qobject_cast<const QLineEdit*>(w))
            l.texts.push_back(edit->text());
    }
    l.result = door.ModalResult();
    return l;
}

// A key as the player presses it: to the control with the focus.
void PressKey(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    // The key goes to whichever widget has the focus, not to the door, so a door that moves the
    // focus elsewhere gets the key there.
    Key(QApplication::focusWidget(), key, mods);
    Settle();
}

// Plays arrow keys until one changes the door's picture. A door that reads
// the keys on its clock's tick gets time to read them.
bool MoveByAnArrow(const DoorDialog& door)
{
    // Each arrow is pressed, held for 120 ms of the fake clock and released, and the look is
    // checked after each. The loop stops at the first arrow that changes anything; it returns
    // false if none of the four does.
    const Look before = lookOf(door);
    for (Qt::Key k : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Up, Qt::Key_Down}) {
        QTest::keyPress(QApplication::focusWidget(), k);
        g_clock->Advance(120);
        QTest::keyRelease(QApplication::focusWidget(), k);
        Settle();
        if (!(lookOf(door) == before))
            return true;
    }
    return false;
}

struct KeyDoor {
    int row;
    const char* caption;
    bool enterActs; // Enter is a command of the door
};

// Each row is paired with its caption. The test asserts the pair, so a reordered door table fails
// with a clear message instead of testing the wrong door.
const KeyDoor keyDoors[] = {
    {8, "Lager", false}, {9, "512", false}, {18, "Kugel", true}, {13, "Warehouse", false}, {2, "Diamanten", true},
};

class KeyboardDoor : public ::testing::TestWithParam<KeyDoor> {};

} // namespace

TEST_P(KeyboardDoor, AfterAMoveSpaceAndEnterLeaveTheGameAsItWas)
{
    const KeyDoor d = GetParam();
    ASSERT_STREQ(RaetselDefs[size_t(d.row)].Caption, d.caption);
    // No message may be recorded while the door is played.
    MessageRecorder rec;
    WithOpenDoor(d.row, [&](DoorDialog& door) {
        ASSERT_TRUE(MoveByAnArrow(door)) << "no arrow key moved anything";
        const Look moved = lookOf(door);
        PressKey(Qt::Key_Space);
        EXPECT_TRUE(lookOf(door) == moved) << "Space changed the game";
        // The doors marked enterActs (rows 18 and 2) give Enter a meaning, so only Space is
        // checked for them.
        if (!d.enterActs) {
            PressKey(Qt::Key_Return);
            // The keypad's Enter arrives as Key_Enter with KeypadModifier, unlike the main Return
            // key.
            PressKey(Qt::Key_Enter, Qt::KeypadModifier);
            EXPECT_TRUE(lookOf(door) == moved) << "Enter changed the game";
        }
    });
    EXPECT_TRUE(rec.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(KeyDoors, KeyboardDoor, ::testing::ValuesIn(keyDoors),
                         [](const ::testing::TestParamInfo<KeyDoor>& info) {
                             return DoorTestName(info.param.row);
                         });

TEST(KeyboardDoors, TheKeypadsEnterResetsTheRollingBallAsEnterDoes)
{
    // The first pass sends Return with no modifier, the second Key_Enter with KeypadModifier; both
    // must bring back the starting look.
    for (Qt::KeyboardModifiers mods : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::KeypadModifier)}) {
        WithOpenDoor(18, [&](DoorDialog& door) {
            const Look start = lookOf(door);
            ASSERT_TRUE(MoveByAnArrow(door));
            PressKey(mods ? Qt::Key_Enter : Qt::Key_Return, mods);
            // The look includes the pictures and texts, so matching the start means the ball's
            // position and any shown move count are reset as well.
            EXPECT_TRUE(lookOf(door) == start) << "the ball is back at its start with no moves counted";
        });
    }
}

TEST_P(EveryDoorOnTheDesktop, TheMousesBackAndForwardButtonsDoNothing)
{
    MessageRecorder rec;
    WithOpenDoor(GetParam(), [&](DoorDialog& door) {
        const Look before = lookOf(door);
        for (QWidget* w : door.findChildren<QWidget*>()) {
            // Only visible TGraphicControl children get the thumb buttons.
            auto* c = dynamic_cast<TGraphicControl*>(w);
            if (!c || !c->isVisibleTo(&door))
                continue;
            for (Qt::MouseButton b : {Qt::BackButton, Qt::ForwardButton}) {
                // A grid starts at 2 and steps 41 across and 37 down: a 100 by 80 control gets x =
                // 2, 43, 84 and y = 2, 39, 76, which is nine points. Each point gets a press, a
                // drag of 30 by 20, a release and a double click, for each of the two buttons.
                for (int y = 2; y < c->height(); y += 37)
                    for (int x = 2; x < c->width(); x += 41) {
                        Press(c, x, y, b);
                        Move(c, x + 30, y + 20, b);
                        Release(c, x + 30, y + 20, b);
                        QTest::mouseDClick(c, b, Qt::NoModifier, QPoint(x, y));
                    }
            }
        }
        Settle();
        EXPECT_TRUE(lookOf(door) == before) << "a thumb button changed the door";
    });
    // The message, and with it front(), is evaluated only when the expectation fails, that is when
    // messages is not empty.
    EXPECT_TRUE(rec.messages.empty()) << rec.messages.front().toStdString();
}

// ---------------------------------------------------------------------------
// Scale factors (ctest runs these at 1.25, 1.5 and 2 as well)

namespace {

void expectNothingCutOff(const QWidget* window)
{
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        // Separate windows are skipped because they are not laid out inside their parent.
        if (!w->isVisibleTo(window) || w->isWindow())
            continue;
        const std::string name = w->metaObject()->className();
        const QRect inside = w->parentWidget()->rect();
        auto* memo = qobject_cast<const QPlainTextEdit*>(w);
        // A memo may extend beyond its parent. Instead of its geometry, each trimmed line's width
        // is checked against the part of the memo that lies inside the parent.
        if (memo && !inside.contains(w->geometry())) {
            // A memo may reach past its panel, as long as its text does not.
            const int visible = w->geometry().intersected(inside).width();
            for (const QString& line : memo->toPlainText().split('\n')) {
                EXPECT_LE(memo->fontMetrics().horizontalAdvance(line.trimmed()), visible)
                    << "the memo's line \"" << line.toStdString() << "\" is cut off";
            }
        } else if (!qobject_cast<const QMenuBar*>(w->parentWidget())) {
            EXPECT_TRUE(inside.contains(w->geometry())) << name << " reaches out of its parent";
        }
        if (auto* label = qobject_cast<const QLabel*>(w); label && !label->text().isEmpty()) {
            // A wrapping label needs the height it asks for at its current width; a label that
            // does not wrap needs its hinted width.
            const int needed = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().width();
            EXPECT_LE(needed, label->wordWrap() ? label->height() : label->width())
                << name << " \"" << label->text().toStdString() << "\" is cut off";
        }
        if (auto* button = qobject_cast<const QPushButton*>(w)) {
            // '&' is removed because it marks a mnemonic and is not drawn. Four extra pixels leave
            // room beside the caption.
            EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text().remove('&')) + 4, button->width())
                << "the button \"" << button->text().toStdString() << "\" is too narrow for its caption";
        }
    }
}

} // namespace

TEST(CalendarOnTheDesktop, NothingIsCutOff)
{
    SetRandSeed(7);
    TfrmAdventMain calendar;
    ShowActive(&calendar);
    expectNothingCutOff(&calendar);
}

TEST_P(EveryDoorOnTheDesktop, NothingIsCutOff)
{
    WithOpenDoor(GetParam(), [](DoorDialog& door) { expectNothingCutOff(&door); });
}

// One instance runs for each row from 0 up to DoorCount, named by DoorTestName.
INSTANTIATE_TEST_SUITE_P(EveryDoor, EveryDoorOnTheDesktop, ::testing::Range(0, DoorCount),
                         [](const ::testing::TestParamInfo<int>& info) { return DoorTestName(info.param); });
