// The logbook over the window: L shows it and stands the game still, Up and Down choose a
// flight whose chart is drawn beside the pilot's best landing, Enter watches it again.

#include <QFile>
#include <QKeySequence>
#include <QTreeWidget>

#include "app/play/driver.h"
#include "app/window/bestnotice.h"
#include "app/window/chartcurves.h"
#include "app/window/gamehelp.h"
#include "app/window/ghostflight.h"
#include "app/window/logbookview.h"
#include "app/window/pause.h"
#include "keptwindow.h"
#include "scene/flightchart.h"
#include "tests/support/reports.h"

namespace {

using jox_test::ui;

// Two flights kept, a crash then the pilot's landing, and a descent under way.
class LogbookWindow : public jox_test::KeptWindow {
protected:
    void SetUp() override {
        KeptWindow::SetUp();
        fly(jox_test::kFreeFall);
        fly("new\n" + jox_test::shippedLanding());
        ASSERT_EQ(kept().size(), 2u);
        form->bestNotice().hide();
        fly("new\nrun 50\n");
    }
    LogbookView& view() { return form->logbookView(); }
};

TEST_F(LogbookWindow, LShowsTheBestsAndTheFlightsNewestFirstAndStandsTheGameStill) {
    press(Qt::Key_L);
    ASSERT_TRUE(view().isShown());
    EXPECT_TRUE(form->pause().isOn());
    EXPECT_TRUE(ui(*form).Timer1->isHeld());
    EXPECT_EQ(view().panel().geometry(), form->rect()) << "the whole window, to be legible";

    const QTreeWidget& list = view().list();
    ASSERT_EQ(list.topLevelItemCount(), 2);
    EXPECT_EQ(list.topLevelItem(0)->text(0), QStringLiteral("2 *")) << "the landing holds bests";
    EXPECT_EQ(list.topLevelItem(0)->text(2), QStringLiteral("réussi"));
    EXPECT_EQ(list.topLevelItem(0)->text(4), QStringLiteral("1399"));
    EXPECT_EQ(list.topLevelItem(1)->text(0), QStringLiteral("1"));
    EXPECT_EQ(list.topLevelItem(1)->text(2), QStringLiteral("crash"));
    EXPECT_EQ(list.topLevelItem(1)->text(4), QStringLiteral("2000"));
    EXPECT_EQ(view().bestLines(),
              (QStringList{QStringLiteral("Le plus de carburant : 1399 (vol 2)"),
                           QStringLiteral("Le plus doux : 4,92 m/s (vol 2)"),
                           QStringLiteral("Le sauvetage le plus rapide : pas encore")}));
    ASSERT_TRUE(view().chosen());
    EXPECT_EQ(view().chosen()->number, 2);
}

// Escape and L take the logbook away; any other key too, as from the help, and does nothing
// else: the engine stays off, no new descent begins.
TEST_F(LogbookWindow, EscapeLOrAnyOtherKeyTakesItAwayAndOnlyThat) {
    for (const Qt::Key key :
         {Qt::Key_Escape, Qt::Key_L, Qt::Key_Space, Qt::Key_N, Qt::Key_F1, Qt::Key_P, Qt::Key_G}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        const float ypos = form->flight().vars().ypos;
        press(Qt::Key_L);
        ASSERT_TRUE(view().isShown());
        press(key);
        EXPECT_FALSE(view().isShown());
        EXPECT_FALSE(form->pause().isOn()) << "the game goes on as before";
        EXPECT_FALSE(form->help().isShown());
        EXPECT_FALSE(form->ghost().isOn());
        EXPECT_FALSE(form->flight().board().engine);
        EXPECT_EQ(form->flight().vars().ypos, ypos);
        tick();
    }
}

TEST_F(LogbookWindow, AGamePausedBeforeStaysPaused) {
    press(Qt::Key_P);
    press(Qt::Key_L);
    ASSERT_TRUE(view().isShown());
    press(Qt::Key_Escape);
    EXPECT_FALSE(view().isShown());
    EXPECT_TRUE(form->pause().isOn());
}

TEST_F(LogbookWindow, UpAndDownChooseTheFlightTheChartShows) {
    press(Qt::Key_L);
    FlightChart& chart = view().chart();
    // The pilot's landing beside it, whichever flight is chosen: 1399 left at tick 1550.
    ASSERT_FALSE(chart.best().fuel.isEmpty());
    EXPECT_EQ(chart.best().fuel.constLast(), QPointF(1550, 1399));

    struct Step {
        Qt::Key key;
        int number;
    };
    for (const Step step : {Step{Qt::Key_Down, 1}, Step{Qt::Key_Down, 1}, Step{Qt::Key_Up, 2},
                            Step{Qt::Key_Up, 2}, Step{Qt::Key_End, 1}, Step{Qt::Key_Home, 2}}) {
        SCOPED_TRACE(QKeySequence(step.key).toString().toStdString());
        press(step.key);
        ASSERT_TRUE(view().isShown()) << "the choice is the logbook's own key";
        ASSERT_TRUE(view().chosen());
        const logbook::LogEntry chosen = *view().chosen();
        EXPECT_EQ(chosen.number, step.number);
        EXPECT_EQ(view().list().currentItem(), view().list().topLevelItem(2 - step.number));
        // The chart ends where the flight's report came, with the fuel it had left.
        ASSERT_FALSE(chart.flown().fuel.isEmpty());
        EXPECT_EQ(chart.flown().fuel.constLast(),
                  QPointF(static_cast<double>(chosen.ticks), chosen.fuel));
        const QImage shown = chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shown.pixel(chart.pixelAt(FlightChart::Plot::Fuel, chart.flown().fuel.last())),
                  FlightChart::kFlownColour.rgb());
    }
    EXPECT_TRUE(form->pause().isOn());
}

