/*
 * Decodes GIF and JPEG bytes into 24-bit BGR images and loads pictures and text lines from the Qt
 * resources. DecodePicture picks a decoder by the leading bytes; the GIF path reads the whole file
 * from memory through a callback and draws only its first frame, while the JPEG path turns libjpeg
 * errors and warnings into PictureError through longjmp. Resource pictures are searched along a
 * fixed order of paths, and decode errors are prefixed with the picture's name.
 */
#include "ui/pictures.h"

#include "base/text_lines.h"

#include <QFile>
#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

#include <gif_lib.h>
#include <jpeglib.h>

namespace ui {

// ---------------------------------------------------------------------------
// GIF

namespace {

struct MemReader {
    const uint8_t* data;
    size_t size;
    size_t pos;
};

int readGif(GifFileType* gif, GifByteType* buf, int len)
{
    auto* r = static_cast<MemReader*>(gif->UserData);
    if (len <= 0)
        return 0;
    // Copies at most what is left, so a read past the end of the data returns fewer bytes than
    // asked.
    const size_t n = std::min(size_t(len), r->size - r->pos);
    std::memcpy(buf, r->data + r->pos, n);
    r->pos += n;
    return int(n);
}

std::string gifError(int code)
{
    const char* s = GifErrorString(code);
    return s ? s : "error " + std::to_string(code);
}

// Lets unique_ptr close the file on every exit, the throws below included; the close error is
// ignored.
struct GifCloser {
    void operator()(GifFileType* g) const
    {
        int err = 0;
        DGifCloseFile(g, &err);
    }
};

} // namespace

QImage DecodeGif(const uint8_t* data, size_t size)
{
    if (!data || size == 0)
        throw PictureError("GIF picture is empty");
    MemReader reader{data, size, 0};
    int err = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&reader, readGif, &err));
    if (!gif)
        throw PictureError(std::string("GIF picture cannot be read: ") + gifError(err));
    // DGifSlurp reads every frame into SavedImages at once; only the first is drawn.
    if (DGifSlurp(gif.get()) != GIF_OK)
        throw PictureError(std::string("GIF picture is broken: ") + gifError(gif->Error));
    if (gif->ImageCount < 1)
        throw PictureError("GIF picture holds no image");

    const int w = gif->SWidth, h = gif->SHeight;
    // The bound keeps the image at most 16384 × 16384 × 3 bytes, about 768 MiB.
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384)
        throw PictureError("GIF picture has an invalid size");
    const SavedImage& frame = gif->SavedImages[0];
    const GifImageDesc& d = frame.ImageDesc;
    const ColorMapObject* map = d.ColorMap ? d.ColorMap : gif->SColorMap;
    if (!map || !map->Colors || map->ColorCount <= 0)
        throw PictureError("GIF picture has no colour table");
    if (!frame.RasterBits || d.Width <= 0 || d.Height <= 0)
        throw PictureError("GIF picture has no pixels");

    // The colour table as blue, green, red bytes in a 32-bit word each;
    // indexes beyond it are an error.
    uint32_t bgr[256] = {};
    // At most 256 entries are copied; the rest of bgr stays zero, and an index into that zero part
    // raises an error once its row is done.
    const int colours = std::min(map->ColorCount, 256);
    for (int i = 0; i < colours; ++i)
        bgr[i] = uint32_t(map->Colors[i].Blue) | (uint32_t(map->Colors[i].Green) << 8) |
                 (uint32_t(map->Colors[i].Red) << 16);

    QImage img(w, h, QImage::Format_BGR888);
    // When the frame covers the whole screen every pixel is written below, so the background fill
    // is skipped.
    const bool covers = d.Left == 0 && d.Top == 0 && d.Width == w && d.Height == h;
    if (!covers) {
        // Around a smaller image: the logical screen's background colour,
        // white when it has none.
        uint8_t bg[3] = {255, 255, 255};
        // The background index is used only when it lies inside the global table.
        if (gif->SColorMap && gif->SBackGroundColor < gif->SColorMap->ColorCount) {
            const GifColorType c = gif->SColorMap->Colors[gif->SBackGroundColor];
            bg[0] = c.Blue;
            bg[1] = c.Green;
            bg[2] = c.Red;
        }
        for (int y = 0; y < h; ++y) {
            uint8_t* row = img.scanLine(y);
            for (int x = 0; x < w; ++x)
                std::memcpy(row + 3 * x, bg, 3);
        }
    }
    // The frame's columns clipped to the screen: a frame at Left -2, Width 10 on a screen 6 wide
    // draws x 0 to 5 and starts reading its raster at column 2.
    const int x0 = std::max(0, d.Left), x1 = std::min(w, d.Left + d.Width);
    for (int y = 0; y < d.Height; ++y) {
        const int iy = d.Top + y;
        if (iy < 0 || iy >= h)
            continue;
        uint8_t* out = img.scanLine(iy) + 3 * x0;
        const GifByteType* src = frame.RasterBits + size_t(y) * d.Width + (x0 - d.Left);
        uint8_t used = 0;
        // Four bytes stored per pixel, three kept: the fourth is overwritten
        // by the next pixel. The row's last pixel is stored exactly.
        for (int x = x0; x < x1 - 1; ++x, out += 3) {
            const uint8_t idx = *src++;
            used = std::max(used, idx);
            std::memcpy(out, &bgr[idx], 4);
        }
        if (x1 > x0) {
            const uint8_t idx = *src;
            used = std::max(used, idx);
            std::memcpy(out, &bgr[idx], 3);
        }
        // The check follows the row's writes, so an index outside the table fails the whole decode
        // instead of leaving the black pixels it gave.
        if (used >= colours)
            throw PictureError("GIF picture uses a colour outside its table");
    }
    return img;
}

