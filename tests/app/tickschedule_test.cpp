#include "app/tickschedule.h"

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

}  // namespace
