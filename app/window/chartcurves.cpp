/*
 * Prepares flights for the chart and for replay. A trace becomes curves that share the tick as
 * their horizontal axis, and a script's text becomes commands, the shipped landing taking the same
 * road as any other script once its resource is read. Text that does not parse and a missing
 * resource both throw std::runtime_error.
 */
#include "app/window/chartcurves.h"

#include <QFile>
#include <stdexcept>

ChartCurves chartCurves(const logbook::FlightTrace& trace) {
    ChartCurves curves;
    curves.altitude.reserve(static_cast<qsizetype>(trace.samples.size()));
    curves.speed.reserve(static_cast<qsizetype>(trace.samples.size()));
    curves.fuel.reserve(static_cast<qsizetype>(trace.samples.size()));
    for (const logbook::TraceSample& s : trace.samples) {
        const double t = static_cast<double>(s.tick);
        // The trace keeps the craft's ypos; the chart wants its height over the ground.
        curves.altitude << QPointF(t, logbook::altitudeAboveGround(s.ypos));
        curves.speed << QPointF(t, s.vitesse);
        curves.fuel << QPointF(t, s.fuel);
    }
    for (const std::uint64_t t : trace.engineOn) {
        curves.engineOn << static_cast<double>(t);
    }
    for (const std::uint64_t t : trace.engineOff) {
        curves.engineOff << static_cast<double>(t);
    }
    return curves;
}

std::vector<replay::Command> scriptCommands(const std::string& script) {
    replay::ScriptReader reader;
    // finish() runs only if feed() took the text; whichever fails, the reader's error gives the
    // line and message thrown below.
    if (!reader.feed(script) || !reader.finish()) {
        throw std::runtime_error("a flight of the game's does not read: line " +
                                 std::to_string(reader.error().line) + ": " +
                                 reader.error().message);
    }
    return reader.takeCommands();
}

std::vector<replay::Command> shippedBestLanding() {
    QFile file(QStringLiteral(":/flights/landing.txt"));
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("the best landing is missing from the resources");
    }
    return scriptCommands(file.readAll().toStdString());
}
