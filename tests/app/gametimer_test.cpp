#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "app/gametimer.h"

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

}  // namespace
