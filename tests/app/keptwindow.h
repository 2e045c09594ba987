#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "app/clock/gametimer.h"
#include "app/logbook/logbook.h"
#include "app/play/roundlog.h"
#include "app/window/form1.h"
#include "script/script.h"
#include "tests/support/controls.h"

namespace jox_test {

inline std::vector<replay::Command> commands(const std::string& text) {
    replay::ScriptReader reader;
    EXPECT_TRUE(reader.feed(text) && reader.finish()) << reader.error().message;
    return reader.takeCommands();
}

// The best landing jox-pilot found, as the game carries it.
inline std::string shippedLanding() {
    QFile file(QStringLiteral(":/flights/landing.txt"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll().toStdString();
}

// A descent without the engine: a crash, the tank still full.
inline constexpr const char* kFreeFall = "run 2000\n";

// The window shown and active, on a clock that stands still so that every tick comes from the
// test, with a logbook of its own.
class KeptWindow : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home_.isValid());
        qputenv("XDG_DATA_HOME", home_.path().toLocal8Bit());
        setMonotonicClock([] { return std::int64_t{1'000'000'000}; });
        form = std::make_unique<TForm1>();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    void TearDown() override {
        form.reset();
        setMonotonicClock(nullptr);
    }

    // One round of whichever flight timer runs, as the clock would deliver it.
    void tick() {
        if (ui(*form).Timer1->isActive()) {
            ui(*form).Timer1->deliverTick();
        }
        if (ui(*form).Timer4->isActive()) {
            ui(*form).Timer4->deliverTick();
        }
    }

    // Plays `script` by the player's hand.
    void fly(const std::string& script) {
        for (const replay::Command& c : commands(script)) {
            if (c.verb != replay::Verb::Run) {
                form->driver().act(c);
                continue;
            }
            for (std::int64_t i = 0; i < c.argument; ++i) {
                tick();
            }
        }
    }

    // Ticks until the window's replay is over.
    void watch() {
        GameTimer* pace = form->findChild<GameTimer*>(QStringLiteral("ReplayPace"));
        for (int i = 0; form->replaying() && i < 20000; ++i) {
            if (ui(*form).Timer1->isActive() || ui(*form).Timer4->isActive()) {
                tick();
            } else if (pace != nullptr) {
                pace->deliverTick();
            }
        }
        ASSERT_FALSE(form->replaying());
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr ? focus : form.get(), key, modifiers);
    }

    std::vector<logbook::LogEntry> kept() { return form->roundLog().book().read(); }

    QTemporaryDir home_;
    std::unique_ptr<TForm1> form;
};

}  // namespace jox_test
