// Renders the calendar, or one door, offscreen into a PNG.
//   screenshot [--seed N] [--door CAPTION] [--wait MS] out.png
#include "app/advent_main.h"
#include "ui/application.h"
#include "base/random.h"

#include <QElapsedTimer>
#include <QPixmap>
#include <cstdio>
#include <cstring>
#include <memory>

// Runs the event loop at least once and for at least ms milliseconds, in slices of up to 10 ms, so
// pending layouts, paints and timers have run before the grab.
static void settle(int ms)
{
    QElapsedTimer t;
    t.start();
    do
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    while (t.elapsed() < ms);
}

int main(int argc, char** argv)
{
    // An existing setting wins; otherwise the offscreen platform lets this run without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    uint32_t seed = 2014;
    std::string door, out;
    int wait = 100;
    // Anything other than a known option with a value after it becomes the output path, so the
    // last such argument wins; a non-numeric seed or wait makes stoul or stoi throw.
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--seed") && i + 1 < argc)
            seed = uint32_t(std::stoul(argv[++i]));
        else if (!std::strcmp(argv[i], "--door") && i + 1 < argc)
            door = argv[++i];
        else if (!std::strcmp(argv[i], "--wait") && i + 1 < argc)
            wait = std::stoi(argv[++i]);
        else
            out = argv[i];
    }
    if (out.empty()) {
        std::fprintf(stderr, "usage: screenshot [--seed N] [--door CAPTION] [--wait MS] out.png\n");
        return 2;
    }
    ui::TApplication app(argc, argv);
    ui::SetApplicationTitle(QString::fromUtf8(app::AppTitle));
    ui::SetRandSeed(seed);

    app::TfrmAdventMain calendar;
    ui::SetMainForm(&calendar);
    QWidget* shot = &calendar;
    std::unique_ptr<ui::DoorDialog> dialog;
    if (!door.empty()) {
        // There is no break, so if several doors share a caption the last one is kept.
        for (const app::TRaetselDef& d : app::RaetselDefs)
            if (door == d.Caption)
                dialog.reset(d.FormClass(nullptr));
        if (!dialog) {
            std::fprintf(stderr, "screenshot: no door '%s'\n", door.c_str());
            return 2;
        }
        shot = dialog.get();
    }
    shot->show();
    settle(wait);
    // The image format follows the output file's suffix.
    if (!shot->grab().save(QString::fromStdString(out))) {
        std::fprintf(stderr, "screenshot: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}
