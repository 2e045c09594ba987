#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <vector>

#include "app/clock/gametimer.h"
#include "app/clock/tickwake.h"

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

constexpr std::int64_t kTick = TickSchedule::kGranularityNs;
constexpr std::int64_t kStart = 1'000'000'000;

// The stamps of the tick lines, as whole ticks after kStart: what the pace is measured by.
std::vector<double>* stamps = nullptr;
void keepStamp(QtMsgType, const QMessageLogContext& context, const QString& text) {
    if (stamps != nullptr && context.category != nullptr &&
        QByteArray(context.category) == "jox.ticks") {
        const double ns = text.section(QLatin1Char(' '), 1, 1).toDouble();
        stamps->push_back((ns - static_cast<double>(kStart)) / static_cast<double>(kTick));
    }
}

// A timer on the hand clock, told that its next `quiet` ticks show nothing, that keeps the
// stamps of its ticks.
struct QuietTimer {
    explicit QuietTimer(int quiet) {
        handNow = kStart;
        setMonotonicClock(handClock);
        QLoggingCategory::setFilterRules(QStringLiteral("jox.ticks.debug=true"));
        stamps = &kept;
        previous = qInstallMessageHandler(keepStamp);
        timer.setQuietAhead([this, quiet](int limit) {
            EXPECT_EQ(limit, 64) << "a second of the game at most";
            ++asked;
            return quiet;
        });
        timer.start();
    }
    ~QuietTimer() {
        qInstallMessageHandler(previous);
        stamps = nullptr;
        QLoggingCategory::setFilterRules(QString());
        setMonotonicClock(nullptr);
    }

    GameTimer timer{QStringLiteral("Timer1"), 1};
    std::vector<double> kept;
    int asked = 0;
    QtMessageHandler previous = nullptr;
};

// The wake is set for the first tick that shows; the ones before it come first, in order,
// each stamped with its own time on the grid.
TEST(GameTimer, SleepsThroughQuietTicksAndRunsThemBeforeTheOneThatShows) {
    QuietTimer t(3);
    EXPECT_EQ(t.asked, 1);
    handNow = kStart + 4 * kTick;  // the fourth tick's time, which the wake was set for
    ASSERT_TRUE(QTest::qWaitFor([&] { return t.kept.size() >= 4; }, 5000));
    EXPECT_EQ(t.kept, (std::vector<double>{1, 2, 3, 4}));
    EXPECT_EQ(t.asked, 2) << "counted again from the tick that showed";
}

struct CatchUpCase {
    const char* name;
    std::function<void(GameTimer&)> act;
    std::vector<double> stamps;  // in ticks after the start
};

// Whatever reaches the game between two wakes finds the ticks due before it run, and only
// those; what is left of the quiet ticks is woken for again.
TEST(GameTimer, CatchingUpRunsTheQuietTicksDueAndOnlyThose) {
    const auto at = [](double ticks) {
        handNow = kStart + static_cast<std::int64_t>(ticks * kTick);
    };
    const CatchUpCase cases[] = {
        {"a catch-up between two ticks",
         [&](GameTimer& timer) {
             at(2.5);
             timer.catchUp();
             timer.catchUp();
             at(4);
             timer.catchUp();
             EXPECT_TRUE(timer.waking()) << "the ticks still to come are woken for";
         },
         {1, 2}},
        {"a hold, and the time held is not the game's",
         [&](GameTimer& timer) {
             at(3);
             timer.hold();
             at(103);
             timer.release();  // the quiet ticks are counted again from here
             at(105);
             timer.catchUp();
         },
         {1, 2, 3, 104, 105}},
        {"a tick by hand, which the quiet ticks were not counted from",
         [&](GameTimer& timer) {
             timer.deliverTick();
             at(3);
             timer.catchUp();
         },
         {0}},
        {"a stop",
         [&](GameTimer& timer) {
             timer.stop();
             at(3);
             timer.catchUp();
         },
         {}},
    };
    for (const CatchUpCase& c : cases) {
        SCOPED_TRACE(c.name);
        QuietTimer t(5);
        c.act(t.timer);
        EXPECT_EQ(t.kept, c.stamps);
    }
}

}  // namespace
