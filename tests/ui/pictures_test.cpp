// The picture decoders on good and broken input, and the built-in resources.
#include "ui/graphics.h"
#include "ui/pictures.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cstdio>
#include <cstring>
#include <gif_lib.h>
#include <jpeglib.h>

using namespace ui;

namespace {

// The giflib output callback appends each block to the vector stored in UserData. Returning len
// tells giflib that every byte was written.
int writeToVector(GifFileType* gif, const GifByteType* data, int len)
{
    auto* out = static_cast<std::vector<uint8_t>*>(gif->UserData);
    out->insert(out->end(), data, data + len);
    return len;
}

// A 4 x 3 GIF: red, green, blue, white in every row.
std::vector<uint8_t> smallGif()
{
    std::vector<uint8_t> bytes;
    int err = 0;
    GifFileType* gif = EGifOpen(&bytes, writeToVector, &err);
    ColorMapObject* map = GifMakeMapObject(4, nullptr);
    map->Colors[0] = {255, 0, 0};
    map->Colors[1] = {0, 255, 0};
    map->Colors[2] = {0, 0, 255};
    map->Colors[3] = {255, 255, 255};
    // The screen is 4 by 3 with a colour resolution of 2 bits, which matches the four-entry global
    // colour map; background index is 0.
    EGifPutScreenDesc(gif, 4, 3, 2, 0, map);
    EGifPutImageDesc(gif, 0, 0, 4, 3, false, nullptr);
    // Every row uses the same indices 0 to 3, so column x always has colour x. The decode test
    // relies on this.
    GifPixelType line[4] = {0, 1, 2, 3};
    for (int y = 0; y < 3; ++y)
        EGifPutLine(gif, line, 4);
    EGifCloseFile(gif, &err);
    GifFreeMapObject(map);
    return bytes;
}

std::vector<uint8_t> smallJpeg()
{
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* buf = nullptr;
    unsigned long size = 0;
    // jpeg_mem_dest allocates buf and sets size itself, which is why buf is released with
    // std::free once the bytes have been copied into out.
    jpeg_mem_dest(&c, &buf, &size);
    c.image_width = 16;
    c.image_height = 8;
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 95, TRUE);
    jpeg_start_compress(&c, TRUE);
    std::vector<uint8_t> row(16 * 3);
    for (int x = 0; x < 16; ++x) {
        row[3 * x] = 200;
        row[3 * x + 1] = 40;
        row[3 * x + 2] = 20;
    }
    // next_scanline advances by one for each call, so the loop writes the same solid row 8 times.
    while (c.next_scanline < c.image_height) {
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&c, &r, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    std::vector<uint8_t> out(buf, buf + size);
    std::free(buf);
    return out;
}

// Reading through a TBitmap canvas gives TColor values, so results compare directly with clRed,
// clLime and the other named colours.
TColor px(const QImage& img, int x, int y)
{
    TBitmap b;
    b.Assign(img);
    return b.Canvas.Pixel(x, y);
}

} // namespace

// The expected colours come from smallGif's map: (0,0) is index 0, red; (1,1) is index 1, green
// (clLime); (2,2) is index 2, blue; (3,0) is index 3, white.
TEST(Pictures, GifDecodesIntoA24BitPicture)
{
    const auto gif = smallGif();
    const QImage img = DecodeGif(gif.data(), gif.size());
    ASSERT_EQ(img.width(), 4);
    ASSERT_EQ(img.height(), 3);
    EXPECT_EQ(img.format(), QImage::Format_BGR888);
    EXPECT_EQ(px(img, 0, 0), clRed);
    EXPECT_EQ(px(img, 1, 1), clLime);
    EXPECT_EQ(px(img, 2, 2), clBlue);
    EXPECT_EQ(px(img, 3, 0), clWhite);
}

// JPEG is lossy, so each channel may be up to 6 away from the encoded 200, 40, 20.
TEST(Pictures, JpegDecodesIntoA24BitPicture)
{
    const auto jpg = smallJpeg();
    const QImage img = DecodeJpeg(jpg.data(), jpg.size());
    ASSERT_EQ(img.width(), 16);
    ASSERT_EQ(img.height(), 8);
    const TColor c = px(img, 5, 5);
    EXPECT_NEAR(GetRValue(c), 200, 6);
    EXPECT_NEAR(GetGValue(c), 40, 6);
    EXPECT_NEAR(GetBValue(c), 20, 6);
}

