// A random player at the real window: thousands of clicks, slider moves and key presses
// between timer ticks delivered by hand, with the whole game checked after every one of them.
// The player's plans differ from window to window so that every report of the game turns up.
//
// The game is seeded: JOX_PLAY_SEED=<number> replays one game exactly.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>
#include <iostream>
#include <optional>
#include <vector>

#include "app/clock/gametimer.h"
#include "app/window/form1.h"
#include "browser.h"
#include "tests/play/checker.h"
#include "tests/play/dice.h"
#include "tests/play/flightlog.h"
#include "tests/play/hands.h"
#include "tests/play/journal.h"
#include "tests/play/player.h"
#include "tests/support/stillclock.h"

namespace {

using namespace play;

constexpr std::uint64_t kDefaultSeed = 21;
constexpr int kMinimumGestures = 3000;

QtMessageHandler previousHandler = nullptr;

void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Enter on the slider is a key nobody takes, and QTest says so every time.
    if (type == QtWarningMsg && message.startsWith(QLatin1String("Keyboard event not accepted"))) {
        return;
    }
    if (previousHandler) {
        previousHandler(type, context, message);
    }
}

std::uint64_t seedFromEnvironment() {
    const QByteArray given = qgetenv("JOX_PLAY_SEED").trimmed();
    if (given.isEmpty()) {
        return kDefaultSeed;
    }
    bool ok = false;
    const std::uint64_t seed = given.toULongLong(&ok, 0);
    if (!ok) {
        ADD_FAILURE() << "JOX_PLAY_SEED must be a number, not \"" << given.constData() << "\"";
        return kDefaultSeed;
    }
    return seed;
}

struct Tally {
    std::array<int, kEndings> endings{};
    std::array<int, kGestures> made{};
    std::array<int, kGestures> effective{};
    std::uint64_t ticks = 0;

    void add(const Checker& checker, const Hands& hands) {
        for (int e = 0; e < kEndings; ++e) {
            endings[e] += checker.endings(e);
        }
        for (int g = 0; g < kGestures; ++g) {
            made[g] += hands.made(g);
            effective[g] += hands.effective(g);
        }
        ticks += hands.ticks();
    }
    int gestures() const {
        int n = 0;
        for (int m : made) {
            n += m;
        }
        return n;
    }
};

void print(const Tally& tally, std::size_t windows) {
    std::cout << "random play: " << tally.gestures() << " gestures, " << tally.ticks << " ticks, "
              << windows << " windows\n";
    for (int g = 0; g < kGestures; ++g) {
        std::cout << "  " << gestureName(g) << ": " << tally.made[g] << " (" << tally.effective[g]
                  << " took effect)\n";
    }
    for (int e = 0; e < kEndings; ++e) {
        std::cout << "  " << endingName(e) << ": " << tally.endings[e] << "\n";
    }
    std::cout << std::flush;
}

TEST(RandomPlay, ThousandsOfGesturesKeepTheWindowTrueToTheFlight) {
    const std::uint64_t seed = seedFromEnvironment();
    std::cout << "random play seed " << seed << " (replay with JOX_PLAY_SEED=" << seed << ")"
              << std::endl;

    previousHandler = qInstallMessageHandler(quietHandler);
    Dice dice(seed);
    StandInBrowser browser;
    Tally tally;

    // Every way of flying a climb gets its windows, those hardest to bring off one more; the
    // order is the dice's.
    std::vector<Climb> plans = {Climb::Rescue, Climb::Rescue, Climb::Rescue, Climb::Coast,
                                Climb::Coast,  Climb::Rough,  Climb::Rough,  Climb::Rough,
                                Climb::Gentle, Climb::Gentle, Climb::Gentle};
    for (int i = static_cast<int>(plans.size()) - 1; i > 0; --i) {
        std::swap(plans[i], plans[dice.below(i + 1)]);
    }

    // Time passes only when the player lets it: the timers' clock stands still, so none of
    // them ever comes due, and every tick comes from the hands. The game never depends on
    // how fast this machine runs, a seed replays exactly, and the pause holds the timers as
    // it does in play.
    const StillClock still;
    QTemporaryDir recordings;
    ASSERT_TRUE(recordings.isValid());
    std::size_t compared = 0;
    for (std::size_t w = 0; w < plans.size(); ++w) {
        TForm1 form;
        // Each window records itself, and the replay tool must fly the recording just as the
        // window flew: the recorder and the window are proven together, tick for tick.
        const QString recording = recordings.filePath(QStringLiteral("window%1.txt").arg(w + 1));
        form.startRecording(recording);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

        Journal journal;
        Checker checker(form, journal);
        FlightLog log(form);
        Hands hands(form, journal, browser);
        hands.after = [&checker] { checker.verify(); };
        Player player(form, dice, hands, checker, journal, plans[w]);
        player.play();
        journal.expect(checker.ticksSeen() == hands.ticks(),
                       "the game ticked " + std::to_string(checker.ticksSeen() - hands.ticks()) +
                           " times on its own");
        ASSERT_FALSE(journal.failed()) << "seed " << seed << ", window " << w + 1 << " ("
                                       << climbName(plans[w]) << "): " << journal.report();
        form.stopRecording();
        const std::optional<std::string> difference =
            log.compareWithTool(QStringLiteral(JOX_REPLAY_TOOL), recording);
        ASSERT_FALSE(difference) << "seed " << seed << ", window " << w + 1
                                 << ": the window and jox-replay on its recording disagree at "
                                 << *difference;
        compared += log.ticks();
        tally.add(checker, hands);
    }
    qInstallMessageHandler(previousHandler);
    print(tally, plans.size());
    std::cout << "  flight ticks compared with jox-replay: " << compared << "\n";

    EXPECT_GE(tally.gestures(), kMinimumGestures);
    for (int e = 0; e < kEndings; ++e) {
        EXPECT_GT(tally.endings[e], 0) << endingName(e) << " never happened with seed " << seed;
    }
    for (int g = 0; g < kGestures; ++g) {
        EXPECT_GT(tally.effective[g], 0)
            << gestureName(g) << " never took effect with seed " << seed;
    }
}

}  // namespace
