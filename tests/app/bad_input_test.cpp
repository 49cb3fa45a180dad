// Bad input in the answer fields: every edit field and memo of every door
// that takes typed text gets 100 kB of text, text beyond ASCII, control
// characters and pasted lines; then every button of the door is pressed.
// Nothing may crash or report an error, and every message that follows is
// one a door shows on its own.
#include "app/advent_main.h"
#include "support/testing.h"
#include "ui/application.h"
#include "ui/clock.h"
#include "base/random.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <gtest/gtest.h>
#include <memory>
#include <string>

using namespace app;
using namespace ui;
using namespace testing_support;

namespace {

struct BadText {
    const char* what;
    QString text;
    bool paste; // through the clipboard, as Ctrl+V
};

std::vector<BadText> badTexts()
{
    QString huge;
    while (huge.size() < 100 * 1024)
        huge += QStringLiteral("QLJKPIDLJWXIK 4/52 887 17061994 ");
    QString control;
    for (ushort c = 1; c < 32; ++c)
        control += QChar(c);
    control += QChar(0x7F);
    return {
        {"100 kB", huge, true},
        {"beyond ASCII", QStringLiteral("König Drosselbart ÄÖÜß € 😀 ǅ \u200B\u202E"), false},
        {"control characters", control, true},
        {"pasted lines", QStringLiteral("84611\n803\r\n391\n171219\n\n"), true},
    };
}

class BadInput : public ::testing::TestWithParam<int> {};

} // namespace

TEST_P(BadInput, EveryFieldTakesAnyTextAndEveryButtonCopes)
{
    const TRaetselDef& def = RaetselDefs[size_t(GetParam())];
    SCOPED_TRACE(std::string("door \"") + def.Caption + "\"");
    FakeClock clock;
    SetRandSeed(7);
    for (const BadText& bad : badTexts()) {
        SCOPED_TRACE(bad.what);
        MessageRecorder rec;
        std::unique_ptr<DoorDialog> door(def.FormClass(nullptr));
        ShowActive(door.get());
        QList<QWidget*> fields;
        for (QLineEdit* e : door->findChildren<QLineEdit*>())
            if (!e->isReadOnly() && e->isVisible())
                fields << e;
        for (QPlainTextEdit* e : door->findChildren<QPlainTextEdit*>())
            if (!e->isReadOnly() && e->isVisible())
                fields << e;
        if (fields.isEmpty())
            return; // nothing to type into
        for (QWidget* f : fields) {
            f->setFocus();
            if (bad.paste) {
                QApplication::clipboard()->setText(bad.text);
                Key(f, Qt::Key_V, Qt::ControlModifier);
            } else {
                TypeText(f, bad.text);
            }
            // The text arrived (a field may cut it to its length).
            const auto* line = qobject_cast<QLineEdit*>(f);
            const auto* memo = qobject_cast<QPlainTextEdit*>(f);
            EXPECT_FALSE(line ? line->text().isEmpty() : memo->toPlainText().isEmpty());
            if (memo && bad.paste && bad.text.size() > 1000) {
                EXPECT_GE(memo->toPlainText().size(), 100 * 1024);
            }
        }
        Settle();
        QPointer<DoorDialog> alive(door.get());
        for (QAbstractButton* b : door->findChildren<QAbstractButton*>()) {
            if (!alive || door->ModalResult() != mrNone)
                break;
            if (b->isVisible() && b->isEnabled())
                Click(b, 3, 3);
            Settle();
        }
        for (const QString& e : rec.errors)
            ADD_FAILURE() << "error reported: " << e.toStdString();
        // No answer built of junk opens a door.
        EXPECT_NE(door->ModalResult(), mrOk);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryDoor, BadInput, ::testing::Range(0, DoorCount),
                         [](const ::testing::TestParamInfo<int>& info) { return DoorTestName(info.param); });
