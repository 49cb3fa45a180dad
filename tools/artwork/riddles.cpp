// The pictures of the riddle doors: Kodiana's circle pattern ("Muster"), the
// gift code ("Code"), the fairy-tale illustration and its jumbled text
// ("Märchen"), and the Doctor's note and portrait ("Doctor"). The drawn
// pictures come at 1x and 2x; the code, a grid of square modules, at 1x only.
#include "artwork.h"
#include "doctor_note.h"
#include "maerchen_text.h"

#include "doors/riddles/muster_pattern.h"
#include "base/random.h"

#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <cmath>
#include <qrencode.h>
#include <stdexcept>

using namespace artwork;

namespace {

// ---------------------------------------------------------------------------
// "Muster": the construction of doors/riddles/muster_pattern.h on a square
// of 320 pixels, y upwards.

void makeMuster(const QString& dir, int scale)
{
    using namespace doors::muster;
    constexpr int W = 340, H = 341, Side = 320, X0 = 10, Y0 = 10;
    QImage img(W * scale, H * scale, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    const auto toScreen = [&](const Circle& c) {
        return QRectF(X0 + (c.x - c.r) * Side, Y0 + (1 - c.y - c.r) * Side, 2 * c.r * Side, 2 * c.r * Side);
    };
    const QRectF square(X0, Y0, Side, Side);
    p.setClipRect(square);
    QLinearGradient sky(square.topLeft(), square.bottomLeft());
    sky.setColorAt(0, QColor(18, 30, 82));
    sky.setColorAt(1, QColor(40, 64, 140));
    p.fillRect(square, sky);
    // Small stars in the sky, away from the circles.
    QRandomGenerator rng(52);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 60; ++i) {
        const QPointF at(X0 + rng.bounded(Side), Y0 + rng.bounded(Side));
        p.setBrush(QColor(255, 255, 220, 90 + rng.bounded(120)));
        p.drawEllipse(at, 0.9, 0.9);
    }
    const QPen outline(QColor(20, 20, 30), 1.6);
    const auto disc = [&](const Circle& c, const QColor& fill) {
        QRadialGradient g(toScreen(c).center() - QPointF(c.r * Side * 0.3, c.r * Side * 0.3), c.r * Side * 1.3);
        g.setColorAt(0, fill.lighter(135));
        g.setColorAt(1, fill);
        p.setPen(outline);
        p.setBrush(g);
        p.drawEllipse(toScreen(c));
    };
    disc(LeftHill, QColor(28, 132, 64));
    disc(RightHill, QColor(28, 132, 64));
    disc(Red, QColor(196, 30, 42));
    disc(Yellow, QColor(240, 196, 40));
    const Circle left = LeftWhite(), right{1 - left.x, left.y, left.r};
    p.setPen(outline);
    p.setBrush(Qt::white);
    p.drawEllipse(toScreen(left));
    p.drawEllipse(toScreen(right));
    p.setClipping(false);
    p.setPen(QPen(QColor(20, 20, 30), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(square);
    p.end();
    writeColourGif(img, scaledPath(dir + "/pictures/MUSTER.gif", scale));
}

void makeMusters(const QString& dir)
{
    for (int scale : Scales)
        makeMuster(dir, scale);
}

// ---------------------------------------------------------------------------
// "Code": a real QR code (version 1, 21 modules) of the gift code as the
// joker Rizor typed it, back to front; 4 pixels a module with a quiet zone
// of four modules makes 116 pixels.

constexpr const char* GiftCode = "IFHSREHPAPCYCQG";

QString backwards(const QString& s)
{
    QString r;
    for (int i = int(s.size()) - 1; i >= 0; --i)
        r += s[i];
    return r;
}

void makeQrCode(const QString& dir)
{
    const QByteArray text = backwards(QString::fromLatin1(GiftCode)).toLatin1();
    QRcode* code = QRcode_encodeString(text.constData(), 1, QR_ECLEVEL_M, QR_MODE_8, 1);
    if (!code)
        throw std::runtime_error("qrencode failed");
    if (code->width != 21) {
        QRcode_free(code);
        throw std::runtime_error("the gift code needs more than a version 1 code");
    }
    constexpr int Module = 4, Quiet = 4, Size = (21 + 2 * Quiet) * Module;
    QImage img(Size, Size, QImage::Format_Indexed8);
    img.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    img.fill(0);
    for (int y = 0; y < code->width; ++y)
        for (int x = 0; x < code->width; ++x)
            if (code->data[y * code->width + x] & 1)
                for (int dy = 0; dy < Module; ++dy)
                    for (int dx = 0; dx < Module; ++dx)
                        img.setPixel((x + Quiet) * Module + dx, (y + Quiet) * Module + dy, 1);
    QRcode_free(code);
    writeGif(img, dir + "/pictures/QRCODE.gif");
}

// ---------------------------------------------------------------------------
// "Märchen": the jumbled opening (each word's letters shuffled, punctuation
// in place), written with the riddle's other texts; and the illustration: a
// crown above a thrush on a twig, on parchment.

bool isLetter(QChar c) { return c.isLetter(); }

// Shuffles the letters of one word with the program's generator, again
// until the word changes (where its letters allow a change).
QString jumbled(const QString& word)
{
    QString out = word;
    for (int attempt = 0; attempt < 20; ++attempt) {
        out = word;
        for (int i = int(out.size()) - 1; i > 0; --i) {
            const int j = base::Random(i + 1);
            std::swap(out[i], out[j]);
        }
        if (out != word)
            break;
    }
    return out;
}

QString jumbledLine(const QString& line)
{
    QString out, word;
    for (QChar c : line) {
        if (isLetter(c)) {
            word += c;
            continue;
        }
        out += jumbled(word) + c;
        word.clear();
    }
    return out + jumbled(word);
}

void writeMaerchenText(const QString& dir)
{
    base::SetRandSeed(1812); // the same jumble every time
    QStringList lines;
    lines << "[Antwort genau]" << QString::fromUtf8(MaerchenTitle) << "[Falsch Abbruch]"
          << "[Text]"
          << QString::fromUtf8("Die Adventszeit ist Märchenzeit! Doch in einem Märchenbuch sind die Buchstaben "
                               "völlig durcheinandergeraten. Welches Märchen beginnt mit diesen Worten?")
          << QString::fromUtf8("[Märchen]");
    for (const char* line : MaerchenOpening)
        lines << jumbledLine(QString::fromUtf8(line));
    QFile f(dir + "/texts/maerchen.txt");
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write " + f.fileName().toStdString());
    f.write((lines.join('\n') + '\n').toUtf8());
}

void drawCrown(QPainter& p, QPointF at, double w)
{
    QPainterPath crown;
    const double h = w * 0.62;
    crown.moveTo(at + QPointF(-w / 2, h / 2));
    crown.lineTo(at + QPointF(-w / 2, -h / 4));
    crown.lineTo(at + QPointF(-w / 4, h / 8));
    crown.lineTo(at + QPointF(0, -h / 2));
    crown.lineTo(at + QPointF(w / 4, h / 8));
    crown.lineTo(at + QPointF(w / 2, -h / 4));
    crown.lineTo(at + QPointF(w / 2, h / 2));
    crown.closeSubpath();
    QLinearGradient gold(at + QPointF(0, -h / 2), at + QPointF(0, h / 2));
    gold.setColorAt(0, QColor(255, 230, 120));
    gold.setColorAt(1, QColor(200, 140, 20));
    p.setPen(QPen(QColor(120, 80, 10), 1.5));
    p.setBrush(gold);
    p.drawPath(crown);
    const QColor jewels[] = {QColor(200, 20, 40), QColor(30, 90, 200), QColor(200, 20, 40)};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(jewels[i]);
        p.drawEllipse(at + QPointF((i - 1) * w / 3.2, h / 4.5), w / 16, w / 16);
    }
    for (double x : {-w / 2, 0.0, w / 2}) {
        p.setBrush(QColor(255, 250, 230));
        p.drawEllipse(at + QPointF(x, x == 0 ? -h / 2 : -h / 4), w / 22, w / 22);
    }
}

void drawThrush(QPainter& p, QPointF at, double s)
{
    // The twig.
    p.setPen(QPen(QColor(96, 64, 36), s * 0.06, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(at + QPointF(-s * 1.2, s * 0.55), at + QPointF(s * 1.3, s * 0.35));
    p.setPen(QPen(QColor(60, 120, 50), s * 0.03));
    p.setBrush(QColor(80, 150, 60));
    for (int i = 0; i < 3; ++i) {
        const QPointF leaf = at + QPointF(-s * 0.9 + i * s * 0.9, s * 0.5 - i * s * 0.05);
        p.drawEllipse(leaf + QPointF(0, s * 0.1), s * 0.16, s * 0.07);
    }
    // Tail, body, wing, head and beak.
    QPainterPath tail;
    tail.moveTo(at + QPointF(-s * 0.45, s * 0.05));
    tail.lineTo(at + QPointF(-s * 1.05, s * 0.35));
    tail.lineTo(at + QPointF(-s * 0.95, s * 0.5));
    tail.closeSubpath();
    p.setPen(QPen(QColor(70, 45, 25), 1.2));
    p.setBrush(QColor(120, 80, 45));
    p.drawPath(tail);
    QRadialGradient breast(at + QPointF(s * 0.1, s * 0.15), s * 0.6);
    breast.setColorAt(0, QColor(250, 235, 200));
    breast.setColorAt(1, QColor(150, 100, 55));
    p.setBrush(breast);
    p.drawEllipse(at, s * 0.6, s * 0.42);
    p.setBrush(QColor(110, 72, 40));
    QPainterPath wing;
    wing.moveTo(at + QPointF(-s * 0.45, -s * 0.15));
    wing.quadTo(at + QPointF(0, -s * 0.35), at + QPointF(s * 0.3, 0));
    wing.quadTo(at + QPointF(-s * 0.1, s * 0.2), at + QPointF(-s * 0.45, -s * 0.15));
    p.drawPath(wing);
    // The speckles of a thrush's breast.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 55, 30));
    QRandomGenerator rng(7);
    for (int i = 0; i < 14; ++i)
        p.drawEllipse(at + QPointF(s * (0.05 + rng.generateDouble() * 0.45), s * (0.0 + rng.generateDouble() * 0.3)),
                      s * 0.03, s * 0.04);
    p.setPen(QPen(QColor(70, 45, 25), 1.2));
    p.setBrush(QColor(125, 85, 48));
    p.drawEllipse(at + QPointF(s * 0.55, -s * 0.3), s * 0.26, s * 0.24);
    QPainterPath beak;
    beak.moveTo(at + QPointF(s * 0.78, -s * 0.34));
    beak.lineTo(at + QPointF(s * 1.02, -s * 0.27));
    beak.lineTo(at + QPointF(s * 0.78, -s * 0.22));
    beak.closeSubpath();
    p.setBrush(QColor(230, 170, 40));
    p.drawPath(beak);
    p.setBrush(Qt::black);
    p.drawEllipse(at + QPointF(s * 0.62, -s * 0.34), s * 0.04, s * 0.04);
    // Legs.
    p.setPen(QPen(QColor(90, 60, 30), s * 0.03));
    p.drawLine(at + QPointF(-s * 0.05, s * 0.38), at + QPointF(-s * 0.1, s * 0.5));
    p.drawLine(at + QPointF(s * 0.15, s * 0.38), at + QPointF(s * 0.15, s * 0.48));
}

void drawMaerchen(const QString& dir, int scale)
{
    constexpr int W = 297, H = 245;
    QImage img(W * scale, H * scale, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    QRadialGradient parchment(QPointF(W / 2.0, H / 2.0), W * 0.75);
    parchment.setColorAt(0, QColor(252, 243, 218));
    parchment.setColorAt(1, QColor(222, 196, 150));
    p.fillRect(QRect(0, 0, W, H), parchment);
    // A double frame with corner dots, as in an old book.
    p.setPen(QPen(QColor(140, 90, 40), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(8, 8, W - 16, H - 16));
    p.setPen(QPen(QColor(140, 90, 40), 0.8));
    p.drawRect(QRectF(13, 13, W - 26, H - 26));
    p.setBrush(QColor(170, 40, 40));
    for (QPointF c : {QPointF(13, 13), QPointF(W - 13, 13), QPointF(13, H - 13), QPointF(W - 13, H - 13)})
        p.drawEllipse(c, 3.5, 3.5);
    drawCrown(p, QPointF(W / 2.0, 62), 92);
    drawThrush(p, QPointF(W / 2.0 - 6, 158), 62);
    p.end();
    writeColourGif(img, scaledPath(dir + "/pictures/MAERCHEN.gif", scale));
}

void makeMaerchen(const QString& dir)
{
    writeMaerchenText(dir);
    for (int scale : Scales)
        drawMaerchen(dir, scale);
}

// ---------------------------------------------------------------------------
// "Doctor": the note is a twisted ladder whose eight rungs each carry two
// letters of the four of DNA, A, C, G and T, in little rings; read as digits
// of base four (A 0, C 1, G 2, T 3), two to a rung, they give the date
// 17.06.1994. The background is white, the colour left out when shown.

void makeNote(const QString& dir, int scale)
{
    constexpr int W = 373, H = 102;
    const auto& rungs = DoctorRungs;
    QImage img(W * scale, H * scale, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    const double left = 26, right = W - 26, mid = H / 2.0, amp = 30;
    const auto strand = [&](double phase) {
        QPainterPath path;
        for (int i = 0; i <= 200; ++i) {
            const double x = left + (right - left) * i / 200.0;
            const double y = mid + amp * std::sin((x - left) / (right - left) * 4 * M_PI + phase);
            i == 0 ? path.moveTo(x, y) : path.lineTo(x, y);
        }
        return path;
    };
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 90, 170), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(strand(0));
    p.setPen(QPen(QColor(170, 40, 60), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(strand(M_PI));
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setPixelSize(13);
    f.setBold(true);
    p.setFont(f);
    for (int k = 0; k < 8; ++k) {
        const double x = left + (right - left) * (k + 0.5) / 8;
        const double t = (x - left) / (right - left) * 4 * M_PI;
        double yTop = mid + amp * std::sin(t), yBottom = mid + amp * std::sin(t + M_PI);
        if (yTop > yBottom)
            std::swap(yTop, yBottom);
        // Rungs stay readable where the strands cross: at least a ring apart.
        if (yBottom - yTop < 30) {
            yTop = mid - 15;
            yBottom = mid + 15;
        }
        p.setPen(QPen(QColor(90, 90, 90), 1.5, Qt::DashLine));
        p.drawLine(QPointF(x, yTop), QPointF(x, yBottom));
        for (int j = 0; j < 2; ++j) {
            const QPointF c(x, j == 0 ? yTop : yBottom);
            p.setPen(QPen(QColor(30, 30, 30), 1.4));
            p.setBrush(QColor(255, 250, 225));
            p.drawEllipse(c, 10, 10);
            p.setPen(QColor(20, 20, 20));
            p.drawText(QRectF(c.x() - 10, c.y() - 10, 20, 20), Qt::AlignCenter, QString(QChar(rungs[k][j])));
        }
    }
    p.end();
    // Six levels a channel keep the colours exact in the GIF (no dithering
    // around the white that is left out when shown).
    for (int y = 0; y < img.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const auto level = [](int v) { return (v + 25) / 51 * 51; };
            row[x] = qRgb(level(qRed(row[x])), level(qGreen(row[x])), level(qBlue(row[x])));
        }
    }
    // The bottom-left pixel gives the colour left out: it stays white.
    writeColourGif(img, scaledPath(dir + "/pictures/ZETTEL.gif", scale));
}

void makePortrait(const QString& dir, int scale)
{
    constexpr int W = 106, H = 143;
    QImage img(W * scale, H * scale, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    QLinearGradient back(0, 0, 0, H);
    back.setColorAt(0, QColor(24, 52, 120));
    back.setColorAt(1, QColor(10, 26, 70));
    p.fillRect(QRect(0, 0, W, H), back);
    // A few stars and a swirl of time behind him.
    QRandomGenerator rng(11);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 25; ++i) {
        p.setBrush(QColor(255, 255, 255, 80 + rng.bounded(150)));
        p.drawEllipse(QPointF(rng.bounded(W), rng.bounded(H / 2)), 0.8, 0.8);
    }
    p.setPen(QPen(QColor(120, 170, 255, 90), 2));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i)
        p.drawArc(QRectF(8 + i * 6, 6 + i * 6, W - 16 - i * 12, 70 - i * 12), 30 * 16, 200 * 16);
    // Tweed jacket and shirt.
    QPainterPath jacket;
    jacket.moveTo(8, H);
    jacket.cubicTo(10, 112, 30, 100, 53, 100);
    jacket.cubicTo(76, 100, 96, 112, 98, H);
    jacket.closeSubpath();
    p.setPen(QPen(QColor(60, 40, 25), 1));
    p.setBrush(QColor(120, 82, 50));
    p.drawPath(jacket);
    p.setBrush(QColor(245, 245, 240));
    QPainterPath shirt;
    shirt.moveTo(42, 101);
    shirt.lineTo(53, 130);
    shirt.lineTo(64, 101);
    shirt.closeSubpath();
    p.drawPath(shirt);
    // The bow tie.
    p.setBrush(QColor(190, 20, 40));
    QPainterPath bow;
    bow.moveTo(53, 108);
    bow.lineTo(41, 102);
    bow.lineTo(41, 115);
    bow.closeSubpath();
    bow.moveTo(53, 108);
    bow.lineTo(65, 102);
    bow.lineTo(65, 115);
    bow.closeSubpath();
    p.drawPath(bow);
    p.drawEllipse(QPointF(53, 108), 3, 3.5);
    // Neck, face, ears.
    p.setBrush(QColor(240, 205, 175));
    p.drawRect(QRectF(46, 86, 14, 16));
    p.drawEllipse(QPointF(53, 66), 22, 27);
    p.drawEllipse(QPointF(31, 68), 4, 7);
    p.drawEllipse(QPointF(75, 68), 4, 7);
    // A big swept quiff.
    p.setBrush(QColor(90, 55, 30));
    QPainterPath hair;
    hair.moveTo(30, 62);
    hair.cubicTo(26, 30, 50, 26, 64, 32);
    hair.cubicTo(80, 36, 82, 50, 76, 62);
    hair.cubicTo(72, 48, 60, 44, 44, 50);
    hair.cubicTo(38, 52, 34, 56, 30, 62);
    p.drawPath(hair);
    // Eyes, brows, a wry smile.
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(45, 66), 4, 3);
    p.drawEllipse(QPointF(61, 66), 4, 3);
    p.setBrush(QColor(60, 110, 60));
    p.drawEllipse(QPointF(45, 66), 2, 2);
    p.drawEllipse(QPointF(61, 66), 2, 2);
    p.setPen(QPen(QColor(70, 40, 20), 1.6));
    p.drawLine(QPointF(40, 59), QPointF(50, 58));
    p.drawLine(QPointF(56, 57), QPointF(66, 60));
    p.setPen(QPen(QColor(150, 70, 60), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(44, 74, 18, 10), 200 * 16, 140 * 16);
    p.end();
    writeColourGif(img, scaledPath(dir + "/pictures/DOCTOR.gif", scale));
}

void makeDoctor(const QString& dir)
{
    for (int scale : Scales) {
        makeNote(dir, scale);
        makePortrait(dir, scale);
    }
}

} // namespace

ARTWORK("muster", makeMusters);
ARTWORK("qrcode", makeQrCode);
ARTWORK("maerchen", makeMaerchen);
ARTWORK("doctor", makeDoctor);
