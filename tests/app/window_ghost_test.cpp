// The ghost: G shows a faint craft beside the real one that flies the best landing tick for
// tick from each New, and changes nothing of the flight, its recording or the real craft.

#include <QFile>
#include <QSignalSpy>

#include "app/clock/tickschedule.h"
#include "app/play/driver.h"
#include "app/window/chartcurves.h"
#include "app/window/ghostflight.h"
#include "app/window/pause.h"
#include "flight/lookahead.h"
#include "keptwindow.h"
#include "scene/ghostcraft.h"
#include "tests/support/reports.h"

namespace {

using jox_test::ui;

class Ghost : public jox_test::KeptWindow {
protected:
    const GhostCraft& craft() { return form->ghost().craft(); }
    QRect joxBox() { return ui(*form).jox->geometry(); }
};

TEST_F(Ghost, GShowsAndHidesItBesideTheCraft) {
    EXPECT_FALSE(craft().isVisible());
    press(Qt::Key_G);
    EXPECT_TRUE(form->ghost().isOn());
    ASSERT_TRUE(craft().isVisible());
    EXPECT_EQ(craft().geometry(), QRect(GhostCraft::leftBeside(joxBox()), joxBox().top(),
                                        joxBox().width(), joxBox().height()));
    EXPECT_FALSE(craft().geometry().intersects(joxBox()));
    press(Qt::Key_G);
    EXPECT_FALSE(craft().isVisible());
    EXPECT_FALSE(form->pause().isOn()) << "G is no pause";
}

// Flown with the very inputs of the landing it shows, the ghost keeps level with the craft on
// every tick, to the touchdown and after it.
TEST_F(Ghost, FliesTheBestLandingTickForTickLevelWithTheSameFlight) {
    press(Qt::Key_G);
    std::uint64_t ticks = 0;
    for (const replay::Command& c : jox_test::commands(jox_test::shippedLanding() + "run 30\n")) {
        if (c.verb != replay::Verb::Run) {
            form->driver().act(c);
            continue;
        }
        for (std::int64_t i = 0; i < c.argument; ++i) {
            ui(*form).Timer1->deliverTick();
            ticks += ui(*form).Timer1->isActive() ? 1 : 0;
            ASSERT_EQ(craft().y(), joxBox().top()) << "tick " << ticks;
        }
    }
    EXPECT_EQ(ui(*form).rapport->text(), QString::fromUtf8(jox_test::kSuccess));
    EXPECT_TRUE(craft().isVisible());
}

// Flown otherwise, it keeps to the landing's own tops, from each New on.
TEST_F(Ghost, FollowsTheLandingsTraceFromEachNew) {
    const logbook::FlightTrace trace = logbook::traceRound(shippedBestLanding());
    const auto topAt = [&](std::size_t tick) {
        return trace.samples[std::min(tick, trace.samples.size() - 1)].craftTop;
    };
    fly("run 700\n");  // before the ghost is on: its ticks count all the same
    press(Qt::Key_G);
    EXPECT_EQ(craft().y(), topAt(700));
    for (std::size_t tick = 701; tick <= 1700; ++tick) {
        tick == 1200   ? fly("slider 0\nengine on\nrun 1\n")
        : tick == 1230 ? fly("engine off\nrun 1\n")
                       : fly("run 1\n");
        ASSERT_EQ(craft().y(), topAt(tick)) << tick;
    }
    press(Qt::Key_N);
    EXPECT_EQ(craft().y(), joxBox().top()) << "level with the craft at the round's start";
    fly("run 900\n");
    EXPECT_EQ(craft().y(), topAt(900));
    EXPECT_NE(topAt(900), topAt(700));
}

TEST_F(Ghost, StaysOnTheGroundDuringAClimbAndComesBackWithNew) {
    press(Qt::Key_G);
    fly(jox_test::shippedLanding());
    ASSERT_TRUE(craft().isVisible());
    press(Qt::Key_T);
    ASSERT_TRUE(ui(*form).Timer4->isActive());
    EXPECT_FALSE(craft().isVisible()) << "the climb is not the landing's";
    fly("run 20\n");
    press(Qt::Key_N);
    EXPECT_TRUE(craft().isVisible());
    EXPECT_EQ(craft().y(), joxBox().top());
}

// A landing of the player's own with more fuel left than any before it is the ghost's from the
// next New; before the ghost had any, it takes the best the logbook holds.
TEST_F(Ghost, FliesThePlayersOwnBestLandingOnceThereIsOne) {
    press(Qt::Key_G);
    const logbook::FlightTrace pilots = logbook::traceRound(shippedBestLanding());
    // A landing that brakes a little earlier than the pilot's and burns more: the player's
    // first success, so the most fuel left of the logbook.
    const std::string own =
        "run 1485\nslider 3\nengine on\nrun 5\nslider 0\nrun 60\nengine off\nrun 2000\n";
    fly(own);
    const std::vector<logbook::LogEntry> entries = kept();
    ASSERT_EQ(entries.size(), 1u);
    ASSERT_EQ(entries[0].ending, flight::Ending::Success) << "the flight is a landing";
    const logbook::FlightTrace players = logbook::traceRound(jox_test::commands(entries[0].script));
    EXPECT_EQ(form->ghost().trace().samples.size(), pilots.samples.size())
        << "until the next New, the round's ghost stays";

    press(Qt::Key_N);
    ASSERT_EQ(form->ghost().trace().samples.size(), players.samples.size());
    int apart = 0;  // ticks on which the two landings stand apart
    for (std::size_t t = 1; ui(*form).Timer1->isActive(); ++t) {
        tick();
        ASSERT_EQ(craft().y(), players.samples[t].craftTop) << t;
        apart += players.samples[t].craftTop != pilots.samples[t].craftTop ? 1 : 0;
    }
    EXPECT_GT(apart, 0);

    // A game started afresh takes it from the logbook.
    form.reset();
    form = std::make_unique<TForm1>();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    press(Qt::Key_G);
    EXPECT_EQ(form->ghost().trace().samples.size(), players.samples.size());
}

// The same inputs with the ghost and without it: the same recording, byte for byte, and the
// real craft drawn the same on every tick looked at.
TEST_F(Ghost, ChangesNeitherTheRecordingNorTheRealCraft) {
    const std::string inputs = "run 1300\nslider 2\nengine on\nrun 80\nengine off\nrun 400\n";
    std::vector<QImage> seen[2];
    QByteArray recorded[2];
    for (const bool ghost : {false, true}) {
        SCOPED_TRACE(ghost);
        form = std::make_unique<TForm1>();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        const QString path = home_.filePath(QStringLiteral("flight-%1.txt").arg(ghost));
        form->startRecording(path);
        if (ghost) {
            press(Qt::Key_G);
            ASSERT_TRUE(craft().isVisible());
        }
        for (const replay::Command& c : jox_test::commands(inputs)) {
            if (c.verb != replay::Verb::Run) {
                form->driver().act(c);
                continue;
            }
            for (std::int64_t i = 0; i < c.argument; ++i) {
                tick();
                if (i % 97 == 0) {
                    seen[ghost].push_back(form->grab(joxBox()).toImage());
                }
            }
        }
        form->stopRecording();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        recorded[ghost] = file.readAll();
    }
    EXPECT_FALSE(recorded[0].isEmpty());
    EXPECT_EQ(recorded[0], recorded[1]);
    ASSERT_EQ(seen[0].size(), seen[1].size());
    for (std::size_t i = 0; i < seen[0].size(); ++i) {
        EXPECT_EQ(seen[0][i], seen[1][i]) << i;
    }
}

// The descent sleeps through ticks that show nothing; a tick that moves only the ghost shows,
// and is woken for. Here the craft has braked to a crawl that shows nothing for a while, and
// the ghost, still falling, moves before the craft's next change.
TEST_F(Ghost, ATickThatMovesOnlyTheGhostIsWokenFor) {
    fly("slider 0\nengine on\nrun 5\nengine off\n");
    press(Qt::Key_G);
    int still = -1;
    int quiet = 0;
    for (int i = 0; i < 3000 && still < 0; ++i) {
        tick();
        quiet = flight::quietSteps(form->flight(), &flight::Flight::Timer1Timer, 64);
        const int top = craft().y();
        int moves = 0;  // the ticks to the ghost's next move, counted on its landing's trace
        while (moves < 64 && form->ghost()
                                     .trace()
                                     .samples[std::min<std::size_t>(
                                         form->ghost().tick() + static_cast<std::size_t>(moves) + 1,
                                         form->ghost().trace().samples.size() - 1)]
                                     .craftTop == top) {
            ++moves;
        }
        if (moves + 1 < quiet) {
            still = moves;
        }
    }
    ASSERT_GE(still, 0) << "no tick found that moves the ghost alone";
    EXPECT_EQ(form->driver().quietAhead(Tick::Timer1, 64), still);
    // Without the ghost, the craft's own quiet ticks.
    press(Qt::Key_G);
    EXPECT_EQ(form->driver().quietAhead(Tick::Timer1, 64), quiet);
}

// And the slept ticks are run in time for the ghost: the clock moved on by hand to the tick
// that moves it, the program is woken for that tick, with the craft still where it stood.
TEST_F(Ghost, TheGhostMovesOnTheTickItsMoveIsDue) {
    fly("slider 0\nengine on\nrun 5\nengine off\n");
    press(Qt::Key_G);
    int still = -1;
    for (int i = 0; i < 3000 && still < 0; ++i) {
        tick();
        const int ahead = form->driver().quietAhead(Tick::Timer1, 64);
        if (ahead + 1 < flight::quietSteps(form->flight(), &flight::Flight::Timer1Timer, 64)) {
            still = ahead;
        }
    }
    ASSERT_GE(still, 0) << "no tick found that moves the ghost alone";
    const int top = craft().y();
    const int joxTop = joxBox().top();
    static std::int64_t now = 0;
    now = 1'000'000'000;
    setMonotonicClock([] { return now; });
    form->pause().begin();  // back from a pause the timers count their quiet ticks afresh
    form->pause().end();
    now += (still + 1) * TickSchedule::kGranularityNs;
    QSignalSpy ticks(ui(*form).Timer1, &GameTimer::timeout);
    ASSERT_TRUE(QTest::qWaitFor([&] { return craft().y() != top; }, 10000));
    EXPECT_EQ(ticks.count(), still + 1);
    EXPECT_EQ(joxBox().top(), joxTop) << "while the craft stood still";
}

}  // namespace
