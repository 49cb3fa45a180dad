// The six riddle doors as the player meets them: typing the answer and
// pressing the button (or Enter), wrong answers, and the close box.
#include "app/advent_main.h"
#include "doors/riddles/riddle_form.h"
#include "support/testing.h"
#include "ui/pictures.h"
#include "ui/application.h"

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace doors;
using namespace ui;
using namespace testing_support;

namespace {

// A door with its answer fields in order, their right answers, and its
// check button.
struct DoorUnderTest {
    std::unique_ptr<RiddleDoor> door;
    std::vector<TEdit*> fields;
    std::vector<const char*> answers;
    TButton* check;
    bool enterChecks; // the check button is the default button
};

DoorUnderTest make(const char* caption)
{
    const std::string c = caption;
    if (c == "Test") {
        auto* f = new TfrmWichtelTest(nullptr);
        return {std::unique_ptr<RiddleDoor>(f), {f->Edit1, f->Edit2, f->Edit3, f->Edit4},
                {"84611", "803", "391", "171219"}, f->Button1, true};
    }
    if (c == "Ziffern") {
        auto* f = new TfrmPiFehler(nullptr);
        return {std::unique_ptr<RiddleDoor>(f), {f->Edit1}, {"887"}, f->Button1, true};
    }
    if (c == "Muster") {
        auto* f = new TfrmMuster(nullptr);
        return {std::unique_ptr<RiddleDoor>(f), {f->Edit1}, {"4/52"}, f->Button1, true};
    }
    if (c == "Code") {
        auto* f = new TfrmQRCode(nullptr);
        return {std::unique_ptr<RiddleDoor>(f), {f->Edit1}, {"ifhsrehpapcycqg"}, f->Button1, true};
    }
    if (c == "Märchen") {
        auto* f = new TfrmMaerchen(nullptr);
        return {std::unique_ptr<RiddleDoor>(f), {f->edLoesung}, {"König Drosselbart"}, f->btnCheck, false};
    }
    auto* f = new TfrmDoctor(nullptr);
    return {std::unique_ptr<RiddleDoor>(f), {f->Edit1}, {"17061994"}, f->Button1, true};
}

const char* const kDoors[] = {"Test", "Ziffern", "Muster", "Code", "Märchen", "Doctor"};

void type(TEdit* field, const char* text)
{
    field->setFocus();
    field->clear();
    TypeText(field, QString::fromUtf8(text));
}

} // namespace

TEST(RiddleDoorWindows, SizesAndPlaces)
{
    struct Case {
        const char* door;
        QSize size;
        QRect check;
        const char* caption;
    } cases[] = {
        {"Test", {621, 223}, {472, 169, 121, 25}, "Kontrolle"},
        {"Ziffern", {564, 426}, {184, 384, 123, 25}, "Kontrolle"},
        {"Muster", {719, 373}, {384, 328, 137, 25}, "Überprüfen"},
        {"Code", {599, 192}, {448, 144, 129, 25}, "Überprüfen"},
        {"Märchen", {981, 384}, {832, 328, 129, 25}, "Überprüfen"},
        {"Doctor", {716, 303}, {552, 258, 137, 25}, "Überprüfen"},
    };
    for (const Case& c : cases) {
        DoorUnderTest d = make(c.door);
        EXPECT_EQ(d.door->size(), c.size) << c.door;
        EXPECT_EQ(d.check->geometry(), c.check) << c.door;
        EXPECT_EQ(d.check->text(), QString::fromUtf8(c.caption)) << c.door;
        EXPECT_EQ(d.check->isDefault(), d.enterChecks) << c.door;
        EXPECT_EQ(d.door->windowTitle(), ApplicationTitle()) << c.door;
    }
    TfrmWichtelTest t(nullptr);
    EXPECT_EQ(t.Edit1->geometry(), QRect(504, 28, 90, 24));
    EXPECT_EQ(t.Edit4->geometry(), QRect(504, 124, 90, 24));
    EXPECT_EQ(t.Label4->text(), "ELEVEN");
    EXPECT_EQ(t.Label4->pos(), QPoint(440, 128));
    TfrmPiFehler pi(nullptr);
    const std::vector<QString> lines = pi.Memo1->Lines();
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_EQ(lines[0], "3,");
    EXPECT_EQ(lines[1].left(10), "1415926535");
    EXPECT_EQ(pi.Memo1->geometry(), QRect(16, 16, 529, 241));
    EXPECT_EQ(pi.Label2->text(), "Stelle");
    TfrmMaerchen m(nullptr);
    EXPECT_EQ(m.Memo1->Lines().size(), 14u);
    EXPECT_EQ(m.Label2->text(), "Der Name des Märchens:");
    TfrmDoctor doc(nullptr);
    EXPECT_EQ(doc.Label2->text(), "Datum (ohne Punkte eingeben)");
    EXPECT_EQ(doc.Image1->geometry(), QRect(88, 104, 373, 102));
    EXPECT_TRUE(doc.Image1->Transparent);
}

