// The window playing a script through its controls, the player taking over, and the window's
// own recording.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/clock/gametimer.h"
#include "app/play/handlerguard.h"
#include "app/play/replayer.h"
#include "app/window/form1.h"
#include "app/window/pause.h"
#include "scene/scenesign.h"
#include "script/script.h"
#include "tests/support/controls.h"
#include "tests/support/reports.h"
#include "tests/support/stillclock.h"
#include "tools/replay/json.h"
#include "tools/replay/replay.h"

namespace {

using jox_test::ui;

using replay::Command;

std::vector<Command> script(const std::string& text) {
    replay::ScriptReader reader;
    EXPECT_TRUE(reader.feed(text) && reader.finish()) << reader.error().message;
    return reader.commands();
}

// A window whose clock stands still: every tick is delivered by the test.
class HeldWindow {
public:
    // The window writes the read-out with the replay tool's decimal point.
    HeldWindow() {
        holdAll();
        form_.setLocale(QLocale::c());
    }

    TForm1& operator*() { return form_; }
    TForm1* operator->() { return &form_; }

    void replay(const std::string& text) {
        form_.startReplay(script(text));
        holdAll();  // the replay's own timer too
    }

    GameTimer* pace() const { return form_.findChild<GameTimer*>(QStringLiteral("ReplayPace")); }

    // One round as the game's clock would give it: a tick of the flight timer that runs, or
    // of the replay's own timer when none does. False when nothing at all runs.
    bool round() {
        for (GameTimer* timer : {ui(form_).Timer1, ui(form_).Timer4, pace()}) {
            if (timer != nullptr && timer->isActive()) {
                timer->deliverTick();
                return true;
            }
        }
        return false;
    }

    int rounds(int n) {
        int done = 0;
        while (done < n && round()) {
            ++done;
        }
        return done;
    }

    // The rounds up to the end of the replay, at most `limit`.
    int playOut(int limit = 100000) {
        int done = 0;
        while (done < limit && form_.replaying() && round()) {
            ++done;
        }
        return done;
    }

private:
    void holdAll() {
        for (GameTimer* timer : form_.findChildren<GameTimer*>()) {
            if (!timer->isHeld()) {
                timer->hold();
            }
        }
    }

