// Our pictures at twice the resolution: NAME@2x.gif (or .jpg) beside NAME.gif
// in the resources, drawn again by tools/artwork at double size for screens
// of a device pixel ratio above 1. The 2x picture shows the same thing in the
// same place as the 1x one, at full resolution rather than enlarged, and keeps
// its format and its transparent colour. Pixel art and the pictures whose
// exact pixels a rule reads have no 2x picture.
#include "ui/pictures.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QColor>
#include <QImage>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

struct Doubled {
    const char* path; // in the resources, the 1x file
    bool transparent;  // shown with its bottom-left pixel's colour left out
    int maxColours;    // the most colours the picture may have (0: a JPEG)
};

// Every picture that comes at 2x too.
const Doubled DoubledPictures[] = {
    {"pictures/LAMPE.gif", true, 256},     {"pictures/ZETTEL.gif", true, 256},
    {"pictures/WALZE.gif", true, 256},     {"pictures/DOCTOR.gif", false, 256},
    {"pictures/MAERCHEN.gif", false, 256}, {"pictures/MUSTER.gif", false, 256},
    {"pictures/SUKU.gif", false, 256},     {"pictures/PUZ72.jpg", false, 0},
    {"pictures/WEIH.jpg", false, 0},
    // The number riddle's digit discs and food pictures, 16 colours each.
    {"bitmaps/14040.gif", false, 16}, {"bitmaps/14041.gif", false, 16}, {"bitmaps/14042.gif", false, 16},
    {"bitmaps/14043.gif", false, 16}, {"bitmaps/14044.gif", false, 16}, {"bitmaps/14045.gif", false, 16},
    {"bitmaps/14046.gif", false, 16}, {"bitmaps/14047.gif", false, 16}, {"bitmaps/14048.gif", false, 16},
    {"bitmaps/14049.gif", false, 16}, {"bitmaps/14050.gif", false, 16}, {"bitmaps/14051.gif", false, 16},
    {"bitmaps/14052.gif", false, 16}, {"bitmaps/14053.gif", false, 16}, {"bitmaps/14054.gif", false, 16},
    {"bitmaps/14055.gif", false, 16}, {"bitmaps/14056.gif", false, 16}, {"bitmaps/14057.gif", false, 16},
    {"bitmaps/14058.gif", false, 16}, {"bitmaps/14059.gif", false, 16},
};

// The pictures that stay at 1x only: the star strip and the window icon
// (pixel art; the icon's sizes are in data/icons), the Quadrate tile sheet
// and the ice tile, the QR code's square modules, and the tiles of the
// digger, the warehouse and the fifteen puzzle.
const char* const SingleOnly[] = {
    "pictures/STERNE.gif", "pictures/ICON.gif", "pictures/MAC.gif",   "pictures/QRCODE.gif",
    "pictures/EIS.gif",    "bitmaps/4400.gif",  "bitmaps/4401.gif",   "bitmaps/4402.gif",
    "bitmaps/4403.gif",    "bitmaps/4404.gif",  "bitmaps/4405.gif",   "bitmaps/4406.gif",
    "bitmaps/4407.gif",    "bitmaps/4408.gif",  "bitmaps/4409.gif",   "bitmaps/4410.gif",
    "bitmaps/3777.gif",    "bitmaps/3778.gif",  "bitmaps/3779.gif",   "bitmaps/3780.gif",
    "bitmaps/7002.gif",
};

void PrintTo(const Doubled& d, std::ostream* os) { *os << d.path; }

std::string doubledPath(const std::string& path)
{
    return path.substr(0, path.rfind('.')) + "@2x" + path.substr(path.rfind('.'));
}

std::vector<uint8_t> bytesOf(const std::string& path) { return ui::LoadResourceBytes(":/" + path); }

QImage load(const std::string& path)
{
    const std::vector<uint8_t> bytes = bytesOf(path);
    return ui::DecodePicture(bytes.data(), bytes.size()).convertToFormat(QImage::Format_RGB32);
}

