#include "app/clock/tickschedule.h"

#include <gtest/gtest.h>

namespace {

constexpr std::int64_t kMs = 1'000'000;
constexpr std::int64_t kGrain = TickSchedule::kGranularityNs;

// Drives a schedule on a clock that the test moves, counting the ticks it grants.
int ticksBetween(TickSchedule& schedule, std::int64_t from, std::int64_t to, std::int64_t step) {
    int ticks = 0;
    for (std::int64_t now = from; now <= to; now += step) {
        while (schedule.takeDue(now)) {
            ++ticks;
        }
    }
    return ticks;
}

TEST(TickSchedule, ServesShortPeriodsAtTheDesktopGranularity) {
    struct Case {
        int periodMs;
        std::int64_t interval;
    } cases[] = {{1, kGrain}, {15, kGrain}, {16, 16 * kMs}, {1000, 1000 * kMs}, {3000, 3000 * kMs}};
    for (const Case& c : cases) {
        EXPECT_EQ(TickSchedule(c.periodMs).intervalNs(), c.interval) << c.periodMs << " ms";
    }
    EXPECT_EQ(kGrain * 64, 1000 * kMs);  // 64 ticks a second
}

TEST(TickSchedule, HoldsItsAverageRateOverMinutes) {
    TickSchedule schedule(1);
    schedule.start(0);
    // Polled every millisecond, with wake-ups that never line up with the grid.
    const int ticks = ticksBetween(schedule, 0, 600'000 * kMs, kMs);
    EXPECT_EQ(ticks, 64 * 600);
}

TEST(TickSchedule, StartingARunningTimerKeepsItsPhase) {
    TickSchedule schedule(1000);
    schedule.start(0);
    schedule.start(700 * kMs);
    EXPECT_FALSE(schedule.takeDue(999 * kMs));
    EXPECT_TRUE(schedule.takeDue(1000 * kMs));
}

TEST(TickSchedule, AStoppedTimerStartsAFullNewPeriod) {
    TickSchedule schedule(3000);
    schedule.start(0);
    schedule.stop();
    EXPECT_FALSE(schedule.takeDue(3000 * kMs));
    schedule.start(5000 * kMs);
    EXPECT_FALSE(schedule.takeDue(7999 * kMs));
    EXPECT_TRUE(schedule.takeDue(8000 * kMs));
}

TEST(TickSchedule, ALateWakeUpGivesOneTickAndNoBurst) {
    TickSchedule schedule(1);
    schedule.start(0);
    // The program was busy for a second: one tick, then back on the grid.
    const std::int64_t late = 1000 * kMs + 3 * kMs;
    EXPECT_TRUE(schedule.takeDue(late));
    EXPECT_FALSE(schedule.takeDue(late));
    EXPECT_GT(schedule.deadline(), late);
    EXPECT_LE(schedule.deadline(), late + kGrain);
    EXPECT_EQ(schedule.deadline() % kGrain, 0) << "the grid is kept";
}

TEST(TickSchedule, AStoppedTimerIsNeverDue) {
    TickSchedule schedule(1);
    EXPECT_FALSE(schedule.takeDue(10 * kGrain));
    schedule.start(0);
    schedule.stop();
    EXPECT_FALSE(schedule.takeDue(10 * kGrain));
}

TEST(TickSchedule, AHoldFreezesWhatIsLeftOfThePeriod) {
    // A 1000 ms timer started at 0 is held at `from` and released at `to`: nothing is due in
    // between, and the period goes on from where the hold left it.
    struct Case {
        std::int64_t from, to, due;
    } cases[] = {
        {0, 5000 * kMs, 6000 * kMs},         // held at once: the whole period is left
        {300 * kMs, 800 * kMs, 1500 * kMs},  // 700 ms left at the hold, 700 after the release
        {999 * kMs, 999 * kMs, 1000 * kMs},  // a hold of no time changes nothing
    };
    for (const Case& c : cases) {
        TickSchedule schedule(1000);
        schedule.start(0);
        schedule.hold(c.from);
        EXPECT_FALSE(schedule.takeDue(c.to + 100'000 * kMs)) << "held from " << c.from;
        schedule.release(c.to);
        EXPECT_FALSE(schedule.takeDue(c.due - 1)) << "held from " << c.from;
        EXPECT_TRUE(schedule.takeDue(c.due)) << "held from " << c.from;
    }
}

TEST(TickSchedule, StartedWhileHeldItBeginsAFullPeriodAtTheRelease) {
    TickSchedule schedule(3000);
    schedule.hold(100 * kMs);
    schedule.start(2000 * kMs);
    EXPECT_TRUE(schedule.running());
    EXPECT_FALSE(schedule.takeDue(10000 * kMs));
    schedule.release(20000 * kMs);
    EXPECT_FALSE(schedule.takeDue(22999 * kMs));
    EXPECT_TRUE(schedule.takeDue(23000 * kMs));
}

TEST(TickSchedule, HoldingTwiceOrReleasingUnheldKeepsTheFirstHold) {
    TickSchedule schedule(1000);
    schedule.start(0);
    schedule.release(200 * kMs);  // not held: nothing moves
    schedule.hold(400 * kMs);
    schedule.hold(900 * kMs);  // the clock stopped at 400 already
    schedule.release(1400 * kMs);
    EXPECT_FALSE(schedule.takeDue(1999 * kMs));
    EXPECT_TRUE(schedule.takeDue(2000 * kMs));
}

TEST(TickSchedule, TicksSleptThroughPassWithoutLosingThePhase) {
    // A 3 s timer started at 0, asleep until `now`: its next tick is the first grid point at
    // or after `now`.
    struct Case {
        std::int64_t now;
        std::int64_t next;
    } cases[] = {{1000 * kMs, 3000 * kMs},      {3000 * kMs, 3000 * kMs},
                 {3001 * kMs, 6000 * kMs},      {8999 * kMs, 9000 * kMs},
                 {9000 * kMs + 1, 12000 * kMs}, {600'000 * kMs + 7, 603'000 * kMs}};
    for (const Case& c : cases) {
        TickSchedule schedule(3000);
        schedule.start(0);
        schedule.passTicksBefore(c.now);
        EXPECT_EQ(schedule.deadline(), c.next) << "woken at " << c.now;
        EXPECT_EQ(schedule.takeDue(c.now), c.now == c.next) << "woken at " << c.now;
    }
    TickSchedule stopped(3000);
    stopped.passTicksBefore(10'000 * kMs);
    EXPECT_FALSE(stopped.takeDue(10'000 * kMs));
}

TEST(TickSchedule, TicksSleptThroughWhileHeldPassOnlyUpToTheHold) {
    // Held at 1 s with its deadline at 3 s: waking from sleep at 10 s of real time moves
    // nothing, since the held clock is still at 1 s; the release then leaves the 2 s it had.
    TickSchedule schedule(3000);
    schedule.start(0);
    schedule.hold(1000 * kMs);
    schedule.passTicksBefore(10'000 * kMs);
    EXPECT_EQ(schedule.deadline(), 3000 * kMs);
    schedule.release(10'000 * kMs);
    EXPECT_FALSE(schedule.takeDue(11'999 * kMs));
    EXPECT_TRUE(schedule.takeDue(12'000 * kMs));
}

}  // namespace