TEST(RiddleDoorWindows, TheRightAnswerTypedAndCheckedOpensEveryDoor)
{
    for (const char* caption : kDoors) {
        MessageRecorder rec;
        DoorUnderTest d = make(caption);
        const int result = RunModal(*d.door, [&] {
            for (size_t i = 0; i < d.fields.size(); ++i)
                type(d.fields[i], d.answers[i]);
            Click(d.check, 5, 5);
        });
        EXPECT_EQ(result, mrOk) << caption;
        EXPECT_TRUE(rec.messages.empty()) << caption;
    }
}

TEST(RiddleDoorWindows, EnterChecksWhereTheButtonIsTheDefault)
{
    for (const char* caption : kDoors) {
        MessageRecorder rec;
        DoorUnderTest d = make(caption);
        const int result = RunModal(*d.door, [&] {
            for (size_t i = 0; i < d.fields.size(); ++i)
                type(d.fields[i], d.answers[i]);
            Key(d.fields.back(), Qt::Key_Return);
        });
        EXPECT_EQ(result, d.enterChecks ? mrOk : -1) << caption;
    }
}

TEST(RiddleDoorWindows, AWrongAnswerIsToldAndTheDoorStaysOpen)
{
    struct Case {
        const char* door;
        std::vector<const char*> typed;
        const char* message;
    } cases[] = {
        {"Test", {"55039", "911", "270", "087765"}, "Nicht korrekt!"},
        {"Ziffern", {"887."}, "Nicht korrekt!"},
        {"Muster", {"1/13"}, "Leider nicht richtig!"},
        {"Code", {"IFHSREHPAPCYCQG "}, "Leider falsch!"},
        {"Doctor", {"17.06.1994"}, "Das Datum ist falsch!"},
    };
    for (const Case& c : cases) {
        MessageRecorder rec;
        DoorUnderTest d = make(c.door);
        ShowActive(d.door.get());
        for (size_t i = 0; i < d.fields.size(); ++i)
            type(d.fields[i], c.typed[i]);
        Click(d.check, 5, 5);
        Settle();
        ASSERT_EQ(rec.messages.size(), 1u) << c.door;
        EXPECT_EQ(rec.messages[0], QString::fromUtf8(c.message)) << c.door;
        EXPECT_EQ(d.door->ModalResult(), mrNone) << c.door;
        EXPECT_TRUE(d.door->isVisible()) << c.door;
        EXPECT_EQ(d.fields[0]->Text(), c.typed[0]) << "the answer stays";
    }
}

TEST(RiddleDoorWindows, TheCloseBoxGivesUpSilently)
{
    for (const char* caption : kDoors) {
        MessageRecorder rec;
        DoorUnderTest d = make(caption);
        EXPECT_EQ(RunModal(*d.door, [&] { d.door->close(); }), mrCancel) << caption;
        EXPECT_TRUE(rec.messages.empty()) << caption;
    }
}