// ---------------------------------------------------------------------------
// JPEG

namespace {

// jpeg_error_mgr must come first: libjpeg hands back the mgr pointer and jpegFail casts it to the
// whole struct.
struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// Formats libjpeg's message into the struct, then jumps back to the setjmp in DecodeJpeg; it never
// returns to libjpeg.
void jpegFail(j_common_ptr cinfo)
{
    auto* e = reinterpret_cast<JpegError*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, e->message);
    std::longjmp(e->jump, 1);
}

// A warning (such as a picture that ends too early) is an error for us: a
// half-decoded picture must not pass as a good one.
void jpegWarn(j_common_ptr cinfo, int level)
{
    // Negative levels are warnings; zero and above are trace messages and are ignored.
    if (level < 0)
        jpegFail(cinfo);
}

} // namespace

QImage DecodeJpeg(const uint8_t* data, size_t size)
{
    if (!data || size == 0)
        throw PictureError("JPEG picture is empty");
    jpeg_decompress_struct cinfo;
    JpegError err;
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpegFail;
    err.mgr.emit_message = jpegWarn;
    err.message[0] = 0;
    // Everything that must survive a longjmp lives outside this frame's
    // automatic C++ objects: the image is created only after the header.
    QImage* volatile result = nullptr;
    // A nonzero return means a handler jumped here; the image, if made, is freed and the
    // decompressor released.
    if (setjmp(err.jump)) {
        delete result;
        jpeg_destroy_decompress(&cinfo);
        throw PictureError(std::string("JPEG picture is broken: ") + err.message);
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(&cinfo, TRUE);
    // JCS_EXT_BGR makes libjpeg write blue, green, red bytes, the layout of Format_BGR888 rows, so
    // scanlines are decoded straight into the image.
    cinfo.out_color_space = JCS_EXT_BGR;
    jpeg_start_decompress(&cinfo);
    // Three components are needed for that layout; the size bound is the same as for GIF.
    if (cinfo.output_width == 0 || cinfo.output_height == 0 || cinfo.output_width > 16384 ||
        cinfo.output_height > 16384 || cinfo.output_components != 3) {
        jpeg_destroy_decompress(&cinfo);
        throw PictureError("JPEG picture has an invalid size");
    }
    result = new QImage(int(cinfo.output_width), int(cinfo.output_height), QImage::Format_BGR888);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = result->scanLine(int(cinfo.output_scanline));
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    QImage img = std::move(*result);
    delete result;
    return img;
}

QImage DecodePicture(const uint8_t* data, size_t size)
{
    // GIF files start with "GIF", JPEG files with the bytes FF D8; anything else is rejected.
    if (size >= 3 && std::memcmp(data, "GIF", 3) == 0)
        return DecodeGif(data, size);
    if (size >= 2 && data[0] == 0xFF && data[1] == 0xD8)
        return DecodeJpeg(data, size);
    throw PictureError("unknown picture format");
}

// ---------------------------------------------------------------------------
// Resources

std::vector<uint8_t> LoadResourceBytes(const std::string& path)
{
    QFile f(QString::fromStdString(path));
    // Throws std::runtime_error rather than PictureError, so a missing resource passes
    // decodeResource's handler unprefixed.
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("resource missing: " + path);
    const QByteArray bytes = f.readAll();
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

// The resource path of a picture ("@2x" for its double-resolution version),
// or "" when there is none.
static std::string findPicture(const std::string& name, const char* suffix = "")
{
    const QString n = QString::fromStdString(name), s = QString::fromLatin1(suffix);
    const QStringList candidates = {
        ":/pictures/" + n.toUpper() + s + ".gif", ":/pictures/" + n.toUpper() + s + ".jpg",
        ":/bitmaps/" + n.toLower() + s + ".gif",  ":/bitmaps/" + n.toLower() + s + ".jpg",
    };
    for (const QString& c : candidates)
        if (QFile::exists(c))
            return c.toStdString();
    return {};
}

bool HasResourcePicture(const std::string& name) { return !findPicture(name).empty(); }

static QImage decodeResource(const std::string& name, const std::string& path)
{
    const std::vector<uint8_t> bytes = LoadResourceBytes(path);
    try {
        return DecodePicture(bytes.data(), bytes.size());
    } catch (const PictureError& e) {
        // Only decode errors get the name prefix, as in "STERNE: GIF picture is broken: ...".
        throw PictureError(name + ": " + e.what());
    }
}

QImage LoadResourcePicture(const std::string& name)
{
    const std::string path = findPicture(name);
    if (path.empty())
        throw PictureError("picture missing: " + name);
    return decodeResource(name, path);
}

QImage LoadResourcePicture(const std::string& name, int scale)
{
    // Below scale 2, or without an "@2x" file, the plain picture is loaded with its default device
    // pixel ratio.
    if (scale >= 2) {
        const std::string path = findPicture(name, "@2x");
        if (!path.empty()) {
            QImage picture = decodeResource(name, path);
            picture.setDevicePixelRatio(2);
            return picture;
        }
    }
    return LoadResourcePicture(name);
}

namespace {
std::vector<std::string> resourceLines(const std::string& path)
{
    const std::vector<uint8_t> bytes = LoadResourceBytes(path);
    return base::SplitLines(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}
} // namespace

std::vector<std::string> LoadLines(const std::string& name) { return resourceLines(":/levels/" + name + ".txt"); }

std::vector<std::string> LoadTextLines(const std::string& name) { return resourceLines(":/texts/" + name + ".txt"); }

} // namespace ui
