#include "testing.h"

#include "app/door_table.h"

#include <QApplication>
#include <QTimer>

namespace testing_support {

void Press(QWidget* w, int x, int y, Qt::MouseButton button)
{
    QTest::mousePress(w, button, Qt::NoModifier, QPoint(x, y));
}

void Release(QWidget* w, int x, int y, Qt::MouseButton button)
{
    QTest::mouseRelease(w, button, Qt::NoModifier, QPoint(x, y));
}

void Click(QWidget* w, int x, int y, Qt::MouseButton button)
{
    Press(w, x, y, button);
    Release(w, x, y, button);
}

void Move(QWidget* w, int x, int y, Qt::MouseButtons held)
{
    // QTest::mouseMove does not carry the held buttons; send the event itself.
    QMouseEvent e(QEvent::MouseMove, QPointF(x, y), w->mapToGlobal(QPointF(x, y)), Qt::NoButton, held,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

void Key(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods) { QTest::keyClick(w, key, mods); }

void TypeText(QWidget* w, const QString& text)
{
    for (QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClicks(w, QString(c));
            continue;
        }
        // QTest knows keys for ASCII only; other characters come as the
        // text of a key event without a key of their own.
        QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

std::string DoorTestName(int row)
{
    std::string name = std::to_string(row) + "_";
    for (const char* c = app::RaetselDefs[size_t(row)].Caption; *c; ++c)
        if ((*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9'))
            name += *c;
    return name;
}

void Settle()
{
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void Activate(QWidget* w)
{
    w->activateWindow();
    QApplication::setActiveWindow(w);
}

void ShowActive(QWidget* w)
{
    w->show();
    Activate(w);
    Settle();
}

int RunModal(ui::DoorDialog& dialog, std::function<void()> play)
{
    QTimer::singleShot(0, &dialog, [&dialog, play] {
        play();
        // A door that did not end by itself is closed, so the test sees it.
        QTimer::singleShot(0, &dialog, [&dialog] {
            if (dialog.isVisible() && dialog.ModalResult() == ui::mrNone)
                dialog.done(-1);
        });
    });
    return dialog.ShowModal();
}

} // namespace testing_support
