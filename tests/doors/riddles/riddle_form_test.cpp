// The six riddle doors as the player meets them: typing the answer and
// pressing the button (or Enter), wrong answers, and the close box.
#include "app/advent_main.h"
#include "doors/riddles/riddle_form.h"
#include "support/testing.h"
#include "ui/application.h"

#include <QApplication>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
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
    for (app::TRaetsel& r : calendar.Raetsel)
        if (r.Caption == "Märchen") {
            QTimer::singleShot(0, [] {
                auto* m = dynamic_cast<TfrmMaerchen*>(QApplication::activeModalWidget());
                ASSERT_NE(m, nullptr);
                type(m->edLoesung, "Rotkäppchen");
                Click(m->btnCheck, 5, 5);
            });
            calendar.RaetselButtonHandler(r.Button);
        }
    SetMainForm(nullptr);
    ASSERT_EQ(rec.messages.size(), 1u);
    EXPECT_EQ(rec.messages[0], "Leider falsch!");
}
