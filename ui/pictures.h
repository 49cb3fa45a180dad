// Picture decoding (GIF through giflib, JPEG through libjpeg) and the
// program's built-in resources. A broken picture raises PictureError.
#pragma once

#include <QImage>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace ui {

class PictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Both return a 24-bit image (QImage::Format_BGR888).
QImage DecodeGif(const uint8_t* data, size_t size);
QImage DecodeJpeg(const uint8_t* data, size_t size);
// Picks the decoder by the file's signature.
QImage DecodePicture(const uint8_t* data, size_t size);

// A picture of the resources by name or number ("STERNE", "4400"): looked up
// as pictures/<NAME>.gif or .jpg, then bitmaps/<name>.gif or .jpg. Names are
// case-insensitive.
QImage LoadResourcePicture(const std::string& name);
// The same for a screen drawn at `scale`: from 2 on, the picture's
// double-resolution version (NAME@2x) where there is one, with a device
// pixel ratio of 2.
QImage LoadResourcePicture(const std::string& name, int scale);
bool HasResourcePicture(const std::string& name);

// A level text of the resources (levels/<name>.txt) as its lines, without
// line ends; trailing blanks are kept.
std::vector<std::string> LoadLines(const std::string& name);
// A riddle's text of the resources (texts/<name>.txt) as its lines.
std::vector<std::string> LoadTextLines(const std::string& name);

// The raw bytes of a resource path (":/..."); throws when it is missing.
std::vector<uint8_t> LoadResourceBytes(const std::string& path);

} // namespace ui
