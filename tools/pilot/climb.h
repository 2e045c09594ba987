#pragma once

// The climb search: the take-off that reaches the rendezvous zone with the most fuel left.

#include <optional>

#include "flight/flight.h"
#include "tools/pilot/landing.h"
#include "tools/pilot/plan.h"
#include "tools/pilot/reach.h"

namespace pilot {

// The take-off clicked on `landed`, a craft on the ground that offers it.
flight::Flight takenOff(const flight::Flight& landed);

// Searches every climb from `from` (a climb in progress, the take-off just clicked for a whole
// one) of the family "the slider at one position for some
// ticks, then at a second one for some ticks, then at the bottom (no thrust) to the end", in
// the order of the fuel they burn: a climb is flown only when `reach` cannot rule it out, and
// the first fuel level at which one reaches the zone is the best of the family. Below
// `bound`, set to the least fuel any climb whatsoever must burn, nothing is tried.
// Ties go to the quicker rescue, then to the first in the order above.
std::optional<Found> searchClimb(const Start& from, const Reach& reach, int threads, Effort& effort,
                                 int& bound);

}  // namespace pilot
