#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include "app/gametimer.h"
#include "app/tickwake.h"

namespace {

TEST(GameTimer, AHeldTimerTicksOnlyByHandUntilReleased) {
    GameTimer timer("Timer1", 1);
    QSignalSpy ticks(&timer, &GameTimer::timeout);
    timer.hold();
    timer.start();
    EXPECT_TRUE(timer.isActive());
    EXPECT_TRUE(timer.isHeld());
    QTest::qWait(100);  // several periods: none of them may come due
    EXPECT_EQ(ticks.count(), 0);
    timer.deliverTick();
    EXPECT_EQ(ticks.count(), 1) << "a tick by hand comes through the hold";

    timer.release();
    EXPECT_FALSE(timer.isHeld());
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks.count() >= 3; }, 5000));
}

TEST(GameTimer, AStoppedTimerDeliversNothingEvenByHand) {
    GameTimer timer("Timer3", 3000);
    QSignalSpy ticks(&timer, &GameTimer::timeout);
    timer.deliverTick();
    timer.start();
    timer.stop();
    timer.deliverTick();
    EXPECT_EQ(ticks.count(), 0);
}

std::int64_t handNow = 0;
std::int64_t handClock() {
    return handNow;
}

// A deadline that has passed when the wake is armed comes on the very next pass of the event
// loop, once, and the wake goes on along the grid: no tick waits for a kernel timer that may
// not have fired yet, and none comes twice.
TEST(TickWake, ADeadlineAlreadyPastWakesOnTheNextPassOfTheLoopOnce) {
    handNow = 1'000'000'000;
    setMonotonicClock(handClock);
    TickWake wake;
    QSignalSpy woke(&wake, &TickWake::woke);
    wake.arm(handNow - 1, TickSchedule::kGranularityNs);
    EXPECT_TRUE(wake.isArmed());
    QCoreApplication::processEvents();
    EXPECT_EQ(woke.count(), 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(woke.count(), 1) << "the next deadline is a whole interval away";
    EXPECT_TRUE(wake.isArmed());

    wake.disarm();
    EXPECT_FALSE(wake.isArmed());
    wake.arm(handNow - 1, TickSchedule::kGranularityNs);
    wake.disarm();
    QCoreApplication::processEvents();
    EXPECT_EQ(woke.count(), 1) << "disarmed before the loop came round";
    setMonotonicClock(nullptr);
}

}  // namespace
