// Draws the program's pictures and writes them into the resources folder.
//   artwork <resources-dir> [name ...]   (no names: every picture)
#include "artwork.h"

#include <QGuiApplication>
#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    // The offscreen platform is set before QGuiApplication is built, so the tool can paint without
    // a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Without a resources folder, the tool prints its usage and every registered name, then exits
    // with code 2.
    if (argc < 2) {
        std::fprintf(stderr, "usage: artwork <resources-dir> [name ...]\n");
        for (const auto& e : artwork::registry())
            std::fprintf(stderr, "  %s\n", e.name);
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    QStringList wanted;
    for (int i = 2; i < argc; ++i)
        wanted << QString::fromLocal8Bit(argv[i]);
    try {
        for (const auto& e : artwork::registry()) {
            // An empty list means every picture is drawn. Names must match a registered name
            // exactly; an unknown name is simply never matched.
            if (!wanted.isEmpty() && !wanted.contains(QString::fromUtf8(e.name)))
                continue;
            std::printf("%s\n", e.name);
            e.make(dir);
        }
    } catch (const std::exception& ex) {
        // The first failure stops the run with exit code 1. Pictures written before it stay on
        // disk.
        std::fprintf(stderr, "artwork: %s\n", ex.what());
        return 1;
    }
    return 0;
}
