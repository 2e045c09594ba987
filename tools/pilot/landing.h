#pragma once

// The landing search: the soft touchdown that leaves the most fuel.

#include <optional>

#include "flight/flight.h"
#include "tools/pilot/plan.h"
#include "tools/pilot/reach.h"

namespace pilot {

// Searches every flight of the family "the engine off, then on at one slider position, then
// at a second one, until the craft stands on the ground; off for the report tick", for every
// tick the engine comes on and every tick the slider moves. Exact over the family: a partial
// flight is dropped only when `reach` proves it cannot leave as much fuel as the best so far.
// Ties go to the gentler touchdown, then the earlier one, then the first in the order above.
std::optional<Found> searchLanding(const Start& from, const Reach& reach, int threads,
                                   Effort& effort);

// The state of `game` for the bound, `tick` ticks after dt was zero.
Point pointOf(const flight::Flight& game, int tick);

}  // namespace pilot