int channel(QRgb c, int k) { return k == 0 ? qRed(c) : k == 1 ? qGreen(c) : qBlue(c); }

// Each block of f x f pixels to its average.
QImage shrunk(const QImage& img, int f)
{
    QImage out(img.width() / f, img.height() / f, QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            int sum[3] = {0, 0, 0};
            for (int dy = 0; dy < f; ++dy)
                for (int dx = 0; dx < f; ++dx)
                    for (int k = 0; k < 3; ++k)
                        sum[k] += channel(img.pixel(f * x + dx, f * y + dy), k);
            const int n = f * f;
            out.setPixel(x, y, qRgb((sum[0] + n / 2) / n, (sum[1] + n / 2) / n, (sum[2] + n / 2) / n));
        }
    return out;
}

// The mean absolute difference per channel between a's pixels in area and
// b's pixels moved by shift.
double meanDifference(const QImage& a, const QImage& b, const QRect& area, QPoint shift = {})
{
    double sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            for (int k = 0; k < 3; ++k)
                sum += std::abs(channel(a.pixel(x, y), k) - channel(b.pixel(x + shift.x(), y + shift.y()), k));
    return sum / (3.0 * area.width() * area.height());
}

// A clear edge of the 1x picture: between a pixel and its right or lower
// neighbour, a step of at least 96 in a channel.
struct Edge {
    int x, y, dx, dy;
    int k, step; // the channel of the largest step, and the step
};

std::vector<Edge> edgesOf(const QImage& img)
{
    std::vector<Edge> edges;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
                if (x + dx >= img.width() || y + dy >= img.height())
                    continue;
                Edge e{x, y, dx, dy, 0, 0};
                for (int k = 0; k < 3; ++k) {
                    const int step = std::abs(channel(img.pixel(x, y), k) - channel(img.pixel(x + dx, y + dy), k));
                    if (step > e.step)
                        e = {x, y, dx, dy, k, step};
                }
                if (e.step >= 96)
                    edges.push_back(e);
            }
    return edges;
}

// The 2x picture's four pixels across an edge of the 1x picture (two of each
// side), each the average of the two beside each other along the edge.
std::array<double, 4> across(const QImage& big, const Edge& e)
{
    std::array<double, 4> v{};
    for (int i = 0; i < 4; ++i) {
        const int x = 2 * e.x + (e.dx ? i : 0), y = 2 * e.y + (e.dy ? i : 0);
        v[size_t(i)] = (channel(big.pixel(x, y), e.k) + channel(big.pixel(x + e.dy, y + e.dx), e.k)) / 2.0;
    }
    return v;
}

std::string nameOf(const char* path)
{
    const std::string p = path;
    const size_t slash = p.find('/'), dot = p.rfind('.');
    return p.substr(slash + 1, dot - slash - 1);
}

class At2x : public ::testing::TestWithParam<Doubled> {
protected:
    void SetUp() override
    {
        small = load(GetParam().path);
        big = load(doubledPath(GetParam().path));
        ASSERT_FALSE(small.isNull());
        ASSERT_EQ(big.size(), small.size() * 2) << "the 2x picture is exactly twice the size";
    }
    QImage small, big;
};

} // namespace

