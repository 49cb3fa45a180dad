// Input during work: dropped or queued, taken in order once the work is done,
// never once the door is closing.
#include "support/testing.h"
#include "ui/door_dialog.h"
#include "ui/input_guard.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

using namespace ui;

TEST(InputGuard, IdleInputRunsAtOnceAndCountsAsWork)
{
    // Even the Drop policy runs input at once when no work is going on, and take marks the guard
    // busy while the handler runs, so busy() is true inside the handler and false after it.
    InputGuard guard(InputGuard::Drop);
    bool busyInside = false;
    guard.take([&] { busyInside = guard.busy(); });
    EXPECT_TRUE(busyInside);
    EXPECT_FALSE(guard.busy());
}

// The expected logs for each policy: Drop keeps only the work's own 'w'; Queue runs all three
// inputs in arrival order after the work, giving "wabb"; QueueOnce keeps one entry per source, so
// the second "button" input is not added and the log is "wab".
TEST(InputGuard, PoliciesDuringWork)
{
    struct Case {
        InputGuard::Policy policy;
        const char* expected;
    } cases[] = {
        {InputGuard::Drop, "w"},
        {InputGuard::Queue, "wabb"},
        {InputGuard::QueueOnce, "wab"},
    };
    for (const Case& c : cases) {
        InputGuard guard(c.policy);
        std::string log;
        const char* source = "button";
        guard.work([&] {
            log += 'w';
            // Input that comes while the work lets events run.
            guard.take(c.policy, [&] { log += 'a'; });
            guard.take(c.policy, [&] { log += 'b'; }, source);
            guard.take(c.policy, [&] { log += 'b'; }, source);
        });
        EXPECT_EQ(log, c.expected) << c.policy;
        // Whether input was dropped or run, nothing is left waiting once work returns.
        EXPECT_EQ(guard.waiting(), 0u);
    }
}

// Inner work ending does not drain the queue, so 'q' runs only after the outer work has logged
// 'o', giving "ioq" rather than "iqo".
TEST(InputGuard, NestedWorkTakesTheQueueOnlyAtTheOutermostEnd)
{
    InputGuard guard(InputGuard::Queue);
    std::string log;
    guard.work([&] {
        guard.work([&] {
            guard.take([&] { log += 'q'; });
            log += 'i';
        });
        log += 'o';
    });
    EXPECT_EQ(log, "ioq");
}

// Input taken by a queued handler joins the end of the queue behind the pending '2', so it runs
// third.
TEST(InputGuard, InputQueuedWhileQueuedInputRunsFollowsInOrder)
{
    InputGuard guard(InputGuard::Queue);
    std::string log;
    guard.work([&] {
        guard.take([&] {
            log += '1';
            guard.take([&] { log += '3'; });
        });
        guard.take([&] { log += '2'; });
    });
    EXPECT_EQ(log, "123");
}

// Setting a modal result during the work closes the door, and the queued input is discarded
// instead of run, so both the count and the queue stay at zero.
TEST(InputGuard, NothingQueuedRunsOnceTheDoorIsClosing)
{
    DoorDialog door(nullptr, 100, 100);
    InputGuard guard(InputGuard::Queue, &door);
    int taken = 0;
    guard.work([&] {
        guard.take([&] { ++taken; });
        door.SetModalResult(mrOk);
    });
    EXPECT_EQ(taken, 0);
    EXPECT_EQ(guard.waiting(), 0u);
}

TEST(InputGuard, AnErrorInTheWorkLeavesTheGuardIdleAndEmpty)
{
    InputGuard guard(InputGuard::Queue);
    int taken = 0;
    EXPECT_THROW(guard.work([&] {
        guard.take([&] { ++taken; });
        throw std::runtime_error("kaputt");
    }),
                 std::runtime_error);
    EXPECT_FALSE(guard.busy());
    EXPECT_EQ(guard.waiting(), 0u);
    guard.take([&] { ++taken; });
    EXPECT_EQ(taken, 1);
}
