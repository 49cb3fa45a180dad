// Controls: the mouse pointer moved by a control, and labels that centre
// their text both ways on a colour of their own.
#include "support/testing.h"
#include "ui/controls.h"
#include "ui/door_dialog.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace ui;
using namespace testing_support;

namespace {

// The box around every pixel of the label that is not its background.
QRect inkOf(TLabel* label, TColor background)
{
    const QImage img = label->grab().toImage();
    const QRgb bg = ToQColor(background).rgb();
    QRect ink;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != bg)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

} // namespace

TEST(Controls, SetCursorPosMovesThePointerOntoThePointOfTheControl)
{
    DoorDialog d(nullptr, 300, 200);
    auto* a = new TPaintBox(&d);
    a->setGeometry(40, 30, 100, 100);
    auto* b = new TPaintBox(&d);
    b->setGeometry(150, 20, 100, 100);
    ShowActive(&d);
    a->SetCursorPos(12, 34);
    EXPECT_EQ(a->CursorPos(), Point(12, 34));
    EXPECT_EQ(b->CursorPos(), Point(12 + 40 - 150, 34 + 30 - 20));
    b->SetCursorPos(50, 60);
    EXPECT_EQ(a->CursorPos(), Point(160, 50));
    Settle();
}

TEST(Controls, ALabelCentresItsTextBothWaysOnItsColour)
{
    DoorDialog d(nullptr, 300, 200);
    TLabel* labels[2];
    for (int k = 0; k < 2; ++k) {
        auto* l = new TLabel(&d, 10 + 100 * k, 10, "Ausfahrt", FontPx("Verdana", 13, fsBold), clRed);
        l->AutoSize = false;
        // Either order of alignment and layout gives the same.
        if (k == 0) {
            l->SetAlignment(taCenter);
            l->SetLayout(tlCenter);
        } else {
            l->SetLayout(tlCenter);
            l->SetAlignment(taCenter);
        }
        l->SetColor(clYellow);
        l->setGeometry(10 + 100 * k, 10, 90, 76);
        labels[k] = l;
    }
    d.show();
    Settle();
    for (TLabel* l : labels) {
        const QRect ink = inkOf(l, clYellow);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_NEAR(ink.center().x(), 45, 2);
        EXPECT_NEAR(ink.center().y(), 38, 3);
        EXPECT_EQ(l->grab().toImage().pixel(1, 1), ToQColor(clYellow).rgb());
    }
    // Word wrap breaks a text too wide for one line.
    labels[0]->SetCaption("Ausfahrt Ausfahrt");
    Settle();
    const int oneLine = inkOf(labels[1], clYellow).height();
    labels[0]->SetWordWrap(true);
    Settle();
    EXPECT_GT(inkOf(labels[0], clYellow).height(), oneLine + 8);
}