// Every picture of the resources is either drawn at 2x too or listed as 1x
// only, and every 2x picture belongs to a 1x one of the first kind: a new
// picture is sorted, and a missing 2x file is found.
TEST(ArtworkInventory, EveryPictureIsDoubledOrListedAsSingle)
{
    std::set<std::string> doubled, single;
    for (const Doubled& d : DoubledPictures)
        doubled.insert(d.path);
    for (const char* s : SingleOnly)
        single.insert(s);
    for (const char* folder : {"pictures", "bitmaps"})
        for (const QString& file : QDir(QStringLiteral(":/") + folder).entryList(QDir::Files)) {
            const std::string path = std::string(folder) + "/" + file.toStdString();
            const size_t at = path.find("@2x.");
            if (at != std::string::npos) {
                const std::string base = path.substr(0, at) + path.substr(at + 3);
                EXPECT_TRUE(doubled.count(base)) << path << " belongs to no picture drawn at 2x";
                continue;
            }
            EXPECT_TRUE(doubled.count(path) + single.count(path) == 1)
                << path << " is to be listed either as drawn at 2x or as 1x only";
        }
    for (const std::string& path : doubled)
        EXPECT_TRUE(QFile::exists(QString::fromStdString(":/" + doubledPath(path)))) << path << " has no 2x picture";
    for (const std::string& path : single) {
        EXPECT_TRUE(QFile::exists(QString::fromStdString(":/" + path))) << path << " is missing";
        EXPECT_FALSE(QFile::exists(QString::fromStdString(":/" + doubledPath(path))))
            << path << " stays 1x only: its exact pixels count";
    }
}

// A GIF stays a GIF and a JPEG a JPEG, and the colours stay within the 1x
// picture's limit (the number riddle's pictures have 16); a grey picture
// stays grey.
TEST_P(At2x, KeepsTheFormatAndTheColours)
{
    const std::vector<uint8_t> a = bytesOf(GetParam().path), b = bytesOf(doubledPath(GetParam().path));
    ASSERT_GE(a.size(), 4u);
    ASSERT_GE(b.size(), 4u);
    EXPECT_TRUE(std::equal(a.begin(), a.begin() + 3, b.begin())) << "the same file format";
    bool grey = true;
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x)
            grey = grey && qRed(small.pixel(x, y)) == qGreen(small.pixel(x, y)) &&
                   qGreen(small.pixel(x, y)) == qBlue(small.pixel(x, y));
    std::set<QRgb> colours;
    for (int y = 0; y < big.height(); ++y)
        for (int x = 0; x < big.width(); ++x) {
            const QRgb c = big.pixel(x, y);
            colours.insert(c);
            if (grey) {
                ASSERT_TRUE(qRed(c) == qGreen(c) && qGreen(c) == qBlue(c)) << "a coloured pixel at " << x << "," << y;
            }
        }
    if (GetParam().maxColours > 0) {
        EXPECT_LE(int(colours.size()), GetParam().maxColours);
    }
}

