/*
 * Runs the search in two stages and writes up the result. findBest first settles the landing, by a
 * search and then a refinement, and replays it to get the touchdown from which the climb is
 * searched and refined in the same way. The climb therefore depends on the chosen landing, and the
 * two are not weighed against each other. Best carries the plans, outcomes and bounds to the two
 * writers, which share the landing's description.
 */
#include "tools/pilot/pilot.h"

#include <iomanip>
#include <sstream>

#include "tools/pilot/climb.h"
#include "tools/pilot/flightfile.h"
#include "tools/pilot/landing.h"
#include "tools/pilot/refine.h"

namespace pilot {

namespace {

constexpr int kFullTank = 2000;

// The classic locale keeps the decimal point a point whatever the global locale is: 4.567 gives
// "4.57".
std::string twoDecimals(float value) {
    std::ostringstream s;
    s.imbue(std::locale::classic());
    s << std::fixed << std::setprecision(2) << value;
    return s.str();
}

void describeLanding(FlightFile& file, const Best& best) {
    const Outcome& o = best.landing.outcome;
    file.comment(
        "The soft landing that leaves the most fuel, found by jox-pilot on the game's "
        "rules:");
    file.comment("touchdown at " + twoDecimals(o.speed) + " m/s on tick " +
                 std::to_string(o.ticks) + ", " + std::to_string(o.fuel) +
                 " units of fuel left (no landing can leave more than " +
                 std::to_string(kFullTank - best.landingBound) + ").");
}

}  // namespace

std::optional<Best> findBest(int threads) {
    const Reach reach;
    Best best;

    Start descent;
    descent.game.FormCreate();  // as the window's creation does
    best.landingBound = reach.leastToLand(pointOf(descent.game, 0), kFullTank);
    const std::optional<Found> landing = searchLanding(descent, reach, threads, best.landingEffort);
    if (!landing) {
        return std::nullopt;
    }
    best.landing = refineLanding(descent, reach, *landing, threads, best.landingEffort);

    Start climb;
    climb.game = descent.game;
    // A Found holds settings and an outcome but no game state, so the plan is flown again to reach
    // the touchdown; the take-off click has to follow it. climb.tick stays 0 because the climb
    // counts its ticks from a fresh dt.
    flyDescent(climb.game, best.landing.plan);
    climb.game.comdecollClick();
    const std::optional<Found> found =
        searchClimb(climb, reach, threads, best.climbEffort, best.climbBound);
    if (!found) {
        return std::nullopt;
    }
    best.climb = refineClimb(climb, reach, *found, threads, best.climbEffort);
    return best;
}

void writeLanding(std::ostream& out, const Best& best) {
    FlightFile file(out);
    describeLanding(file, best);
    file.descent(best.landing.plan);
}

void writeLandingAndClimb(std::ostream& out, const Best& best) {
    FlightFile file(out);
    describeLanding(file, best);
    const Outcome& o = best.climb.outcome;
    file.comment("Then the climb that leaves the most of the rest: the rescue on tick " +
                 std::to_string(o.ticks) + " of the climb,");
    file.comment(std::to_string(o.fuel) + " units left (no climb from that touchdown can " +
                 "leave more than " + std::to_string(best.landing.outcome.fuel - best.climbBound) +
                 ").");
    file.descent(best.landing.plan);
    file.climb(best.climb.plan);
}

}  // namespace pilot
