// Every test program runs under the real application object on Qt's
// offscreen platform, with the calendar's title.
#include "ui/application.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    ui::TApplication app(argc, argv);
    ui::SetApplicationTitle(QStringLiteral("Zwirnel-Adventskalender 2014"));
    return RUN_ALL_TESTS();
}