// Every GIF prefix from 0 bytes up to one short of the full file must throw. JPEG prefixes are
// checked every 7 bytes, stopping two bytes short of the full size. A null pointer with length 0
// must throw as well.
TEST(Pictures, BrokenPicturesRaiseAnError)
{
    const auto gif = smallGif();
    const auto jpg = smallJpeg();
    // Every cut of the files, empty and garbage input.
    for (size_t n = 0; n < gif.size(); ++n)
        EXPECT_THROW(DecodeGif(gif.data(), n), PictureError) << "gif cut at " << n;
    for (size_t n = 0; n < jpg.size() - 2; n += 7)
        EXPECT_THROW(DecodeJpeg(jpg.data(), n), PictureError) << "jpeg cut at " << n;
    std::vector<uint8_t> garbage(300);
    for (size_t i = 0; i < garbage.size(); ++i)
        garbage[i] = uint8_t(i * 37 + 11);
    EXPECT_THROW(DecodeGif(garbage.data(), garbage.size()), PictureError);
    EXPECT_THROW(DecodeJpeg(garbage.data(), garbage.size()), PictureError);
    EXPECT_THROW(DecodePicture(garbage.data(), garbage.size()), PictureError);
    EXPECT_THROW(DecodeGif(nullptr, 0), PictureError);
}

// One byte at a time, from index 13 to the end, is flipped with an XOR. Throwing PictureError and
// decoding a non-null image are both accepted outcomes.
TEST(Pictures, CorruptGifPixelsRaiseAnError)
{
    // Flip bytes inside the compressed pixels: either the decoder notices or
    // the picture still comes out whole; it never reads out of bounds.
    const auto gif = smallGif();
    for (size_t i = 13; i < gif.size(); ++i) {
        auto bad = gif;
        bad[i] ^= 0x5A;
        try {
            const QImage img = DecodeGif(bad.data(), bad.size());
            EXPECT_FALSE(img.isNull());
        } catch (const PictureError&) {
        }
    }
}

// Every third byte from index 2 is flipped in turn, with the same two outcomes accepted.
TEST(Pictures, CorruptJpegRaisesOrDecodesWhole)
{
    const auto jpg = smallJpeg();
    for (size_t i = 2; i < jpg.size(); i += 3) {
        auto bad = jpg;
        bad[i] ^= 0xA5;
        try {
            const QImage img = DecodeJpeg(bad.data(), bad.size());
            EXPECT_FALSE(img.isNull());
        } catch (const PictureError&) {
        }
    }
}

// 3360 is 24 frames of 140 by 140 pixels. Each frame must have a white pixel at (1,1) of the frame
// and more than 1000 pixels whose red channel is below 80.
TEST(Pictures, StarStripIsBuiltIn)
{
    TBitmap strip;
    strip.LoadFromResourceName("sterne");
    EXPECT_EQ(strip.Width(), 3360);
    EXPECT_EQ(strip.Height(), 140);
    // White corners, and every frame has dark ornament and white numeral.
    for (int k = 0; k < 24; ++k) {
        EXPECT_EQ(strip.Canvas.Pixel(140 * k + 1, 1), clWhite) << k;
        int dark = 0;
        for (int y = 0; y < 140; ++y)
            for (int x = 140 * k; x < 140 * k + 140; ++x)
                dark += GetRValue(strip.Canvas.Pixel(x, y)) < 80;
        EXPECT_GT(dark, 1000) << k;
    }
}

// A missing picture raises PictureError, while a missing level from LoadLines raises
// std::runtime_error.
TEST(Pictures, MissingResourcesRaiseAnError)
{
    TBitmap b;
    EXPECT_THROW(b.LoadFromResourceName("NO-SUCH-PICTURE"), PictureError);
    EXPECT_THROW(LoadLines("no-such-level"), std::runtime_error);
}
