// Every input reaches the flight through the driver, after the ticks the program slept
// through: a drag of the slider and a click on Motor between two wakes are recorded on the
// rounds the clock says, and the window's flight is the one jox-replay flies from the
// recording.

#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>

#include <sstream>
#include <string>
#include <vector>

#include "app/clock/gametimer.h"
#include "app/window/form1.h"
#include "app/window/pause.h"
#include "flight/lookahead.h"
#include "script/script.h"
#include "tests/support/controls.h"
#include "tools/replay/json.h"
#include "tools/replay/replay.h"

namespace {

using jox_test::ui;
using replay::Verb;

std::int64_t handNow = 0;
std::int64_t handClock() {
    return handNow;
}

// Drags the slider's thumb by `notches` of its groove, with the mouse: down for positive
// ones, which is less thrust.
void dragThumb(QSlider& slider, int notches) {
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.orientation = slider.orientation();
    option.minimum = slider.minimum();
    option.maximum = slider.maximum();
    option.sliderPosition = slider.value();
    option.sliderValue = slider.value();
    option.upsideDown = !slider.invertedAppearance();
    const QRect thumb = slider.style()->subControlRect(QStyle::CC_Slider, &option,
                                                       QStyle::SC_SliderHandle, &slider);
    const QRect groove = slider.style()->subControlRect(QStyle::CC_Slider, &option,
                                                        QStyle::SC_SliderGroove, &slider);
    const int step = (groove.height() - thumb.height()) / (slider.maximum() - slider.minimum());
    const QPoint from = thumb.center();
    QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, from);
    const int way = notches < 0 ? -1 : 1;
    for (int i = 1; i <= notches * way; ++i) {
        QTest::mouseMove(&slider, from + QPoint(0, i * way * step));
    }
    QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, from + QPoint(0, notches * step));
}

std::vector<replay::Command> readScript(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    replay::ScriptReader reader;
    EXPECT_TRUE(reader.feed(std::string_view(bytes.constData(), std::size_t(bytes.size()))) &&
                reader.finish())
        << reader.error().message;
    return reader.commands();
}

std::string lastLine(const std::string& text) {
    const std::size_t end = text.find_last_not_of('\n');
    const std::size_t start = text.rfind('\n', end);
    return text.substr(start == std::string::npos ? 0 : start + 1, end - start);
}

TEST(WindowDoor, InputBetweenTwoWakesIsFlownAndRecordedOnTheClocksRound) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString recording = folder.filePath(QStringLiteral("flight.txt"));
    constexpr int kByHand = 64;
    constexpr int kBeforeDrag = 3;
    handNow = 1'000'000'000;
    setMonotonicClock(handClock);
    std::uint64_t rounds = 0;
    {
        TForm1 form;
        form.setLocale(QLocale::c());  // the replay tool's decimal point
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        form.startRecording(recording);
        for (int i = 0; i < kByHand; ++i) {
            ui(form).Timer1->deliverTick();
        }
        // Back from a pause the timer counts its quiet ticks afresh, and sleeps through them.
        form.pause().begin();
        form.pause().end();
        ASSERT_GE(flight::quietSteps(form.flight(), &flight::Flight::Timer1Timer, 64), kBeforeDrag);

        handNow += kBeforeDrag * TickSchedule::kGranularityNs;
        const int before = ui(form).power->value();
        dragThumb(*ui(form).power, -2);
        ASSERT_NE(ui(form).power->value(), before) << "the drag moved the thumb";
        EXPECT_EQ(form.flight().board().slider, ui(form).power->value());
        // After an action the next tick always shows; the one after it is woken for as usual,
        // and from it on the quiet ticks are slept through again.
        QSignalSpy ticks(ui(form).Timer1, &GameTimer::timeout);
        handNow += TickSchedule::kGranularityNs;
        ASSERT_TRUE(ticks.wait(10000));
        const int quiet = flight::quietSteps(form.flight(), &flight::Flight::Timer1Timer, 64);
        ASSERT_GE(quiet, 1);

        handNow += quiet * TickSchedule::kGranularityNs;
        QTest::mouseClick(ui(form).mot, Qt::LeftButton);
        EXPECT_TRUE(form.flight().board().engine);
        form.stopRecording();

        rounds = kByHand + kBeforeDrag + 1 + quiet;
        const std::vector<replay::Command> script = readScript(recording);
        ASSERT_GE(script.size(), 4u);
        EXPECT_EQ(script.front(), (replay::Command{Verb::Run, kByHand + kBeforeDrag}));
        EXPECT_EQ(script.back(), (replay::Command{Verb::EngineOn}));
        EXPECT_EQ(script[script.size() - 2], (replay::Command{Verb::Run, 1 + quiet}));
        for (std::size_t i = 1; i + 2 < script.size(); ++i) {
            EXPECT_EQ(script[i].verb, Verb::Slider) << "only the drag between the two runs";
        }

        std::ostringstream flown;
        replay::play(script, flown);
        const std::string window = replay::stateLine(
            rounds, "descent", form.flight(),
            form.flight().lastStep().dot ? &*form.flight().lastStep().dot : nullptr);
        // The replay's last line is its last tick's; the window has since moved the slider
        // and pressed Motor, which the replay shows with its own `print`.
        std::vector<replay::Command> withPrint = script;
        withPrint.push_back({Verb::Print});
        std::ostringstream printed;
        replay::play(withPrint, printed);
        EXPECT_EQ(lastLine(printed.str()),
                  replay::stateLine(rounds, "none", form.flight(), nullptr));
        EXPECT_NE(lastLine(flown.str()), window) << "the drag and the click changed the flight";
    }
    setMonotonicClock(nullptr);
}

}  // namespace