    TForm1 form_;
};

// The state the replay tool prints at the end of `text` followed by `print`.
std::string toolEnd(const std::string& text) {
    std::ostringstream out;
    replay::play(script(text + "print\n"), out);
    const std::string all = out.str();
    const std::size_t start = all.rfind('\n', all.size() - 2);
    return all.substr(start == std::string::npos ? 0 : start + 1, all.size() - start - 2);
}

std::string windowEnd(const TForm1& form, std::uint64_t round) {
    return replay::stateLine(round, "none", form.flight(), nullptr);
}

const SceneSign* errorSign(const QWidget& form) {
    const SceneSign* sign = form.findChild<SceneSign*>(QLatin1String(kErrorSignName));
    return sign != nullptr && sign->isVisible() ? sign : nullptr;
}

const char kSoftLanding[] = "run 1455\nslider 5\nengine on\nrun 200\n";  // lands on round 1587

TEST(WindowReplay, TheControlsMoveAsTheScriptSays) {
    HeldWindow w;
    w.replay("engine on\nslider 3\nrun 2\nslider 5\nrun 1\nengine off\nrun 4\nnew\n");
    EXPECT_TRUE(ui(*w).mot->isChecked()) << "the actions before the first round come at once";
    EXPECT_EQ(ui(*w).power->value(), 3);
    w.rounds(1);
    EXPECT_EQ(ui(*w).power->value(), 3);
    w.rounds(1);
    EXPECT_EQ(ui(*w).power->value(), 5) << "after the second round";
    EXPECT_TRUE(ui(*w).mot->isChecked());
    w.rounds(1);
    EXPECT_FALSE(ui(*w).mot->isChecked());
    EXPECT_TRUE(w->replaying());
    w.rounds(4);
    EXPECT_FALSE(w->replaying()) << "the script is over";
    EXPECT_EQ(w->flight().vars().dt, 0.0f) << "New came last";
}

TEST(WindowReplay, TheWindowEndsWhereTheReplayToolDoes) {
    const struct {
        const char* name;
        std::string script;
        int rounds;  // that the script spans
    } cases[] = {
        {"a free fall", "run 1600\n", 1600},
        {"a soft landing and a rescue",
         std::string(kSoftLanding) + "takeoff\nrun 300\nslider 0\nrun 2000\n", 3955},
        {"idle rounds before a take-off", std::string(kSoftLanding) + "run 90\ntakeoff\nrun 40\n",
         1785},
        {"New in mid-climb, a second press",
         std::string(kSoftLanding) + "takeoff\nrun 30\ntakeoff\nrun 5\nnew\nengine on\nrun 50\n",
         1740},
    };
    for (const auto& c : cases) {
        HeldWindow w;
        w.replay(c.script);
        EXPECT_EQ(w.playOut(), c.rounds) << c.name << ": the rounds the script spans";
        EXPECT_FALSE(w->replaying()) << c.name;
        EXPECT_EQ(windowEnd(*w, c.rounds), toolEnd(c.script)) << c.name;
    }
}

TEST(WindowReplay, IdleRoundsPassOnTheReplaysOwnTimer) {
    HeldWindow w;
    w.replay(std::string(kSoftLanding) + "run 90\ntakeoff\n");
    EXPECT_EQ(w.rounds(1587), 1587);
    EXPECT_FALSE(ui(*w).Timer1->isActive()) << "landed";
    // 1745 rounds before the take-off: 158 of them with no flight timer running.
    for (int i = 0; i < 157; ++i) {
        w.pace()->deliverTick();
    }
    EXPECT_FALSE(ui(*w).Timer4->isActive());
    w.pace()->deliverTick();
    EXPECT_TRUE(ui(*w).Timer4->isActive()) << "the take-off starts on time";
    EXPECT_FALSE(w->replaying());
    EXPECT_FALSE(w.pace()->isActive()) << "the replay's timer stops with it";
}

// Takes the flight over from the replay on round 1590, with the craft on the ground; a
// missing takeover lets the replay go on.
using Takeover = std::function<void(TForm1&)>;

TEST(WindowReplay, AnyFlightInputOfThePlayerTakesOver) {
    const struct {
        const char* name;
        Takeover take;
    } cases[] = {
        {"no input", nullptr},
        {"a click on Motor", [](TForm1& f) { QTest::mouseClick(ui(f).mot, Qt::LeftButton); }},
        {"a key on the slider", [](TForm1& f) { QTest::keyClick(ui(f).power, Qt::Key_Up); }},
        {"a page step of the slider",
         [](TForm1& f) { ui(f).power->triggerAction(QSlider::SliderPageStepAdd); }},
        {"a click on New", [](TForm1& f) { QTest::mouseClick(ui(f).comnew, Qt::LeftButton); }},
        {"a click on Décollage",
         [](TForm1& f) { QTest::mouseClick(ui(f).comdecoll, Qt::LeftButton); }},
        {"the game's engine key", [](TForm1& f) { QTest::keyClick(ui(f).comnew, Qt::Key_Space); }},
        {"the game's full-thrust key",
         [](TForm1& f) { QTest::keyClick(ui(f).comnew, Qt::Key_Home); }},
        {"the game's New key", [](TForm1& f) { QTest::keyClick(ui(f).power, Qt::Key_N); }},
        {"the game's take-off key", [](TForm1& f) { QTest::keyClick(ui(f).power, Qt::Key_T); }},
        {"a key on Décollage",
         [](TForm1& f) {
             ui(f).comdecoll->setFocus();
             QTest::keyClick(ui(f).comdecoll, Qt::Key_Space);
         }},
    };
    for (const auto& c : cases) {
        HeldWindow w;
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&*w));
        // On round 1656 the script moves the slider to 0, on round 1660 it starts the engine.
        w.replay(std::string(kSoftLanding) + "run 1\nslider 0\nrun 4\nengine on\nrun 1\n");
        ASSERT_EQ(w.rounds(1590), 1590) << c.name;
        ASSERT_TRUE(w->replaying()) << c.name;
        const bool engine = ui(*w).mot->isChecked();
        const int slider = ui(*w).power->value();
        if (c.take) {
            c.take(*w);
            EXPECT_FALSE(w->replaying()) << c.name;
            EXPECT_TRUE(ui(*w).mot->isChecked() != engine || ui(*w).power->value() != slider ||
                        ui(*w).Timer1->isActive() || ui(*w).Timer4->isActive())
                << c.name << ": the player's input itself took effect";
        }
        const bool engineThen = ui(*w).mot->isChecked();
        const int sliderThen = ui(*w).power->value();
        w.rounds(80);
        if (c.take) {
            EXPECT_EQ(ui(*w).power->value(), sliderThen)
                << c.name << ": no slider 0 from the script";
            EXPECT_EQ(ui(*w).mot->isChecked(), engineThen) << c.name << ": no engine on either";
        } else {
            EXPECT_EQ(ui(*w).power->value(), 0);
            EXPECT_TRUE(ui(*w).mot->isChecked());
            EXPECT_FALSE(w->replaying());
        }
    }
}

