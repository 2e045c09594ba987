/*
 * Flies descents and take-offs on a real TForm1 and checks that its widgets and the flight behind
 * them agree. Most tests never wait for time: they hand ticks to the form's timers with
 * deliverTick, act through widgets or key events, then read the label, gauge, craft and trail. Two
 * tests put a hand-moved clock under the timers to check which ticks run after a sleep. Timer1
 * drives the descent, Timer4 the climb, Timer3 the settling of the dust and Timer2 the blinking
 * light.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include <functional>

#include "app/clock/gametimer.h"
#include "app/window/form1.h"
#include "app/window/pause.h"
#include "flight/lookahead.h"
#include "scene/imagecontrol.h"
#include "scene/needlegauge.h"
#include "scene/paintbox.h"
#include "scene/readoutlabel.h"
#include "scene/shapecontrol.h"
#include "tests/support/controls.h"
#include "tests/support/trail.h"

namespace {

using jox_test::ui;

using jox_test::trailIsEmpty;

// Delivers ticks by hand until a handler stops the timer, and returns how many it took. The limit
// ends the loop for a timer that never stops; the result is then the limit itself.
int tickUntilStopped(GameTimer* timer, int limit = 100000) {
    int ticks = 0;
    while (timer->isActive() && ticks < limit) {
        timer->deliverTick();
        ++ticks;
    }
    return ticks;
}

TEST(WindowFlight, FirstTickUnderAFrenchLocaleShowsACommaAndMovesTheCraft) {
    TForm1 form;
    ASSERT_EQ(QLocale::system().decimalPoint(), ",") << "the test runs in a French environment";
    ui(form).Timer1->deliverTick();
    EXPECT_EQ(ui(form).Label1->text(), QString::fromUtf8("V: 5,0 m/s"));
    EXPECT_EQ(ui(form).Label1->x(), 177) << "keeps its left edge";
    EXPECT_EQ(ui(form).Label1->size(), ui(form).Label1->sizeHint());
    EXPECT_EQ(ui(form).jox->y(), 7);
    EXPECT_EQ(ui(form).lux->y(), 7);
    EXPECT_EQ(ui(form).flam1->y(), 37);
    const QImage& trail = ui(form).picred->trail();
    // Column 25 is read just above, inside and just below the dot: rows 351 and 362 are still
    // transparent, so there the dot fits within rows 352 to 361.
    EXPECT_EQ(qAlpha(trail.pixel(25, 351)), 0);
    EXPECT_EQ(trail.pixel(20, 357), qRgb(0, 0, 0)) << "the dot's outline at its left edge";
    EXPECT_EQ(trail.pixel(25, 357), qRgb(255, 255, 255)) << "and its white inside";
    EXPECT_EQ(qAlpha(trail.pixel(25, 362)), 0);

    form.setLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    ui(form).Timer1->deliverTick();
    EXPECT_TRUE(ui(form).Label1->text().contains('.'));
}

// The time handClock reports, in nanoseconds. It stands still until a test moves it, and is
// shared, so each test sets it before installing the clock.
std::int64_t handNow = 0;
std::int64_t handClock() {
    return handNow;
}

struct ActionCase {
    const char* name;
    std::function<void(TForm1&)> act;                // on the window
    std::function<void(flight::Flight&)> reference;  // the same, on the flight alone
};

// The window sleeps through the ticks that change nothing it shows. A press or a key that
// comes meanwhile finds the ticks due before it run first, as if each had come on time.
TEST(WindowFlight, APressBetweenTwoWakesComesAfterTheTicksSleptThrough) {
    const ActionCase cases[] = {
        {"the engine button", [](TForm1& f) { QTest::mouseClick(ui(f).mot, Qt::LeftButton); },
         [](flight::Flight& f) { f.setEngine(true); }},
        {"the engine key", [](TForm1& f) { QTest::keyClick(&f, Qt::Key_Space); },
         [](flight::Flight& f) { f.setEngine(true); }},
        {"more thrust by key", [](TForm1& f) { QTest::keyClick(&f, Qt::Key_Up); },
         [](flight::Flight& f) { f.moveSlider(f.board().slider - 1); }},
    };
    constexpr int kByHand = 64;
    constexpr int kSlept = 3;
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(c.name);
        handNow = 1'000'000'000;
        setMonotonicClock(handClock);
        {
            // The window lives in a block of its own so that it is destroyed before the hand clock
            // is taken away.
            TForm1 form;
            form.show();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
            for (int i = 0; i < kByHand; ++i) {
                ui(form).Timer1->deliverTick();
            }
            // Back from a pause the timer counts its quiet ticks afresh, from this flight.
            form.pause().begin();
            form.pause().end();
            // The action must fall inside a stretch of quiet ticks: with fewer than three ahead, a
            // wake would already be due before it and the ticks would not all have been slept
            // through.
            ASSERT_GE(flight::quietSteps(form.flight(), &flight::Flight::Timer1Timer, 64), kSlept);
            // Three ticks fall due at once, and no event loop runs before the action, so it is the
            // action that has to bring the window up to date.
            handNow += kSlept * TickSchedule::kGranularityNs;
            c.act(form);

            flight::Flight reference;
            reference.FormCreate();
            // The reference runs 64 + 3 = 67 ticks and only then acts, which is the order the
            // window has to reproduce.
            for (int i = 0; i < kByHand + kSlept; ++i) {
                reference.Timer1Timer();
            }
            c.reference(reference);
            EXPECT_EQ(form.flight().vars(), reference.vars());
            EXPECT_EQ(form.flight().board().slider, reference.board().slider);
            EXPECT_EQ(form.flight().board().engine, reference.board().engine);
        }
        setMonotonicClock(nullptr);
    }
}

// New from a pause: the pause's end counts quiet ticks from the flight that New then ends,
// and none of them may be run on the new descent.
TEST(WindowFlight, NewFromAPauseWakesForTheNewDescentsFirstTick) {
    handNow = 1'000'000'000;
    setMonotonicClock(handClock);
    {
        TForm1 form;
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        for (int i = 0; i < 64; ++i) {
            ui(form).Timer1->deliverTick();
        }
        form.pause().begin();
        // At least two quiet ticks must lie ahead in the old flight, so that a count left over
        // from it would cover the single tick's time the clock moves on below.
        ASSERT_GE(flight::quietSteps(form.flight(), &flight::Flight::Timer1Timer, 64), 2);
        QTest::keyClick(&form, Qt::Key_N);
        ASSERT_FALSE(form.pause().isOn());
        QSignalSpy ticks(ui(form).Timer1, &GameTimer::timeout);
        handNow += TickSchedule::kGranularityNs;
        form.upToDate();
        EXPECT_EQ(ticks.count(), 0) << "the new descent's first tick comes at its own wake";
    }
    setMonotonicClock(nullptr);
}

TEST(WindowFlight, AFreeFallEndsInACrashShownOnTheWidgets) {
    TForm1 form;
    const QImage intact = ui(form).jox->surface();
    EXPECT_EQ(tickUntilStopped(ui(form).Timer1), 1522);
    EXPECT_TRUE(ui(form).rapport->text().startsWith(QString::fromUtf8("   Dommages irréparables")));
    // The form is never shown in this test, so isVisible would be false for every child; isHidden
    // tells whether the widget itself is hidden.
    EXPECT_TRUE(ui(form).comdecoll->isHidden());
    EXPECT_FALSE(ui(form).nuagepic->isHidden()) << "the dust cloud rises";
    EXPECT_TRUE(ui(form).Timer3->isActive());
    EXPECT_NE(ui(form).jox->surface(), intact) << "the crash picture replaces the craft";
    EXPECT_FALSE(trailIsEmpty(ui(form).picred));

    ui(form).comnew->click();
    EXPECT_EQ(ui(form).jox->surface(), intact);
    EXPECT_TRUE(trailIsEmpty(ui(form).picred)) << "New wipes the trail";
    EXPECT_TRUE(ui(form).rapport->text().isEmpty());
    EXPECT_TRUE(ui(form).Timer1->isActive());
    EXPECT_EQ(ui(form).jox->y(), 0);
    EXPECT_EQ(ui(form).gauge->value(), 2000);
}

TEST(WindowFlight, TheEngineButtonAndTheSliderBrakeAndDrainTheGauge) {
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QTest::mouseClick(ui(form).mot, Qt::LeftButton);
    EXPECT_TRUE(form.flight().board().engine);
    ui(form).power->setValue(0);  // full thrust
    for (int i = 0; i < 100; ++i) {
        ui(form).Timer1->deliverTick();
    }
    // Full thrust burns 10 a tick: 100 ticks take the gauge from 2000 to 1000, and the 81 below
    // take it on to 1000 - 810 = 190.
    EXPECT_EQ(ui(form).gauge->value(), 1000);
    EXPECT_FALSE(ui(form).flam1->isHidden());
    EXPECT_LT(form.flight().vars().vitesse, 0.0f) << "the craft climbs";
    for (int i = 0; i < 81; ++i) {
        ui(form).Timer1->deliverTick();
    }
    EXPECT_EQ(ui(form).gauge->value(), 190);
    EXPECT_EQ(ui(form).gauge->dialColor(), QColor(Qt::red));
    QTest::mouseClick(ui(form).mot, Qt::LeftButton);
    ui(form).Timer1->deliverTick();
    EXPECT_EQ(ui(form).gauge->value(), 190) << "no burn with the engine off";
    EXPECT_TRUE(ui(form).flam1->isHidden());
}

TEST(WindowFlight, ASoftLandingOffersTheTakeOffWhichLiftsTheAscentStage) {
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Fall freely, then brake at full thrust near the ground whenever faster than 3 m/s.
    ui(form).power->setValue(0);
    while (ui(form).Timer1->isActive()) {
        const flight::Vars& v = form.flight().vars();
        // ypos grows towards the ground and a positive vitesse is a fall. At 3 m/s or slower the
        // engine is off again, so the craft sinks onto the ground instead of climbing away.
        const bool wantBurn = v.ypos > 340.0f && v.vitesse > 3.0f;
        // A click toggles the button, so it is sent only when the engine's state has to change; a
        // click on each tick would switch the engine on and off in turn.
        if (ui(form).mot->isChecked() != wantBurn) {
            QTest::mouseClick(ui(form).mot, Qt::LeftButton);
        }
        ui(form).Timer1->deliverTick();
    }
    EXPECT_TRUE(ui(form).rapport->text().contains(QString::fromUtf8("Alunissage réussi")));
    ASSERT_TRUE(ui(form).comdecoll->isVisible());
    QTest::mouseClick(ui(form).comdecoll, Qt::LeftButton);
    EXPECT_TRUE(ui(form).Timer4->isActive());
    // Until the take-off the craft is one widget; from here two take its place, module for the
    // part that climbs and base for the part left behind.
    EXPECT_TRUE(ui(form).jox->isHidden());
    EXPECT_FALSE(ui(form).module->isHidden());
    EXPECT_FALSE(ui(form).base->isHidden());
    EXPECT_FALSE(ui(form).module->surface().isNull());
    // Position 8 is thrust (10 - 8) / 10 = 0.2, set by the take-off itself in place of the 0 used
    // for the descent.
    EXPECT_EQ(ui(form).power->value(), 8);
    EXPECT_TRUE(ui(form).mot->isChecked());
    const int baseTop = ui(form).base->y();
    tickUntilStopped(ui(form).Timer4);
    EXPECT_EQ(ui(form).base->y(), baseTop) << "the descent stage stays on the ground";
    EXPECT_FALSE(ui(form).rapport->text().isEmpty());
}

}  // namespace

namespace {

TEST(WindowAmbient, TheLightBlinksAndTheDustSettles) {
    TForm1 form;
    const bool lit = ui(form).lux->figureVisible();
    ui(form).Timer2->deliverTick();
    EXPECT_EQ(ui(form).lux->figureVisible(), !lit);
    ui(form).Timer2->deliverTick();
    EXPECT_EQ(ui(form).lux->figureVisible(), lit);
    EXPECT_FALSE(ui(form).lux->isHidden()) << "the light blinks in its paint, its widget stays";

    tickUntilStopped(ui(form).Timer1);
    ASSERT_FALSE(ui(form).nuagepic->isHidden());
    ASSERT_TRUE(ui(form).Timer3->isActive());
    // Being active and waking are separate: once the cloud is hidden the timer stays active but
    // asks for no more wakes, as the checks after the tick show.
    EXPECT_TRUE(ui(form).Timer3->waking());
    ui(form).Timer3->deliverTick();
    EXPECT_TRUE(ui(form).nuagepic->isHidden());
    EXPECT_TRUE(ui(form).Timer3->isActive()) << "never stopped";
    EXPECT_FALSE(ui(form).Timer3->waking()) << "nothing left to hide";
    EXPECT_TRUE(ui(form).Timer2->waking()) << "the light goes on blinking";

    // The next touchdown shows the cloud again, and the running timer wakes for it.
    ui(form).comnew->click();
    tickUntilStopped(ui(form).Timer1);
    ASSERT_FALSE(ui(form).nuagepic->isHidden());
    EXPECT_TRUE(ui(form).Timer3->waking());
    ui(form).Timer3->deliverTick();
    EXPECT_TRUE(ui(form).nuagepic->isHidden());
}

}  // namespace
