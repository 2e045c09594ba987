// The chart of a flight, painted from its trace: the curves go through the pixels of the
// flight's values, the limits and the ground sit where their values fall, and the best
// landing shows beside it in its own colour.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include "app/logbook/flighttrace.h"
#include "app/window/chartcurves.h"
#include "flight/fpu.h"
#include "keptgame.h"
#include "scene/flightchart.h"

namespace {

using Plot = FlightChart::Plot;

logbook::FlightTrace traceOf(const std::string& script) {
    flight::setupArithmetic();
    return logbook::traceRound(jox_test::parse(script));
}

// The best landing as the game carries it in its resources.
std::string builtInLanding() {
    QFile file(QStringLiteral(":/flights/landing.txt"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll().toStdString();
}

class Chart : public testing::Test {
protected:
    void SetUp() override {
        chart.resize(417, 465);  // the scene's size
        best = traceOf(builtInLanding());
        // A descent that brakes too late, too long: more fuel burnt, and a crash for it.
        flown = traceOf("run 1450\nslider 0\nengine on\nrun 62\nengine off\nrun 300\n");
        chart.setFlights(chartCurves(flown), chartCurves(best));
        image = chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    QRgb at(QPoint p) const { return image.pixel(p); }

    FlightChart chart;
    logbook::FlightTrace flown;
    logbook::FlightTrace best;
    QImage image;
};

TEST_F(Chart, TheAxesCoverBothFlightsFromTheStart) {
    EXPECT_EQ(best.endingTick, 1550u);
    EXPECT_EQ(flown.ending, flight::Ending::Crash);
    for (const Plot plot : {Plot::Altitude, Plot::Speed, Plot::Fuel}) {
        const QRectF s = chart.span(plot);
        EXPECT_EQ(s.left(), 0.0);
        EXPECT_GE(s.right(), static_cast<double>(std::max(flown.endingTick, best.endingTick)));
        const QRect r = chart.plotRect(plot);
        EXPECT_TRUE(chart.rect().contains(r)) << static_cast<int>(plot);
        EXPECT_GE(r.height(), 100);  // legible at the scene's size
    }
    EXPECT_EQ(chart.span(Plot::Fuel), QRectF(0.0, 0.0, 2000.0, 2000.0));
    EXPECT_LE(chart.span(Plot::Altitude).top(), 0.0);
    EXPECT_GE(chart.span(Plot::Altitude).bottom(), 393.0);
    EXPECT_GE(chart.span(Plot::Speed).bottom(), 10.0);
    // One plot under the other, in the order altitude, speed, fuel.
    EXPECT_LT(chart.plotRect(Plot::Altitude).bottom(), chart.plotRect(Plot::Speed).top());
    EXPECT_LT(chart.plotRect(Plot::Speed).bottom(), chart.plotRect(Plot::Fuel).top());
}

TEST_F(Chart, TheCurvesGoThroughTheFlightsValues) {
    // Ticks away from the burns' shading and the level lines.
    for (const std::size_t tick : {100u, 700u, 1300u}) {
        const logbook::TraceSample& s = flown.samples[tick];
        const double t = static_cast<double>(tick);
        EXPECT_EQ(at(chart.pixelAt(Plot::Fuel, {t, 2000.0})), FlightChart::kFlownColour.rgb())
            << tick;
        EXPECT_EQ(at(chart.pixelAt(Plot::Speed, {t, s.vitesse})), FlightChart::kFlownColour.rgb())
            << tick;
        EXPECT_EQ(at(chart.pixelAt(Plot::Altitude, {t, logbook::altitudeAboveGround(s.ypos)})),
                  FlightChart::kFlownColour.rgb())
            << tick;
    }
    // The fuel of the two flights parts where they burn: the best landing's at 1399 in the end.
    const QPoint bestEnd = chart.pixelAt(Plot::Fuel, {1550.0, 1399.0});
    EXPECT_EQ(at(bestEnd), FlightChart::kBestColour.rgb());
    const int flownFuel = flown.samples.back().fuel;
    ASSERT_LT(flownFuel, 1399);
    const QPoint flownEnd =
        chart.pixelAt(Plot::Fuel, {double(flown.endingTick), double(flownFuel)});
    EXPECT_EQ(at(flownEnd), FlightChart::kFlownColour.rgb());
    // And nothing draws the flight where it never was: the full tank's row after the burn.
    EXPECT_NE(at(chart.pixelAt(Plot::Fuel, {double(flown.endingTick), 2000.0})),
              FlightChart::kFlownColour.rgb());
}

TEST_F(Chart, TheLimitsAndTheGroundAreMarkedAtTheirValues) {
    // A dashed line: among the pixels of its row, many differ from the plot's background.
    const auto markedRow = [this](Plot plot, double value) {
        const QRect r = chart.plotRect(plot);
        const int y = chart.pixelAt(plot, {0.0, value}).y();
        int marked = 0;
        for (int x = r.left(); x <= r.right(); ++x) {
            marked += image.pixel(x, y) != image.pixel(r.left() + 1, r.top() + 1) ? 1 : 0;
        }
        return marked > r.width() / 4;
    };
    EXPECT_TRUE(markedRow(Plot::Speed, 5.0));
    EXPECT_TRUE(markedRow(Plot::Speed, 10.0));
    EXPECT_TRUE(markedRow(Plot::Altitude, 0.0));
    EXPECT_FALSE(markedRow(Plot::Speed, 7.5));
}

TEST_F(Chart, TheEngineBurnsAreShadedFromOnToOff) {
    // This flight's engine went on before tick 1451, and off before tick 1513.
    ASSERT_EQ(flown.engineOn, std::vector<std::uint64_t>{1451});
    ASSERT_EQ(flown.engineOff, std::vector<std::uint64_t>{1513});
    const QRect r = chart.plotRect(Plot::Fuel);
    const int y = r.top() + 20;
    const int before = chart.pixelAt(Plot::Fuel, {1300.0, 0.0}).x();
    const int during = chart.pixelAt(Plot::Fuel, {1480.0, 0.0}).x();
    const int after = chart.pixelAt(Plot::Fuel, {1600.0, 0.0}).x();
    const QColor background(image.pixel(before, y));
    const QColor shaded(image.pixel(during, y));
    EXPECT_NE(background, shaded);
    EXPECT_GT(shaded.red(), background.red());  // the burn's orange over the night blue
    EXPECT_EQ(QColor(image.pixel(after, y)), background);
}

}  // namespace