TEST_F(LogbookWindow, AClickChoosesALine) {
    press(Qt::Key_L);
    QTreeWidget& list = view().list();
    const QRect line = list.visualItemRect(list.topLevelItem(1));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, line.center());
    EXPECT_TRUE(view().isShown());
    ASSERT_TRUE(view().chosen());
    EXPECT_EQ(view().chosen()->number, 1);
    EXPECT_EQ(view().chart().flown().fuel.constLast().x(), static_cast<double>(kept()[0].ticks));
}

// Enter watches the chosen flight again from a New, whatever the game was doing: the flight
// comes to the kept one's report, and a flight the game flies itself is not kept again.
TEST_F(LogbookWindow, EnterWatchesTheChosenFlightAgainToItsReport) {
    struct Case {
        int number;
        const char* report;
    };
    for (const Case c : {Case{1, jox_test::kCrash}, Case{2, jox_test::kSuccess}}) {
        SCOPED_TRACE(c.number);
        // A game far from a fresh one: landed, the take-off offered, the slider at full thrust.
        fly("new\n" + jox_test::shippedLanding());
        form->bestNotice().hide();
        ASSERT_TRUE(ui(*form).comdecoll->isVisible());
        press(Qt::Key_L);
        while (view().chosen() && view().chosen()->number > c.number) {
            press(Qt::Key_Down);
        }
        ASSERT_EQ(view().chosen()->number, c.number);
        const logbook::LogEntry chosen = *view().chosen();
        const std::size_t before = kept().size();
        press(Qt::Key_Return);
        EXPECT_FALSE(view().isShown());
        EXPECT_FALSE(form->pause().isOn());
        ASSERT_TRUE(form->replaying());
        watch();
        const flight::Board& b = form->flight().board();
        EXPECT_EQ(ui(*form).rapport->text(), QString::fromUtf8(c.report));
        EXPECT_EQ(b.ending, chosen.ending);
        EXPECT_EQ(b.fuel, chosen.fuel);
        EXPECT_EQ(form->flight().vars().vitesse, chosen.speed);
        EXPECT_EQ(kept().size(), before) << "the game's own flight is not kept";
    }
}