// Shrunk to the 1x picture's size (each 2x2 block averaged), the 2x picture
// is the 1x one: compared at half the 1x resolution, where the dithering of
// the pictures reduced to Qt's 216 colours and the rounding of the others
// average out, the mean difference per channel is at most 6 (the pictures
// measure up to 4.7) and at most 17 in every region of 16 x 16 pixels of the
// 1x picture (up to 14.4, where Walze's cylinder is fitted up to half a pixel
// apart; a digit disc swapped for the next digit: 19.9 and more). And the
// layout is in place: the shrunk 2x picture matches the 1x picture better
// than the 1x picture moved by one pixel in any direction.
TEST_P(At2x, ShrunkToHalfItIsThe1xPicture)
{
    const QImage halved = shrunk(big, 2);
    const QImage a = shrunk(small, 2), b = shrunk(big, 4);
    EXPECT_LE(meanDifference(a, b, a.rect()), 6.0);
    double worst = 0;
    QRect worstRegion;
    for (int y = 0; y < a.height(); y += 8)
        for (int x = 0; x < a.width(); x += 8) {
            const QRect region = QRect(x, y, 8, 8) & a.rect();
            const double d = meanDifference(a, b, region);
            if (d > worst) {
                worst = d;
                worstRegion = QRect(2 * x, 2 * y, 2 * region.width(), 2 * region.height());
            }
        }
    EXPECT_LE(worst, 17.0) << "in the 1x picture's region at " << worstRegion.x() << "," << worstRegion.y();

    const QRect inner = small.rect().adjusted(1, 1, -1, -1);
    const double inPlace = meanDifference(halved, small, inner);
    for (const QPoint shift : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
        EXPECT_LT(inPlace, meanDifference(halved, small, inner, shift))
            << "the 2x picture's layout is off: the 1x picture moved by " << shift.x() << "," << shift.y()
            << " matches it better";
}

// Drawn at full resolution, not enlarged. Across the 1x picture's clear edges
// (a step of 96 or more between neighbours): an enlargement that repeats each
// pixel four times has uniform 2x2 blocks there, so at a fifth of the edges
// or more the 2x block must hold a quarter of the step (the pictures: 39 %
// and more; repeated pixels: none); and a smooth enlargement spreads each
// step over the pixels around it, so at three in ten edges or more the 2x
// picture must take three quarters of the step within one pixel (the
// pictures: 56 % and more; smoothly enlarged, also when reduced to 16 or 256
// colours or saved as a JPEG again: 12 % at most).
TEST_P(At2x, IsDrawnAtFullResolutionNotEnlarged)
{
    const std::vector<Edge> edges = edgesOf(small);
    ASSERT_GE(edges.size(), 20u) << "a picture with edges to compare";
    int unevenBlocks = 0, sharp = 0;
    for (const Edge& e : edges) {
        const auto v = across(big, e);
        int lo = 255, hi = 0;
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx) {
                const int c = channel(big.pixel(2 * e.x + dx, 2 * e.y + dy), e.k);
                lo = std::min(lo, c);
                hi = std::max(hi, c);
            }
        unevenBlocks += 4 * (hi - lo) >= e.step;
        double largest = 0;
        for (size_t i = 0; i + 1 < v.size(); ++i)
            largest = std::max(largest, std::abs(v[i + 1] - v[i]));
        sharp += 4 * largest >= 3 * e.step;
    }
    const double n = double(edges.size());
    EXPECT_GE(unevenBlocks / n, 0.2) << "the 2x picture looks like the 1x one with each pixel repeated";
    EXPECT_GE(sharp / n, 0.3) << "the 2x picture looks like the 1x one smoothly enlarged";
}

INSTANTIATE_TEST_SUITE_P(Artwork, At2x, ::testing::ValuesIn(DoubledPictures),
                         [](const auto& info) { return nameOf(info.param.path); });

namespace {

std::vector<Doubled> transparentPictures()
{
    std::vector<Doubled> out;
    for (const Doubled& d : DoubledPictures)
        if (d.transparent)
            out.push_back(d);
    return out;
}

class At2xTransparent : public At2x {};

} // namespace

// The colour left out is the bottom-left pixel's: the same in the 2x
// picture, and the background stays that colour throughout: wherever the 1x
// picture has it in a pixel and all eight around, the 2x picture has it in
// the whole block (no tinted halo or box round the drawing).
TEST_P(At2xTransparent, KeepsTheTransparentColour)
{
    const QRgb clear = small.pixel(0, small.height() - 1);
    EXPECT_EQ(QColor(big.pixel(0, big.height() - 1)).name(), QColor(clear).name()) << "the bottom-left pixel";
    int background = 0, kept = 0;
    for (int y = 1; y + 1 < small.height(); ++y)
        for (int x = 1; x + 1 < small.width(); ++x) {
            bool inside = true;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    inside = inside && small.pixel(x + dx, y + dy) == clear;
            if (!inside)
                continue;
            ++background;
            bool whole = true;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                    whole = whole && big.pixel(2 * x + dx, 2 * y + dy) == clear;
            kept += whole;
        }
    EXPECT_GT(background, 0);
    EXPECT_EQ(kept, background) << "background pixels of the 1x picture not left out in the 2x one";
}

INSTANTIATE_TEST_SUITE_P(Artwork, At2xTransparent, ::testing::ValuesIn(transparentPictures()),
                         [](const auto& info) { return nameOf(info.param.path); });
