// Long play: every door opened through the calendar and closed again, cycle
// after cycle; the memory the program holds stays flat. The first cycle
// warms up (fonts, pictures decoded once, Qt's caches); from then on a cycle
// may not leave memory behind.
//
// ADVENT_LONG_PLAY_CYCLES sets the cycles (5 by default; 100 for the
// figures of a release).
#include "app/advent_main.h"
#include "support/testing.h"
#include "ui/application.h"
#include "ui/clock.h"
#include "base/random.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <malloc.h>
#include <string>

using namespace app;
using namespace ui;
using namespace testing_support;

namespace {

// A field of /proc/self/status in kB (VmRSS, VmHWM).
long statusKb(const std::string& field)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field + ":", 0) == 0)
            return std::atol(line.c_str() + field.size() + 1);
    return -1;
}

// The heap in use, in kB: what the program holds, whatever the allocator
// keeps back from the system.
long heapKb()
{
    const struct mallinfo2 m = mallinfo2();
    return long((m.uordblks + m.hblkhd) / 1024);
}

} // namespace

TEST(LongPlay, OpeningAndClosingEveryDoorLeavesNoMemoryBehind)
{
    const char* env = std::getenv("ADVENT_LONG_PLAY_CYCLES");
    const int cycles = env && *env ? std::atoi(env) : 5;
    FakeClock clock;
    MessageRecorder rec;
    SetRandSeed(24);
    TfrmAdventMain calendar;
    SetMainForm(&calendar);
    calendar.show();

    const auto cycle = [&] {
        for (const TRaetsel& door : calendar.Raetsel) {
            QTimer::singleShot(0, [&] {
                if (auto* d = dynamic_cast<DoorDialog*>(QApplication::activeModalWidget())) {
                    Settle();
                    clock.Advance(500);
                    d->Close();
                }
            });
            calendar.RaetselButtonHandler(door.Button);
            Settle();
        }
    };
    const long before = statusKb("VmRSS");
    cycle();
    const long warm = statusKb("VmRSS"), warmHeap = heapKb();
    for (int i = 1; i < cycles; ++i)
        cycle();
    const long after = statusKb("VmRSS"), peak = statusKb("VmHWM"), afterHeap = heapKb();
    SetMainForm(nullptr);
    std::printf("long play: %d cycles of %d doors; resident %ld kB before, %ld kB after the first cycle, %ld kB "
                "after the last (peak %ld kB); heap in use %ld kB after the first cycle, %ld kB after the last\n",
                cycles, DoorCount, before, warm, after, peak, warmHeap, afterHeap);
    EXPECT_TRUE(rec.errors.empty());
    ASSERT_GT(warm, 0);
    // A closed door takes the style's pictures of its buttons with it; only
    // the names of those pictures stay behind in Qt's cache until its own
    // half-minute timer forgets them, which a real player's pace reaches and
    // this test's never does: some 10 kB a cycle of all doors. A door that
    // leaves its pictures, its game or its widgets behind leaves hundreds of
    // kB a cycle.
    const long allowed = 512 + 16L * (cycles - 1);
    EXPECT_LT(afterHeap - warmHeap, allowed) << "kB of heap left behind";
}
