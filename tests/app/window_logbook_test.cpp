// The window keeps every round the player flies in the logbook, and says a new best over the
// scene without touching the report.

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <memory>

#include "app/clock/gametimer.h"
#include "app/logbook/logbook.h"
#include "app/play/driver.h"
#include "app/play/roundlog.h"
#include "app/window/bestnotice.h"
#include "app/window/form1.h"
#include "scene/scenesign.h"
#include "script/script.h"
#include "tests/support/controls.h"
#include "tests/support/reports.h"

namespace {

std::vector<replay::Command> landing() {
    QFile file(QStringLiteral(":/flights/landing.txt"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    replay::ScriptReader reader;
    EXPECT_TRUE(reader.feed(file.readAll().toStdString()) && reader.finish());
    return reader.takeCommands();
}

class WindowLogbook : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home_.isValid());
        qputenv("XDG_DATA_HOME", home_.path().toLocal8Bit());
        form_ = std::make_unique<TForm1>();
        for (GameTimer* timer : form_->findChildren<GameTimer*>()) {
            timer->hold();  // every tick comes from the test
        }
    }

    // Plays `script` by the player's hand, each round a tick of the timer that runs.
    void fly(const std::vector<replay::Command>& script) {
        Driver& driver = form_->driver();
        for (const replay::Command& c : script) {
            if (c.verb != replay::Verb::Run) {
                driver.act(c);
                continue;
            }
            for (std::int64_t i = 0; i < c.argument; ++i) {
                if (driver.flight().board().timer1) {
                    driver.tick(Tick::Timer1);
                }
                if (driver.flight().board().timer4) {
                    driver.tick(Tick::Timer4);
                }
            }
        }
    }

    QTemporaryDir home_;
    std::unique_ptr<TForm1> form_;
};

TEST_F(WindowLogbook, KeepsTheRoundAndSaysItsBestBesideTheReport) {
    fly(landing());
    // In the data folder the desktop gives the program (the game names itself JOX).
    const QString folder = form_->roundLog().book().folder();
    EXPECT_TRUE(folder.startsWith(home_.path() + "/") && folder.endsWith("/logbook"))
        << folder.toStdString();
    const std::vector<logbook::LogEntry> entries = form_->roundLog().book().read();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].ending, flight::Ending::Success);
    EXPECT_EQ(entries[0].fuel, 1399);
    EXPECT_EQ(entries[0].ticks, 1550u);

    EXPECT_EQ(jox_test::ui(*form_).rapport->text(), QString::fromUtf8(jox_test::kSuccess));
    ASSERT_TRUE(form_->bestNotice().isShown());
    EXPECT_TRUE(form_->bestNotice().sign()->lines().contains(
        QStringLiteral("Le plus de carburant restant : 1399")));

    // The same landing again takes no best: the earlier flight keeps it.
    fly({{replay::Verb::New}});
    form_->bestNotice().hide();
    fly(landing());
    EXPECT_EQ(form_->roundLog().book().read().size(), 2u);
    EXPECT_FALSE(form_->bestNotice().isShown());
}

TEST_F(WindowLogbook, AFlightTheGameFliesItselfIsNotKept) {
    form_->startReplay(landing());
    for (GameTimer* timer : form_->findChildren<GameTimer*>()) {
        if (!timer->isHeld()) {
            timer->hold();
        }
    }
    Driver& driver = form_->driver();
    for (int i = 0; i < 1600 && form_->replaying(); ++i) {
        driver.tick(Tick::Timer1);
    }
    EXPECT_EQ(jox_test::ui(*form_).rapport->text(), QString::fromUtf8(jox_test::kSuccess));
    EXPECT_TRUE(form_->roundLog().book().read().empty());
}

}  // namespace