// A kept flight is watched from a game as fresh as the window's first: New alone would leave
// an ascent stage that fell back on the ground, where the kept climb would end at once.
TEST_F(LogbookWindow, AKeptClimbIsWatchedFromAFreshGameAfterAFallBack) {
    QFile climb(QStringLiteral(":/flights/landing-and-climb.txt"));
    ASSERT_TRUE(climb.open(QIODevice::ReadOnly));
    fly("new\n" + climb.readAll().toStdString());
    form->bestNotice().hide();
    ASSERT_EQ(form->flight().board().ending, flight::Ending::Rescue);
    const logbook::LogEntry rescue = kept().back();
    ASSERT_EQ(rescue.ending, flight::Ending::Rescue);
    // Land again and let the ascent stage fall back and crash: it stays on the ground.
    fly("new\n" + jox_test::shippedLanding() + "takeoff\nslider 10\nrun 10000\n");
    form->bestNotice().hide();
    ASSERT_EQ(form->flight().board().ending, flight::Ending::TakeoffCrash);

    press(Qt::Key_L);
    while (view().chosen() && view().chosen()->number > rescue.number) {
        press(Qt::Key_Down);
    }
    ASSERT_EQ(view().chosen()->number, rescue.number);
    press(Qt::Key_Return);
    watch();
    EXPECT_EQ(form->flight().board().ending, flight::Ending::Rescue);
    EXPECT_EQ(form->flight().board().fuel, rescue.fuel);
    EXPECT_EQ(ui(*form).rapport->text(), QString::fromUtf8(jox_test::kRescue));
    EXPECT_TRUE(ui(*form).module->isVisible()) << "the ascent stage that climbed";
}

TEST_F(LogbookWindow, AFlightInputTakesOverFromTheReplay) {
    press(Qt::Key_L);
    press(Qt::Key_Return);
    ASSERT_TRUE(form->replaying());
    for (int i = 0; i < 100; ++i) {
        tick();
    }
    press(Qt::Key_Space);
    EXPECT_FALSE(form->replaying());
    EXPECT_TRUE(form->flight().board().engine);
}

class EmptyLogbook : public jox_test::KeptWindow {};

TEST_F(EmptyLogbook, SaysThereIsNoFlightYetAndShowsTheBestLandingAlone) {
    press(Qt::Key_L);
    LogbookView& view = form->logbookView();
    ASSERT_TRUE(view.isShown());
    EXPECT_FALSE(view.chosen());
    ASSERT_EQ(view.list().topLevelItemCount(), 1);
    EXPECT_TRUE(view.list().topLevelItem(0)->text(0).startsWith(QStringLiteral("Aucun vol")));
    EXPECT_TRUE(view.chart().flown().fuel.isEmpty());
    EXPECT_FALSE(view.chart().best().fuel.isEmpty());
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Return}) {
        press(key);
        EXPECT_TRUE(view.isShown()) << "nothing to choose, nothing to watch";
        EXPECT_FALSE(form->replaying());
    }
    EXPECT_EQ(view.bestLines().size(), 3);
    for (const QString& line : view.bestLines()) {
        EXPECT_TRUE(line.endsWith(QStringLiteral(": pas encore"))) << line.toStdString();
    }
}

// The curves the chart is given are the trace's, tick for tick: the pilot's landing burns from
// tick 1489, the first round after its `engine on`, to its touchdown on tick 1550.
TEST(ChartCurves, AreTheTracedRoundTickForTick) {
    const logbook::FlightTrace trace = logbook::traceRound(shippedBestLanding());
    const ChartCurves curves = chartCurves(trace);
    ASSERT_EQ(curves.fuel.size(), 1551);
    ASSERT_EQ(curves.altitude.size(), curves.fuel.size());
    ASSERT_EQ(curves.speed.size(), curves.fuel.size());
    for (qsizetype t = 0; t < curves.fuel.size(); ++t) {
        const logbook::TraceSample& s = trace.samples[static_cast<std::size_t>(t)];
        ASSERT_EQ(curves.fuel[t], QPointF(t, s.fuel)) << t;
        ASSERT_EQ(curves.speed[t], QPointF(t, s.vitesse)) << t;
        ASSERT_EQ(curves.altitude[t].x(), t);
    }
    EXPECT_EQ(curves.fuel.constFirst().y(), 2000.0);
    EXPECT_EQ(curves.fuel.constLast().y(), 1399.0);
    EXPECT_EQ(curves.speed.constFirst().y(), 5.0) << "the descent begins at 5 m/s";
    EXPECT_LE(curves.speed.constLast().y(), 5.0) << "a soft landing";
    // From the scene's top, 393 pixels above the line the descent touches down on, to it.
    EXPECT_EQ(curves.altitude.constFirst().y(), 393.0);
    // The touchdown is judged on the step before, within a pixel of the line.
    EXPECT_LT(curves.altitude.constLast().y(), 1.0);
    EXPECT_GE(curves.altitude.constLast().y(), 0.0);
    EXPECT_EQ(curves.engineOn, QVector<double>{1489});
    EXPECT_EQ(curves.engineOff, QVector<double>{1550});
}

}  // namespace
