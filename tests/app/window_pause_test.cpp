// The pause and the help, on a clock the test moves by hand: nothing here waits.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <array>
#include <functional>

#include "app/clock/gametimer.h"
#include "app/window/form1.h"
#include "app/window/gamehelp.h"
#include "app/window/pause.h"
#include "scene/paintbox.h"
#include "scene/scenesign.h"
#include "tests/support/controls.h"

namespace {

using jox_test::ui;

// The clock counts in nanoseconds; this is one millisecond, so 300 * kMs is 300 ms.
constexpr std::int64_t kMs = 1'000'000;

// The clock is installed as a plain function, which can carry no state of its own, so the time it
// returns lives in this global. Tests move it forward by adding to it.
std::int64_t fakeNow = 0;
std::int64_t fakeClock() {
    return fakeNow;
}

// Fixture for a shown, active window whose timers read the test's clock. Time stands still unless
// a test adds to fakeNow, and descent steps are delivered by hand through deliverTick().
class WindowPause : public ::testing::Test {
protected:
    WindowPause() {
        fakeNow = 1000 * kMs;
        // The clock goes in before the window is built, so that its timers take their first
        // reading from it and not from real time.
        setMonotonicClock(fakeClock);
        form = std::make_unique<TForm1>();
        form->show();
        // The tests send keys to the focus widget, which exists only once the window is active.
        // EXPECT is used because a fatal assertion cannot stand in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    ~WindowPause() override {
        // The window and its timers go first, while the test clock is still installed; swapping
        // clocks under live timers would mix two unrelated time scales.
        form.reset();
        setMonotonicClock(nullptr);
    }

    // Timer1 to Timer4 in order, so index 1 of remaining() is Timer2, the light's one-second
    // timer.
    std::array<GameTimer*, 4> timers() const {
        return {ui(*form).Timer1, ui(*form).Timer2, ui(*form).Timer3, ui(*form).Timer4};
    }
    std::array<std::int64_t, 4> remaining() const {
        std::array<std::int64_t, 4> left{};
        for (std::size_t i = 0; i < left.size(); ++i) {
            left[i] = timers()[i]->remainingNs();
        }
        return left;
    }
    // A descent under way, the cloud timer running too: a crash, New, a few steps.
    void flyWithAllButTheClimbRunning() {
        // With the engine never started, the hand-delivered steps end in a crash, which stops
        // Timer1 and so ends the loop. The round has to finish first because Timer3 is not running
        // in a newly built window.
        while (ui(*form).Timer1->isActive()) {
            ui(*form).Timer1->deliverTick();
        }
        ui(*form).comnew->click();
        for (int i = 0; i < 50; ++i) {
            ui(*form).Timer1->deliverTick();
        }
        // Checked here because the callers mean to pause three running timers; without Timer3 they
        // would test less than they claim.
        ASSERT_TRUE(ui(*form).Timer3->isActive());
    }
    // Delivers what is already queued, such as repaints, without waiting.
    void pump() { QApplication::processEvents(); }

