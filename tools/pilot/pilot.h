#pragma once

// The whole pilot: the best landing from the start of the game, then the best climb from the
// touchdown it leaves, and the flight files that replay them.

#include <optional>
#include <ostream>

#include "tools/pilot/plan.h"

namespace pilot {

struct Best {
    Found landing;
    Found climb;           // flown from the landing's touchdown, the take-off just clicked
    int landingBound = 0;  // the least fuel any soft landing whatsoever burns
    int climbBound = 0;    // the least fuel any climb from that touchdown burns to the zone
    Effort landingEffort;
    Effort climbEffort;
};

// Searches both on up to `threads` threads; nothing when the rules allow no soft landing
// followed by a rescue.
std::optional<Best> findBest(int threads);

// The landing alone, from the start of the game to the touchdown report.
void writeLanding(std::ostream& out, const Best& best);

// The landing, the take-off and the climb, to the rescue report.
void writeLandingAndClimb(std::ostream& out, const Best& best);

}  // namespace pilot
