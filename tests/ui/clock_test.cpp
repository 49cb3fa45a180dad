/*
 * While a FakeClock object lives, the free functions Now, GetTickCount, Sleep, SleepMicroseconds
 * and ProcessMessagesFor run on simulated time that moves only through Advance or these waits.
 * TTimer objects fire from inside those moves in time order. Most tests therefore create the
 * FakeClock first, and timers and sleeps made afterwards are driven by it.
 */
#include "ui/clock.h"

#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace ui;

// Now counts in days, so 1500 ms equals 1.5 s once the difference is multiplied by 86400.
TEST(Clock, FakeClockStandsStillUntilMoved)
{
    FakeClock clock;
    const double t0 = Now();
    const uint32_t k0 = GetTickCount();
    EXPECT_EQ(Now(), t0);
    clock.Advance(1500);
    EXPECT_EQ(GetTickCount(), k0 + 1500);
    EXPECT_NEAR((Now() - t0) * 86400.0, 1.5, 1e-6);
}

TEST(Clock, SleepReturnsAtOnceButTimePasses)
{
    FakeClock clock;
    const uint32_t k0 = GetTickCount();
    Sleep(50);
    Sleep(15);
    EXPECT_EQ(GetTickCount(), k0 + 65);
    EXPECT_EQ(clock.sleptMs(), 65u);
}

// 32 pauses of 200 µs add up to 6400 µs. Ticks and sleptMs both report whole milliseconds (6),
// while sleeps counts the 32 calls.
TEST(Clock, ShortPausesAddUpToMilliseconds)
{
    FakeClock clock;
    const uint32_t k0 = GetTickCount();
    for (int i = 0; i < 32; ++i)
        SleepMicroseconds(200);
    EXPECT_EQ(clock.sleeps(), 32u);
    EXPECT_EQ(GetTickCount(), k0 + 6); // 6.4 ms so far
    EXPECT_EQ(clock.sleptMs(), 6u);
}

// Over 500 ms fast is due at 100, 200, 300, 400 and 500, and slow at 250 and 500, giving
// "ffsfffs"; at the tie at 500 fast fires first. With fast disabled, the next 300 ms (to 800) fire
// only slow, at 750.
TEST(Clock, TimersFireInTimeOrderWhileEnabled)
{
    FakeClock clock;
    std::vector<char> fired;
    TTimer fast, slow;
    fast.SetInterval(100);
    slow.SetInterval(250);
    fast.OnTimer = [&] { fired.push_back('f'); };
    slow.OnTimer = [&] { fired.push_back('s'); };
    clock.Advance(500);
    EXPECT_EQ(std::string(fired.begin(), fired.end()), "ffsfffs");
    fired.clear();
    fast.SetEnabled(false);
    clock.Advance(300);
    EXPECT_EQ(std::string(fired.begin(), fired.end()), "s");
}

// An interval of 0 keeps the timer from firing as time passes, but Fire still calls OnTimer
// directly.
TEST(Clock, TimerWithoutIntervalNeverFires)
{
    FakeClock clock;
    int n = 0;
    TTimer t;
    t.SetInterval(0);
    t.OnTimer = [&] { ++n; };
    clock.Advance(10000);
    EXPECT_EQ(n, 0);
    t.Fire();
    EXPECT_EQ(n, 1);
}

// Re-enabling at 90 ms restarts the count, so the next tick is due at 190 ms rather than 100.
// Nothing fires by 180, and one tick comes at 190.
TEST(Clock, RestartingATimerWaitsAWholeInterval)
{
    FakeClock clock;
    int n = 0;
    TTimer t;
    t.SetInterval(100);
    t.OnTimer = [&] { ++n; };
    clock.Advance(90);
    t.SetEnabled(false);
    t.SetEnabled(true);
    clock.Advance(90);
    EXPECT_EQ(n, 0);
    clock.Advance(10);
    EXPECT_EQ(n, 1);
}

// Enabling an already enabled timer and setting the same interval again do not restart it, so it
// still fires at 100 ms.
TEST(Clock, SettingTheSameValueAgainKeepsTheBeat)
{
    FakeClock clock;
    int n = 0;
    TTimer t;
    t.SetInterval(100);
    t.OnTimer = [&] { ++n; };
    clock.Advance(90);
    t.SetEnabled(true);
    t.SetInterval(100);
    clock.Advance(10);
    EXPECT_EQ(n, 1);
}

// t is 2:05:07 as a fraction of a day (7507 / 86400). "nn" pads minutes to two digits and "n" does
// not. The whole-day part 41985 does not affect the time fields.
TEST(Clock, FormatsTimesOfDay)
{
    const double t = (2 * 3600 + 5 * 60 + 7) / 86400.0;
    EXPECT_EQ(FormatDateTime("nn:ss", t), "05:07");
    EXPECT_EQ(FormatDateTime("hh:nn:ss", 41985 + t), "02:05:07");
    EXPECT_EQ(FormatDateTime("n:ss", t), "5:07");
}

// The zero-delay single shot is handled during the wait. The 10 ms timer is due at 10 and 20
// within the 25 ms, hence the two ticks.
TEST(Clock, WaitingWithMessagesHandlesEventsAndUnderAFakeClockReturnsAtOnce)
{
    FakeClock clock;
    int posted = 0, ticks = 0;
    QTimer::singleShot(0, [&] { ++posted; });
    TTimer t;
    t.SetInterval(10);
    t.OnTimer = [&] { ++ticks; };
    const uint32_t k0 = GetTickCount();
    ProcessMessagesFor(25);
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(GetTickCount(), k0 + 25);
    // Unlike Sleep, the wait handles events: timers due meanwhile fire.
    EXPECT_EQ(ticks, 2);
}

// This runs once under a FakeClock and once on real time. Zero and negative waits must still
// handle the already posted event, and under the fake clock they leave the tick count unchanged.
TEST(Clock, WaitingNoTimeStillHandlesPendingEvents)
{
    for (const bool fake : {true, false}) {
        std::unique_ptr<FakeClock> clock(fake ? new FakeClock : nullptr);
        int posted = 0;
        QTimer::singleShot(0, [&] { ++posted; });
        const uint32_t k0 = GetTickCount();
        ProcessMessagesFor(0);
        ProcessMessagesFor(-5);
        EXPECT_EQ(posted, 1) << fake;
        if (fake) {
            EXPECT_EQ(GetTickCount(), k0);
        }
    }
}
