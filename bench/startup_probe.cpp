// Start-up probe: time from process start (to 10 ms) to the first paint of
// the window, the peak memory, and the exact time from main to that paint,
// for the calendar or for a bare Qt window of the same size with 24 buttons.
// Prints "<ms> <peak KiB> <ms since main>" and exits; with PROBE_PHASES set
// also the phases after main.
//   startup_probe calendar|bare
#include "app/advent_main.h"
#include "ui/application.h"
#include "base/random.h"

#include <QEvent>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <sys/resource.h>

namespace {

// The moment main began (ms since boot, exact), and the phases after it.
double g_mainAt = 0, g_app = 0, g_window = 0;

double processStartMs()
{
    // The process' start time in clock ticks since boot, from /proc.
    std::ifstream stat("/proc/self/stat");
    std::string s((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const size_t close = s.rfind(')');
    std::string rest = s.substr(close + 2);
    for (int field = 3; field < 22; ++field)
        rest = rest.substr(rest.find(' ') + 1);
    const double ticks = std::stod(rest.substr(0, rest.find(' ')));
    return ticks * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

double nowSinceBootMs()
{
    timespec t;
    clock_gettime(CLOCK_BOOTTIME, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && !done) {
            done = true;
            QTimer::singleShot(0, [] {
                rusage u;
                getrusage(RUSAGE_SELF, &u);
                const double now = nowSinceBootMs();
                std::printf("%.1f %ld %.2f", now - processStartMs(), u.ru_maxrss, now - g_mainAt);
                if (qEnvironmentVariableIsSet("PROBE_PHASES"))
                    std::printf("  app %.2f window %.2f paint %.2f", g_app, g_window - g_app, now - g_mainAt - g_window);
                std::printf("\n");
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }
    bool done = false;
};

} // namespace

int main(int argc, char** argv)
{
    const bool bare = argc > 1 && !std::strcmp(argv[1], "bare");
    g_mainAt = nowSinceBootMs();
    ui::Randomize();
    ui::TApplication app(argc, argv);
    g_app = nowSinceBootMs() - g_mainAt;
    ui::SetApplicationTitle(QString::fromUtf8(app::AppTitle));
    FirstPaint probe;
    if (bare) {
        QWidget w;
        w.setFixedSize(922, 696);
        for (int i = 0; i < 24; ++i)
            (new QPushButton(QStringLiteral("Tür"), &w))->setGeometry((i % 6) * 148 + 42, (i / 6) * 156 + 136, 98, 25);
        w.installEventFilter(&probe);
        g_window = nowSinceBootMs() - g_mainAt;
        w.show();
        return app.exec();
    }
    app::TfrmAdventMain frm;
    ui::SetMainForm(&frm);
    frm.installEventFilter(&probe);
    g_window = nowSinceBootMs() - g_mainAt;
    frm.show();
    return app.exec();
}