    std::unique_ptr<TForm1> form;
};

TEST_F(WindowPause, HoldsEveryTimerWithWhatWasLeftOfItsPeriod) {
    flyWithAllButTheClimbRunning();
    fakeNow += 300 * kMs;
    // Taken after the clock has moved but before any events are processed, so the periods are
    // partly used: Timer2 has 1000 - 300 = 700 ms left. A pause that restarted periods would give
    // 1000 and be caught.
    const auto before = remaining();
    EXPECT_EQ(before[1], 700 * kMs) << "the light's second, 300 ms into it";

    form->pause().begin();
    for (GameTimer* timer : timers()) {
        EXPECT_TRUE(timer->isHeld()) << timer->objectName().toStdString();
    }
    fakeNow += 3'600'000 * kMs;  // an hour away from the game
    pump();
    EXPECT_EQ(remaining(), before) << "held, no period runs down";

    form->pause().end();
    // The clock has not moved since the hour passed, so any of that hour charged to a timer on
    // resuming would show as a smaller remainder.
    EXPECT_EQ(remaining(), before) << "each resumes exactly where it stood";
    EXPECT_TRUE(ui(*form).Timer1->isActive());
    EXPECT_TRUE(ui(*form).Timer2->isActive());
    EXPECT_TRUE(ui(*form).Timer3->isActive());
    EXPECT_FALSE(ui(*form).Timer4->isActive()) << "the pause starts no timer";
    for (GameTimer* timer : timers()) {
        EXPECT_FALSE(timer->isHeld());
    }
}

TEST_F(WindowPause, HoldsTheFlightAndThePicture) {
    flyWithAllButTheClimbRunning();
    const flight::Vars vars = form->flight().vars();
    const std::string readout = form->flight().board().label1;
    // Pending repaints are finished first, so that the picture kept for comparison is a settled
    // one.
    pump();
    const QImage before = form->grab().toImage();

    form->pause().begin();
    pump();
    const QImage pausedFirst = form->grab().toImage();
    EXPECT_NE(pausedFirst, before) << "the sign shows over the scene";
    EXPECT_TRUE(form->pause().sign().isVisible());
    // Both rectangles are in the form's coordinates, since the sign and the scene are both direct
    // children of the form.
    EXPECT_TRUE(ui(*form).pic->geometry().contains(form->pause().sign().geometry()));
    fakeNow += 10'000 * kMs;
    pump();
    EXPECT_EQ(form->grab().toImage(), pausedFirst) << "nothing moves while paused";
    EXPECT_EQ(form->flight().vars().dt, vars.dt);
    EXPECT_EQ(form->flight().vars().ypos, vars.ypos);
    EXPECT_EQ(form->flight().vars().vitesse, vars.vitesse);
    EXPECT_EQ(form->flight().board().label1, readout);

    form->pause().end();
    pump();
    EXPECT_FALSE(form->pause().sign().isVisible());
    // The clock stands still between end() and this grab, so no new step is due and the two
    // pictures can be compared pixel for pixel.
    EXPECT_EQ(form->grab().toImage(), before) << "the resumed window is the window paused";
}

TEST_F(WindowPause, TheFlightControlsLookDisabledAndDoNothing) {
    flyWithAllButTheClimbRunning();
    // The engine is started before the pause so that a key or click leaking through would show:
    // Space or the Motor button would switch it off again.
    ui(*form).mot->click();  // engine on
    const int position = ui(*form).power->value();
    form->pause().begin();
    EXPECT_FALSE(ui(*form).mot->isEnabled());
    EXPECT_FALSE(ui(*form).power->isEnabled());
    EXPECT_FALSE(ui(*form).comdecoll->isEnabled());
    EXPECT_TRUE(ui(*form).comnew->isEnabled()) << "New ends the pause";

    QTest::mouseClick(ui(*form).mot, Qt::LeftButton);
    // Pausing disables the slider, which cannot keep the focus while disabled, so the keys go to
    // whichever widget holds it now. Without one there would be nothing to send them to, hence the
    // ASSERT.
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End,
                        Qt::Key_PageUp, Qt::Key_T}) {
        QTest::keyClick(focus, key);
    }
    EXPECT_TRUE(form->flight().board().engine);
    EXPECT_TRUE(ui(*form).mot->isChecked());
    EXPECT_EQ(ui(*form).power->value(), position);
    EXPECT_TRUE(form->pause().isOn());

    QTest::keyClick(focus, Qt::Key_P);
    EXPECT_FALSE(form->pause().isOn());
    EXPECT_TRUE(ui(*form).mot->isEnabled());
    EXPECT_TRUE(ui(*form).power->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), ui(*form).power) << "the focus comes back to the slider";
}