TEST(TfrmMaerchen, TheAnswerFieldHasTheFocusWhenTheDoorOpens)
{
    TfrmMaerchen m(nullptr);
    bool focused = false;
    RunModal(m, [&] {
        Settle();
        focused = m.edLoesung->hasFocus();
        m.close();
    });
    EXPECT_TRUE(focused);
}

TEST(TfrmMaerchen, AWrongTitleEndsTheDoorAndTheCalendarSaysSo)
{
    MessageRecorder rec;
    app::TfrmAdventMain calendar;
    SetMainForm(&calendar);
    calendar.show();
    bool opened = false, answered = false;
    for (app::TRaetsel& r : calendar.Raetsel)
        if (r.Caption == "Märchen") {
            opened = true;
            // Runs inside the door's modal loop. Whatever went wrong, the
            // door that is open is closed, so the loop ends and the test
            // fails on what it found instead of waiting for ever.
            QTimer::singleShot(0, [&answered] {
                QWidget* open = QApplication::activeModalWidget();
                if (auto* m = dynamic_cast<TfrmMaerchen*>(open)) {
                    type(m->edLoesung, "Rotkäppchen");
                    Click(m->btnCheck, 5, 5);
                    answered = true;
                }
                auto* door = dynamic_cast<DoorDialog*>(open);
                if (open && !(door && door->ModalResult() != mrNone))
                    open->close();
            });
            calendar.RaetselButtonHandler(r.Button);
        }
    SetMainForm(nullptr);
    ASSERT_TRUE(opened) << "the calendar has no door \"Märchen\"";
    ASSERT_TRUE(answered) << "the open door was no TfrmMaerchen";
    ASSERT_EQ(rec.messages.size(), 1u);
    EXPECT_EQ(rec.messages[0], "Leider falsch!");
}

namespace {

// The signs of the Doctor's note read off its picture: every little ring (a
// patch of its pale yellow filling) holds one letter of DNA, recognised by
// comparing it with the four letters drawn in the note's own font. The
// rings are returned rung by rung from the left, the upper one first.
std::string ReadRungs(const QImage& picture)
{
    const QImage img = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb filling = qRgb(255, 255, 204);
    const int w = img.width(), h = img.height();
    std::vector<int> patch(size_t(w * h), -1);
    struct Ring {
        double x = 0, y = 0;
        int count = 0;
        QRect box;
    };
    std::vector<Ring> rings;
    for (int y0 = 0; y0 < h; ++y0)
        for (int x0 = 0; x0 < w; ++x0) {
            if (img.pixel(x0, y0) != filling || patch[size_t(y0 * w + x0)] >= 0)
                continue;
            Ring r;
            std::vector<QPoint> todo{{x0, y0}};
            patch[size_t(y0 * w + x0)] = int(rings.size());
            while (!todo.empty()) {
                const QPoint p = todo.back();
                todo.pop_back();
                r.x += p.x();
                r.y += p.y();
                ++r.count;
                r.box |= QRect(p, QSize(1, 1));
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + d;
                    if (q.x() >= 0 && q.y() >= 0 && q.x() < w && q.y() < h && patch[size_t(q.y() * w + q.x())] < 0 &&
                        img.pixel(q) == filling) {
                        patch[size_t(q.y() * w + q.x())] = int(rings.size());
                        todo.push_back(q);
                    }
                }
            }
            r.x /= r.count;
            r.y /= r.count;
            rings.push_back(r);
        }
    // Specks of the colour elsewhere are no rings.
    std::erase_if(rings, [](const Ring& r) { return r.count < 100; });

