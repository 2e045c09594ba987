#pragma once

#include "flight/flight.h"

namespace flight {

// One of the flight's timer handlers.
using Step = const Events& (Flight::*)();

// How many of the next runs of `step`, up to `limit`, would leave the window exactly as it
// is: the same board, no picture drawn, the trail neither wiped nor given a dot other than
// the one the last handler drew. Early in a descent most ticks only move the craft by a
// fraction of a pixel, so the window need not be woken for them: they can be run, in order,
// just before the next tick that shows, or before anything else reaches the flight.
int quietSteps(const Flight& flight, Step step, int limit);

}  // namespace flight