// Décollage's bright red caption says it can be pressed: greyed out, it is not red.
TEST_F(WindowPause, TheTakeOffCaptionGreysOutWithTheButton) {
    // Counts pixels that are exactly pure red, each comparison adding 1 or 0. Blended edges of the
    // letters do not count, so the test asks for more than zero and never for a fixed number.
    const auto redPixels = [](QWidget* button) {
        const QImage picture = button->grab().toImage();
        int red = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                red += picture.pixel(x, y) == qRgb(255, 0, 0);
            }
        }
        return red;
    };
    while (ui(*form).Timer1->isActive()) {
        ui(*form).Timer1->deliverTick();
    }
    ui(*form).comnew->click();
    // A flight that lands softly: 1455 steps of free fall, then the engine at slider position 5
    // until the touchdown stops Timer1. The slider is set before the engine starts, so the whole
    // burn runs at that thrust. Changing either number can turn the landing into a crash, and the
    // take-off button would then not be offered.
    for (int i = 0; i < 1455; ++i) {
        ui(*form).Timer1->deliverTick();
    }
    ui(*form).power->setValue(5);
    ui(*form).mot->click();
    while (ui(*form).Timer1->isActive()) {
        ui(*form).Timer1->deliverTick();
    }
    QPushButton* takeoff = ui(*form).comdecoll;
    ASSERT_TRUE(takeoff->isVisible()) << "a soft landing offers the take-off";
    EXPECT_GT(redPixels(takeoff), 0);
    form->pause().begin();
    EXPECT_EQ(redPixels(takeoff), 0);
    form->pause().end();
    EXPECT_GT(redPixels(takeoff), 0);
}

TEST_F(WindowPause, NewEndsThePauseAndStartsANewDescent) {
    flyWithAllButTheClimbRunning();
    form->pause().begin();
    QTest::mouseClick(ui(*form).comnew, Qt::LeftButton);
    EXPECT_FALSE(form->pause().isOn());
    EXPECT_FALSE(ui(*form).Timer1->isHeld());
    EXPECT_TRUE(ui(*form).Timer1->isActive());
    EXPECT_EQ(form->flight().vars().ypos, 0.0f);
    EXPECT_EQ(form->flight().vars().dt, 0.0f);
    // Timer1 is set to 1 ms, but its full period is counted as kGranularityNs. Finding all of it
    // left shows that New restarted the timer, where an ordinary resume would have kept the
    // remainder from before the pause.
    EXPECT_EQ(ui(*form).Timer1->remainingNs(), TickSchedule::kGranularityNs)
        << "the new descent's first tick is a full period away";
}

// A descent or a climb pauses by itself when the player looks away, so that it does not
// crash unseen; on the ground there is nothing to miss. P or a click on the scene goes on.
TEST_F(WindowPause, LookingAwayPausesAFlightAndAClickOnTheSceneResumesIt) {
    // A way of losing the player's attention, with the name that identifies it in a failure.
    struct Away {
        const char* name;
        std::function<void(TForm1&)> act;
    } aways[] = {
        {"minimised", [](TForm1& f) { f.showMinimized(); }},
        // The offscreen platform has no other program to give the focus to: the application
        // says, as the window system would have it say, that none of its windows has it.
        {"another program takes the focus",
         [](TForm1&) { emit qApp->focusWindowChanged(nullptr); }},
    };
    for (const Away& away : aways) {
        SCOPED_TRACE(away.name);
        for (const bool flying : {true, false}) {
            SCOPED_TRACE(flying ? "in a descent" : "on the ground");
            // A new window for each case, so neither a pause nor a finished round carries over
            // into the next one.
            form = std::make_unique<TForm1>();
            form->show();
            ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
            // In the flying case the condition is false at once and the descent stays under way;
            // otherwise steps are delivered until the craft is down and Timer1 has stopped.
            while (!flying && ui(*form).Timer1->isActive()) {
                ui(*form).Timer1->deliverTick();
            }
            away.act(*form);
            pump();
            // One line covers both cases: a descent must have been paused, and a craft on the
            // ground must not.
            EXPECT_EQ(form->pause().isOn(), flying);
            if (!flying) {
                continue;
            }
            // Brings back a minimised window; the click below needs it on screen and active.
            form->showNormal();
            form->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
            QTest::mouseClick(ui(*form).jox, Qt::LeftButton);  // the craft is on the scene too
            EXPECT_FALSE(form->pause().isOn());
            for (GameTimer* timer : timers()) {
                EXPECT_FALSE(timer->isHeld());
            }
        }
    }
}

TEST_F(WindowPause, AClickOffTheSceneLeavesThePauseOn) {
    form->pause().begin();
    // Panel2 begins at x 392, well to the right of the scene, which ends before x 300.
    QTest::mouseClick(ui(*form).Panel2, Qt::LeftButton);
    EXPECT_TRUE(form->pause().isOn());
}