std::string readAll(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll().toStdString();
}

// The state line without its round: a replay counts the rounds in which nothing runs, a
// recording only the ticks that came.
std::string withoutRound(const std::string& line) {
    return line.substr(line.find(", "));
}

TEST(WindowReplay, ARecordingOfAReplayReplaysTheSame) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString first = folder.filePath(QStringLiteral("first.txt"));
    const QString second = folder.filePath(QStringLiteral("second.txt"));
    const std::string played = std::string(kSoftLanding) +
                               "run 90\ntakeoff\nrun 300\nslider 0\nrun 400\nnew\nrun 3\n"
                               "engine on\nrun 5000\n";
    std::string end;
    {
        HeldWindow w;
        w->startRecording(first);
        w.replay(played);
        w.playOut();
        end = windowEnd(*w, 0);
    }
    const std::string recorded = readAll(first);
    EXPECT_EQ(withoutRound(toolEnd(recorded)), withoutRound(end));
    EXPECT_EQ(withoutRound(toolEnd(played)), withoutRound(end));

    // The header, and a comment at each end of a flight: the soft landing on round 1587 and
    // the engine-on descent; New cut the climb short.
    const QStringList lines = QString::fromStdString(recorded).split(QLatin1Char('\n'));
    EXPECT_EQ(lines.constFirst(), QStringLiteral("# JOX " JOX_VERSION ", a flight recording"));
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^# round \\d+: "))).size(), 2);
    EXPECT_TRUE(lines.contains(QString::fromUtf8("# round 1587: ") +
                               QString::fromUtf8(jox_test::kSuccess).trimmed()));
    EXPECT_FALSE(lines.contains(QStringLiteral("run 90"))) << "rounds with nothing running";

    // Played again, the recording records itself.
    {
        HeldWindow w;
        w->startRecording(second);
        w.replay(recorded);
        w.playOut();
        EXPECT_EQ(withoutRound(windowEnd(*w, 0)), withoutRound(end));
    }
    EXPECT_EQ(readAll(second), recorded);
}

TEST(WindowReplay, ThePauseHoldsTheReplaysClockAndTakesNothingOver) {
    TForm1 form;
    form.startReplay(script(std::string(kSoftLanding) + "run 90\ntakeoff\n"));
    GameTimer* pace = form.findChild<GameTimer*>(QStringLiteral("ReplayPace"));
    ASSERT_NE(pace, nullptr);
    EXPECT_FALSE(pace->isHeld());
    form.pause().begin();
    EXPECT_TRUE(pace->isHeld()) << "no idle round passes while the game is paused";
    EXPECT_TRUE(ui(form).Timer1->isHeld());
    form.pause().end();
    EXPECT_FALSE(pace->isHeld());
    EXPECT_TRUE(form.replaying()) << "a pause is no flight input";
}

