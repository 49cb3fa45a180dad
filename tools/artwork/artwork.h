// The artwork generator: every picture of ours is drawn here and written to
// resources/. Each picture registers a painter with ARTWORK(name).
#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <vector>

namespace artwork {

struct Entry {
    const char* name;
    std::function<void(const QString& resourceDir)> make;
};

std::vector<Entry>& registry();

struct Registrar {
    Registrar(const char* name, std::function<void(const QString&)> make);
};

#define ARTWORK(name, fn) static const artwork::Registrar artworkRegistrar_##fn(name, fn)

// A drawn picture comes in two resolutions: as it is (scale 1) and drawn
// again at twice the resolution (scale 2), with every coordinate, line and
// letter doubled, for screens of a device pixel ratio above 1, which show it
// at the first one's size. Pixel art and pictures whose exact pixels a rule
// reads stay at scale 1 only.
constexpr int Scales[] = {1, 2};

// The file of a picture at a scale: "x/LAMPE.gif" at 1, "x/LAMPE@2x.gif" at 2.
QString scaledPath(const QString& path, int scale);

// Writes an 8-bit image with its colour table as a GIF.
void writeGif(const QImage& indexed, const QString& path);
// Writes a picture with a grey palette of 256 entries (index = grey value).
void writeGreyGif(const QImage& image, const QString& path);
// Writes a colour picture, reduced to at most 256 colours.
void writeColourGif(const QImage& image, const QString& path);
// Writes a drawn (antialiased) picture as a GIF with its shades rounded to
// 16 steps per channel, so a small tile keeps within the 256 colours of a
// GIF without dithering noise.
void writeSteppedGif(QImage image, const QString& path);
// Writes a picture as a JPEG of the given quality.
void writeJpeg(const QImage& image, const QString& path, int quality = 90);

} // namespace artwork
