// libFuzzer targets for picture decoding: a broken picture may only raise
// PictureError. ADVENT_FUZZ_JPEG picks the decoder.
#include "ui/pictures.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
#if ADVENT_FUZZ_JPEG
        const QImage img = ui::DecodeJpeg(data, size);
#else
        const QImage img = ui::DecodeGif(data, size);
#endif
        (void)img.pixel(0, 0);
    } catch (const ui::PictureError&) {
    }
    return 0;
}
