#pragma once

#include <string>
#include <vector>

#include "app/logbook/flighttrace.h"
#include "scene/flightchart.h"
#include "script/script.h"

// A traced round as the chart draws it: each tick's altitude above the ground line, speed
// and fuel, and the ticks on which the flame came and went.
ChartCurves chartCurves(const logbook::FlightTrace& trace);

// The commands of a script the game already holds whole (a kept flight, a shipped one); one
// that does not read is a fault of the game's, and throws.
std::vector<replay::Command> scriptCommands(const std::string& script);

// The best landing jox-pilot found on the game's rules, shipped in the resources.
std::vector<replay::Command> shippedBestLanding();
