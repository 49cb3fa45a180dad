// The monkey: every door of the door table, opened through the calendar,
// gets thousands of random events with a fixed seed (presses, drags and
// releases anywhere in its window, keys with and without Shift, Ctrl and
// Alt, clicks on its buttons and menu entries, text typed into its fields)
// while the test clock moves on, so that animations and timers run. No door
// may crash, report an error, or stay alive once it is closed.
//
// ADVENT_MONKEY_EVENTS sets the number of events per door (2000 by default,
// 10000 for `make monkey`), ADVENT_MONKEY_SEED the seed; a failure names the
// door and the seed, so the run can be replayed.
#include "app/advent_main.h"
#include "support/testing.h"
#include "ui/application.h"
#include "ui/clock.h"
#include "base/random.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <string>

using namespace app;
using namespace ui;
using namespace testing_support;

namespace {

int fromEnvironment(const char* name, int fallback)
{
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

class Monkey {
public:
    Monkey(uint32_t seed, FakeClock& clock) : rng_(seed), clock_(clock) {}

    // Sends events to the open door until `budget` is used up or the door
    // closes; returns the events sent.
    int play(DoorDialog& door, int budget)
    {
        QPointer<DoorDialog> alive(&door);
        int sent = 0;
        while (sent < budget && alive && alive->isVisible() && alive->ModalResult() == mrNone) {
            step(*alive);
            ++sent;
            // What the events queued (paints, activation, a close) happens
            // before the next one, as in a real message loop.
            QCoreApplication::processEvents();
        }
        return sent;
    }

private:
    int below(int n) { return n <= 0 ? 0 : int(rng_() % uint32_t(n)); }
    bool chance(int percent) { return below(100) < percent; }

    Qt::KeyboardModifiers modifiers()
    {
        Qt::KeyboardModifiers m = Qt::NoModifier;
        if (chance(15))
            m |= Qt::ShiftModifier;
        if (chance(10))
            m |= Qt::ControlModifier;
        if (chance(5))
            m |= Qt::AltModifier;
        return m;
    }

    Qt::MouseButton button()
    {
        const int b = below(20);
        return b < 15 ? Qt::LeftButton : b < 19 ? Qt::RightButton : Qt::MiddleButton;
    }

    // The widget under a random point of the door and the point in it.
    QWidget* under(DoorDialog& door, QPoint& local)
    {
        const QPoint p(below(door.width()), below(door.height()));
        QWidget* w = door.childAt(p);
        if (!w)
            w = &door;
        local = w->mapFrom(&door, p);
        return w;
    }

    template <class T>
    QList<T*> usable(DoorDialog& door)
    {
        QList<T*> out;
        for (T* w : door.findChildren<T*>())
            if (w->isVisible() && w->isEnabled())
                out << w;
        return out;
    }

    void click(DoorDialog& door)
    {
        QPoint at;
        QPointer<QWidget> w = under(door, at);
        const Qt::MouseButton b = button();
        const Qt::KeyboardModifiers m = modifiers();
        QTest::mousePress(w, b, m, at);
        if (w)
            QTest::mouseRelease(w, b, m, at);
    }

    void drag(DoorDialog& door)
    {
        QPoint at;
        QPointer<QWidget> w = under(door, at);
        const Qt::MouseButton b = button();
        QTest::mousePress(w, b, modifiers(), at);
        for (int i = below(8); i >= 0 && w; --i) {
            at += QPoint(below(61) - 30, below(61) - 30);
            Move(w, at.x(), at.y(), b);
        }
        if (w)
            QTest::mouseRelease(w, b, Qt::NoModifier, at);
    }

    void key(DoorDialog& door)
    {
        static const Qt::Key keys[] = {Qt::Key_Left,  Qt::Key_Right, Qt::Key_Up,    Qt::Key_Down,  Qt::Key_Return,
                                       Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Space, Qt::Key_Tab,   Qt::Key_Backspace,
                                       Qt::Key_0,     Qt::Key_1,     Qt::Key_5,     Qt::Key_9,     Qt::Key_A,
                                       Qt::Key_F,     Qt::Key_Q,     Qt::Key_Z,     Qt::Key_Delete, Qt::Key_Home};
        QWidget* target = QApplication::focusWidget();
        if (!target || target->window() != &door)
            target = &door;
        QTest::keyClick(target, keys[below(int(std::size(keys)))], modifiers());
    }

    void pressButton(DoorDialog& door)
    {
        const QList<QAbstractButton*> buttons = usable<QAbstractButton>(door);
        if (!buttons.isEmpty())
            Click(buttons[below(int(buttons.size()))], 3, 3);
    }

    void chooseMenu(DoorDialog& door)
    {
        QList<QAction*> actions;
        for (QMenuBar* bar : door.findChildren<QMenuBar*>())
            actions << bar->actions();
        if (!actions.isEmpty())
            actions[below(int(actions.size()))]->trigger();
    }

    QString text()
    {
        static const QString letters = QStringLiteral("0123456789abcdefgxyzABCXYZäöüßÄÖÜ /.,-+&\t");
        QString t;
        for (int i = below(12); i >= 0; --i)
            t += letters[below(int(letters.size()))];
        return t;
    }

    void type(DoorDialog& door)
    {
        QList<QWidget*> fields;
        for (QLineEdit* e : usable<QLineEdit>(door))
            if (!e->isReadOnly())
                fields << e;
        for (QPlainTextEdit* e : usable<QPlainTextEdit>(door))
            if (!e->isReadOnly())
                fields << e;
        if (fields.isEmpty())
            return;
        QWidget* f = fields[below(int(fields.size()))];
        f->setFocus();
        TypeText(f, text());
    }

    void step(DoorDialog& door)
    {
        const int kind = below(100);
        if (kind < 30)
            click(door);
        else if (kind < 45)
            drag(door);
        else if (kind < 70)
            key(door);
        else if (kind < 80)
            pressButton(door);
        else if (kind < 84)
            chooseMenu(door);
        else if (kind < 94)
            type(door);
        // Time moves on: mostly a few frames, once in a while minutes (a
        // maze is renewed, an attempt runs out of time).
        clock_.Advance(below(1000) < 2 ? 60000 + below(150000) : below(120));
    }

    std::mt19937 rng_;
    FakeClock& clock_;
};

class DoorMonkey : public ::testing::TestWithParam<int> {};

} // namespace

TEST_P(DoorMonkey, SurvivesRandomPlay)
{
    const int row = GetParam();
    const int events = fromEnvironment("ADVENT_MONKEY_EVENTS", 2000);
    const uint32_t seed = uint32_t(fromEnvironment("ADVENT_MONKEY_SEED", 2014)) + uint32_t(row);
    SCOPED_TRACE(std::string("door \"") + RaetselDefs[size_t(row)].Caption + "\", seed " + std::to_string(seed));

    FakeClock clock;
    MessageRecorder rec;
    SetRandSeed(seed);
    TfrmAdventMain calendar;
    SetMainForm(&calendar);
    calendar.show();
    TButton* button = nullptr;
    for (const TRaetsel& r : calendar.Raetsel)
        if (r.Index == row)
            button = r.Button;
    ASSERT_NE(button, nullptr);

    Monkey monkey(seed, clock);
    int sent = 0, openings = 0;
    while (sent < events && openings < events) {
        ++openings;
        QPointer<DoorDialog> opened;
        QTimer::singleShot(0, [&] {
            opened = dynamic_cast<DoorDialog*>(QApplication::activeModalWidget());
            if (!opened)
                return;
            sent += monkey.play(*opened, events - sent);
            if (opened && opened->ModalResult() == mrNone)
                opened->Close();
        });
        calendar.RaetselButtonHandler(button);
        Settle();
        ASSERT_TRUE(opened.isNull()) << "the door lives on after it closed";
        EXPECT_FALSE(calendar.isMinimized());
    }
    SetMainForm(nullptr);
    EXPECT_GE(sent, events);
    for (const QString& e : rec.errors)
        ADD_FAILURE() << "error reported: " << e.toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryDoor, DoorMonkey, ::testing::Range(0, DoorCount),
                         [](const ::testing::TestParamInfo<int>& info) { return DoorTestName(info.param); });
