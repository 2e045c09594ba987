#pragma once

// The local search that polishes a found flight: every change of the setting on one single
// tick, the best improvement taken, again and again until no such change improves it.

#include "flight/flight.h"
#include "tools/pilot/landing.h"
#include "tools/pilot/plan.h"
#include "tools/pilot/reach.h"

namespace pilot {

// `best`, a soft landing flown from `from`, improved; a change is tried only on the ticks the
// engine may burn on.
Found refineLanding(const Start& from, const Reach& reach, Found best, int threads, Effort& effort);

// `best`, a rescue flown from `from` (a climb in progress), improved likewise.
Found refineClimb(const Start& from, const Reach& reach, Found best, int threads, Effort& effort);

}  // namespace pilot
