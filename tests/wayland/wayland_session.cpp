// The calendar as a native Wayland client, driven from inside the program
// (no X input reaches a Wayland window): the calendar shows, the door
// "Doctor" opens over it as its transient dialog, the answer is typed and
// Enter ends the door with mrOk, and the calendar is still there, never
// minimised. The compositor's side of it (the app id, the dialog's parent,
// no minimising) is read from the protocol log by run_wayland_session.sh.
//
// Exit status 0 when everything held; each failure is printed.
#include "app/advent_main.h"
#include "doors/riddles/riddle_form.h"
#include "ui/application.h"
#include "base/random.h"

#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdio>

using namespace app;
using namespace ui;

namespace {

int g_failures = 0;

void check(bool ok, const char* what)
{
    std::printf("%s: %s\n", ok ? "ok" : "FAILED", what);
    if (!ok)
        ++g_failures;
}

// Waits for the compositor to show a window; false after 10 s.
bool exposed(QWidget* w) { return QTest::qWaitForWindowExposed(w, 10000); }

} // namespace

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    SetApplicationTitle(QString::fromUtf8(AppTitle));
    SetDesktopEntry(QString::fromUtf8(AppId));
    MessageRecorder messages;
    check(NativeWayland(), "the program runs as a native Wayland client");
    check(QGuiApplication::desktopFileName() == QLatin1String(AppId), "the app id names the desktop entry");

    SetRandSeed(2014);
    TfrmAdventMain calendar;
    SetMainForm(&calendar);
    calendar.show();
    check(exposed(&calendar), "the calendar is shown");

    TButton* doctor = nullptr;
    for (const TRaetsel& r : calendar.Raetsel)
        if (r.Caption == "Doctor")
            doctor = r.Button;
    bool doorSeen = false;
    QTimer::singleShot(0, [&] {
        auto* door = dynamic_cast<doors::TfrmDoctor*>(QApplication::activeModalWidget());
        doorSeen = door != nullptr;
        if (!door)
            return;
        check(exposed(door), "the door is shown");
        check(calendar.isVisible() && !calendar.isMinimized(), "the calendar stays up while the door is open");
        check(door->windowHandle()->transientParent() == calendar.windowHandle(),
              "the door is a transient dialog of the calendar");
        QTest::keyClicks(door->Edit1, QStringLiteral("17061994"));
        QTest::keyClick(door->Edit1, Qt::Key_Return);
    });
    calendar.RaetselButtonHandler(doctor);
    check(doorSeen, "the door opened");
    check(messages.messages.empty(), "the right answer is not answered with a message");

    check(calendar.isVisible() && !calendar.isMinimized(), "the calendar is there when the door has closed");
    check(exposed(&calendar), "the calendar is shown again");
    // The last requests go out to the compositor.
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    return g_failures == 0 ? 0 : 1;
}