TEST(WindowRecording, AFileThatCannotBeWrittenIsShownOnceAndTheGameGoesOn) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    HeldWindow w;
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&*w));
    const QString path = folder.filePath(QStringLiteral("no folder/flight.txt"));
    testing::internal::CaptureStderr();
    w->startRecording(path);
    const SceneSign* sign = errorSign(*w);
    ASSERT_NE(sign, nullptr);
    const std::string message =
        "cannot write the recording '" + path.toStdString() + "': " + std::strerror(ENOENT);
    EXPECT_EQ(sign->lines().join(QLatin1Char(' ')).toStdString(), message);

    // The game goes on: the click that takes the sign down starts the engine, and the
    // actions that follow say nothing more.
    QTest::mouseClick(ui(*w).mot, Qt::LeftButton);
    EXPECT_EQ(errorSign(*w), nullptr);
    EXPECT_EQ(w.rounds(10), 10);
    QTest::mouseClick(ui(*w).mot, Qt::LeftButton);
    EXPECT_TRUE(ui(*w).Timer1->isActive());
    EXPECT_LT(w->flight().board().fuel, 2000) << "the engine burned fuel";
    EXPECT_EQ(errorSign(*w), nullptr);
    // Said once; the sound thread may say that there is no sound server meanwhile.
    const QString said = QString::fromStdString(testing::internal::GetCapturedStderr());
    EXPECT_EQ(said.count(QStringLiteral("cannot write the recording")), 1) << said.toStdString();
    EXPECT_TRUE(said.startsWith(QString::fromStdString("jox: " + message + "\n")));
}

// A block of actions with no round between them is played a slice at a time, the event loop
// turning between two slices with the game's clock held, and each action on its own round.
TEST(WindowReplay, ABlockOfActionsIsPlayedInSlicesOnItsOwnRound) {
    const StillClock still;
    std::string block;
    for (int i = 0; i < 1000; ++i) {
        block += i % 2 == 0 ? "slider 3\n" : "slider 4\n";
    }
    std::string news;
    for (int i = 0; i < 450; ++i) {
        news += "new\n";
    }
    const std::string text = block + "engine on\nrun 100\n" + block + "run 30\n" + news +
                             "slider 5\nengine on\nrun 400\nengine off\nrun 1300\n";
    TForm1 form;
    form.setLocale(QLocale::c());  // the replay tool's decimal point
    form.startReplay(script(text));
    int rounds = 0;
    int turnsHeld = 0;
    bool answeredMidBlock = false;
    while (form.replaying()) {
        if (ui(form).Timer1->isHeld()) {
            // While the clock is held, the window still answers between two slices.
            QTimer::singleShot(0, &form, [&] { answeredMidBlock |= ui(form).Timer1->isHeld(); });
            QCoreApplication::processEvents();
            ++turnsHeld;
            continue;
        }
        GameTimer* pace = form.findChild<GameTimer*>(QStringLiteral("ReplayPace"));
        bool ticked = false;
        for (GameTimer* timer : {ui(form).Timer1, ui(form).Timer4, pace}) {
            if (timer != nullptr && timer->isActive()) {
                timer->deliverTick();
                ticked = true;
                break;
            }
        }
        ASSERT_TRUE(ticked) << "nothing runs on round " << rounds;
        ++rounds;
    }
    EXPECT_TRUE(answeredMidBlock);
    // 2000 actions, and 450 more: a slice a turn, at least.
    EXPECT_GE(turnsHeld, (2000 + 450) / Replayer::kSliceActions - 2);
    EXPECT_FALSE(ui(form).Timer1->isHeld()) << "the clock goes again";
    EXPECT_EQ(rounds, 100 + 30 + 400 + 1300);
    EXPECT_EQ(windowEnd(form, rounds), toolEnd(text));
}

}  // namespace