    // A letter as the grey levels of a 20 x 20 square around its ring's
    // middle, inside the ring's outline.
    using Glyph = std::array<std::array<int, 20>, 20>;
    const auto glyphAt = [](const QImage& from, QPoint corner) {
        Glyph g{};
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) {
                const QPoint p = corner + QPoint(x, y);
                const bool inside = std::hypot(x - 9.5, y - 9.5) < 8 && from.rect().contains(p);
                g[size_t(y)][size_t(x)] = inside ? qGray(from.pixel(p)) : 255;
            }
        return g;
    };
    // The four letters as the note draws them: bold DejaVu Serif of 13
    // pixels centred in its ring, on its filling, in six levels a channel;
    // each at quarter pixels around the middle, since the rings stand at
    // fractions of a pixel.
    const std::string letters = "ACGT";
    std::vector<std::vector<Glyph>> references(letters.size());
    for (size_t k = 0; k < letters.size(); ++k)
        for (int oy = -4; oy <= 4; ++oy)
            for (int ox = -4; ox <= 4; ++ox) {
                QImage ref(20, 20, QImage::Format_RGB32);
                ref.fill(qRgb(255, 250, 225));
                QPainter p(&ref);
                p.setRenderHint(QPainter::Antialiasing);
                QFont font(QStringLiteral("DejaVu Serif"));
                font.setPixelSize(13);
                font.setBold(true);
                p.setFont(font);
                p.setPen(QColor(20, 20, 20));
                p.drawText(QRectF(ox / 4.0, oy / 4.0, 20, 20), Qt::AlignCenter, QString(QChar(letters[k])));
                p.end();
                const auto level = [](int v) { return (v + 25) / 51 * 51; };
                for (int y = 0; y < 20; ++y)
                    for (int x = 0; x < 20; ++x) {
                        const QRgb c = ref.pixel(x, y);
                        ref.setPixel(x, y, qRgb(level(qRed(c)), level(qGreen(c)), level(qBlue(c))));
                    }
                references[k].push_back(glyphAt(ref, QPoint(0, 0)));
            }
    const auto differ = [](const Glyph& a, const Glyph& b) {
        int n = 0;
        for (size_t y = 0; y < 20; ++y)
            for (size_t x = 0; x < 20; ++x)
                n += std::abs(a[y][x] - b[y][x]);
        return n;
    };

    // Rung by rung from the left (the rings of a rung share their middle's
    // column), the upper ring first.
    std::sort(rings.begin(), rings.end(),
              [](const Ring& a, const Ring& b) { return std::abs(a.x - b.x) > 3 ? a.x < b.x : a.y < b.y; });
    std::string read;
    for (const Ring& r : rings) {
        // The ring's square: its filling spans 18 pixels round the middle.
        const QPoint corner = r.box.topLeft() - QPoint(1, 1);
        int best = INT_MAX;
        char letter = '?';
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const Glyph g = glyphAt(img, corner + QPoint(dx, dy));
                for (size_t k = 0; k < letters.size(); ++k)
                    for (const Glyph& ref : references[k])
                        if (const int d = differ(g, ref); d < best) {
                            best = d;
                            letter = letters[k];
                        }
            }
        read += letter;
    }
    return read;
}

} // namespace

TEST(TfrmDoctor, TheSignsOnTheNoteReadInBaseFourGiveTheDate)
{
    // The note the door shows: eight rungs of two rings. DNA: the letters A,
    // C, G, T are the digits 0 to 3; 42: base four, the two letters of a
    // rung give a digit of the date, DDMMYYYY as the answer is typed.
    // The note at one pixel a pixel, as the door shows it on a screen of
    // ratio 1 (its double-resolution version shows the same, see the
    // artwork tests).
    TfrmDoctor f(nullptr);
    const std::string rungs = ReadRungs(LoadResourcePicture("ZETTEL"));
    ASSERT_EQ(rungs.size(), 16u) << rungs;
    const std::string bases = "ACGT";
    std::string date;
    for (size_t k = 0; k < rungs.size(); k += 2)
        date += char('0' + 4 * int(bases.find(rungs[k])) + int(bases.find(rungs[k + 1])));
    EXPECT_EQ(date, f.riddle().expected.at(0)) << rungs;
}