TEST_F(WindowPause, TheHelpStandsTheGameStillAndAnyKeyOrClickTakesItAway) {
    // The actions look up the focus widget when they run, not when the table is built, because
    // opening the help may move the focus.
    struct Dismissal {
        const char* name;
        std::function<void(TForm1&)> act;
    } dismissals[] = {
        {"Space", [](TForm1&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); }},
        {"Escape", [](TForm1&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }},
        {"F1", [](TForm1&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1); }},
        {"click on New", [](TForm1& f) { QTest::mouseClick(ui(f).comnew, Qt::LeftButton); }},
        {"click on the scene", [](TForm1& f) { QTest::mouseClick(ui(f).pic, Qt::LeftButton); }},
    };
    for (const Dismissal& d : dismissals) {
        SCOPED_TRACE(d.name);
        // A step is run before ypos is noted. New puts ypos back to 0, so finding the noted value
        // unchanged after the click on New shows that the click was used up by closing the help.
        ui(*form).Timer1->deliverTick();
        const float ypos = form->flight().vars().ypos;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        ASSERT_TRUE(form->help().isShown());
        EXPECT_TRUE(form->pause().isOn());
        EXPECT_TRUE(form->help().sign().isVisible());

        d.act(*form);
        EXPECT_FALSE(form->help().isShown());
        EXPECT_FALSE(form->pause().isOn()) << "the game goes on as before";
        // Space normally starts the engine, so an engine still off shows that the key did not also
        // reach the flight controls.
        EXPECT_FALSE(form->flight().board().engine) << "the key only closed the help";
        EXPECT_EQ(form->flight().vars().ypos, ypos) << "and started no new descent";
    }
}

// From the help, A or its button shows the About page in the help's place; the game stands
// still under it, and any key or click takes it away.
TEST_F(WindowPause, TheAboutPageNamesTheGameItsLicenceAndItsLibraries) {
    const std::function<void(TForm1&)> openers[] = {
        [](TForm1&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_A); },
        [](TForm1& f) { QTest::mouseClick(f.help().aboutButton(), Qt::LeftButton); },
    };
    // Both ways in run on the same window, so the second pass relies on the first having closed
    // the page and ended the pause.
    for (const auto& open : openers) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        open(*form);
        ASSERT_TRUE(form->help().aboutShown());
        EXPECT_FALSE(form->help().sign().isVisible()) << "in the help's place";
        EXPECT_TRUE(form->pause().isOn());
        const QString text = form->help().aboutSign().lines().join(QLatin1Char('\n'));
        // The game's version is joined to the literal at compile time, while qVersion() gives the
        // Qt library loaded at run time, so the page has to name the one really in use.
        for (const QString& word : {QStringLiteral("JOX " JOX_VERSION), QStringLiteral("MIT"),
                                    QStringLiteral("Qt ") + QString::fromLatin1(qVersion())}) {
            EXPECT_TRUE(text.contains(word)) << word.toStdString();
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        EXPECT_FALSE(form->help().isShown());
        EXPECT_FALSE(form->pause().isOn());
        EXPECT_FALSE(form->flight().board().engine) << "the key only closed the page";
    }
}

TEST_F(WindowPause, TheHelpLeavesAPausedGamePaused) {
    // The pause is begun before the help opens, so hiding the help must leave it alone. In the
    // dismissal test above the help itself brought the pause, and there it has to end with it.
    form->pause().begin();
    form->help().show();
    form->help().hide();
    EXPECT_TRUE(form->pause().isOn());
    EXPECT_TRUE(form->pause().sign().isVisible());
}

TEST(PauseHelp, NamesEveryKeyAndTheGoal) {
    // The lines are a static list, so no window or fixture is needed. Joining them lets one search
    // cover the whole text, and the line breaks keep a word from matching across two lines.
    const QString text = GameHelp::lines().join(QLatin1Char('\n'));
    for (const char* word : {"Espace", "Haut", "Bas", "Page préc.", "suiv.", "Début", "Fin",
                             "N, Ctrl+N", "T :", "P, Pause", "F1", "5 m/s", "10 m/s"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word;
    }
}

}  // namespace
