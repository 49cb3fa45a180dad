/*
 * Encodes images for the artwork generators and keeps the list of those generators. A generator
 * adds itself to registry() by constructing a Registrar with a name and a function that takes a
 * path string. The GIF writers all end in writeGif, which needs an 8-bit indexed image.
 * writeGreyGif maps to 256 grey levels, writeColourGif builds an exact palette or uses Qt's
 * reduction, and writeSteppedGif first snaps each channel to 16 levels. writeJpeg goes through
 * libjpeg instead, and scaledPath names the files for the larger scales.
 */
#include "artwork.h"

#include <QFile>
#include <cstdio>
#include <map>
#include <stdexcept>

#include <gif_lib.h>
#include <jpeglib.h>

namespace artwork {

// The vector is a function-local static, so it is built on first use; Registrar objects
// constructed during static initialisation elsewhere can append to it in any initialisation order.
std::vector<Entry>& registry()
{
    static std::vector<Entry> r;
    return r;
}

Registrar::Registrar(const char* name, std::function<void(const QString&)> make)
{
    registry().push_back({name, std::move(make)});
}

QString scaledPath(const QString& path, int scale)
{
    if (scale == 1)
        return path;
    const qsizetype dot = path.lastIndexOf('.');
    // A dot at or before the last slash belongs to a directory, and with no dot both sides are -1;
    // either way there is no extension to put the suffix before.
    if (dot <= path.lastIndexOf('/'))
        throw std::runtime_error("no file type in " + path.toStdString());
    return path.left(dot) + QStringLiteral("@%1x").arg(scale) + path.mid(dot);
}

void writeGif(const QImage& img, const QString& path)
{
    if (img.format() != QImage::Format_Indexed8)
        throw std::runtime_error("writeGif needs an 8-bit image");
    int err = 0;
    GifFileType* gif = EGifOpenFileName(path.toLocal8Bit().constData(), false, &err);
    if (!gif)
        throw std::runtime_error("cannot write " + path.toStdString());
    const QList<QRgb> table = img.colorTable();
    // The GIF colour map needs a power-of-two size of at least 2: 16 colours give 16, 17 give 32,
    // and an empty table gives 2.
    int size = 2;
    while (size < table.size())
        size *= 2;
    ColorMapObject* map = GifMakeMapObject(size, nullptr);
    for (int i = 0; i < size; ++i) {
        // Slots past the image's own table are filled with black.
        const QRgb c = i < table.size() ? table[i] : 0;
        map->Colors[i] = {GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))};
    }
    // true selects the GIF89 version header.
    EGifSetGifVersion(gif, true);
    // The screen descriptor carries the global colour map with colour resolution 8; the image
    // covers the whole screen, is not interlaced and has no local map, so rows go out top to
    // bottom.
    bool ok = EGifPutScreenDesc(gif, img.width(), img.height(), 8, 0, map) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, img.width(), img.height(), false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < img.height(); ++y)
        ok = EGifPutLine(gif, const_cast<GifPixelType*>(img.constScanLine(y)), img.width()) == GIF_OK;
    // The map and file are released before any throw.
    GifFreeMapObject(map);
    EGifCloseFile(gif, &err);
    if (!ok)
        throw std::runtime_error("cannot encode " + path.toStdString());
}

void writeGreyGif(const QImage& image, const QString& path)
{
    QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QImage out(rgb.size(), QImage::Format_Indexed8);
    QList<QRgb> table;
    // Index i holds grey i, so a pixel's grey level is also its palette index.
    for (int i = 0; i < 256; ++i)
        table << qRgb(i, i, i);
    out.setColorTable(table);
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb* src = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* dst = out.scanLine(y);
        // qGray gives a weighted 0 to 255 luminance, which fits a uchar.
        for (int x = 0; x < rgb.width(); ++x)
            dst[x] = uchar(qGray(src[x]));
    }
    writeGif(out, path);
}

void writeColourGif(const QImage& image, const QString& path)
{
    QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    // Exact when the picture has 256 colours or fewer, else Qt's reduction.
    std::map<QRgb, int> colours;
    // Scanning stops once a 257th colour appears, since the exact palette is then ruled out.
    for (int y = 0; y < rgb.height() && colours.size() <= 256; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        // Alpha is forced to opaque so colours differing only in alpha share one entry.
        for (int x = 0; x < rgb.width() && colours.size() <= 256; ++x)
            colours.emplace(row[x] | 0xFF000000u, 0);
    }
    if (colours.size() <= 256) {
        QImage out(rgb.size(), QImage::Format_Indexed8);
        QList<QRgb> table;
        // std::map iterates in ascending ARGB order, so palette indices follow that order; each
        // map value becomes its colour's index for the lookup below.
        for (auto& [c, i] : colours) {
            i = int(table.size());
            table << c;
        }
        out.setColorTable(table);
        for (int y = 0; y < rgb.height(); ++y) {
            const QRgb* src = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
            uchar* dst = out.scanLine(y);
            for (int x = 0; x < rgb.width(); ++x)
                dst[x] = uchar(colours[src[x] | 0xFF000000u]);
        }
        writeGif(out, path);
        return;
    }
    writeGif(rgb.convertToFormat(QImage::Format_Indexed8, Qt::DiffuseDither | Qt::PreferDither), path);
}

void writeSteppedGif(QImage img, const QString& path)
{
    img = img.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            // Rounds to the nearest multiple of 17, leaving 16 levels from 0 to 255: 100 gives
            // (108 / 17) * 17 = 102. Up to 4096 colours can remain, so writeColourGif may still
            // dither.
            const auto step = [](int c) { return (c + 8) / 17 * 17; };
            row[x] = qRgb(step(qRed(row[x])), step(qGreen(row[x])), step(qBlue(row[x])));
        }
    }
    writeColourGif(img, path);
}

void writeJpeg(const QImage& image, const QString& path, int quality)
{
    // RGB888 rows are packed R, G, B bytes, matching input_components 3 and JCS_RGB.
    QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    FILE* f = std::fopen(path.toLocal8Bit().constData(), "wb");
    if (!f)
        throw std::runtime_error("cannot write " + path.toStdString());
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    jpeg_stdio_dest(&c, f);
    c.image_width = JDIMENSION(rgb.width());
    c.image_height = JDIMENSION(rgb.height());
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    // jpeg_set_defaults reads in_color_space, so the input description must come first; the
    // quality call then overrides the default tables, and TRUE keeps them to baseline values.
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, quality, TRUE);
    jpeg_start_compress(&c, TRUE);
    while (c.next_scanline < c.image_height) {
        // next_scanline counts rows already accepted, so each pass hands over the next image row.
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(int(c.next_scanline)));
        jpeg_write_scanlines(&c, &row, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    std::fclose(f);
}

} // namespace artwork
