/*
 * Enumerates flights by recursion: `everyFlight` copies the flight for each setting, steps the
 * copy one tick and goes deeper until the window is used up or the flight has ended. The two
 * public functions give it the step, the timer that tells whether the flight still runs, and a
 * `finish` that flies on with an empty plan and keeps the best outcome. The work grows as a power
 * of the window: 11 settings over 5 ticks make up to 161051 flights.
 */
#include "tests/pilot/bruteforce.h"

#include <functional>

#include "flight/flight.h"

namespace jox_test {

using pilot::Found;
using pilot::Outcome;
using pilot::Plan;
using pilot::Setting;

namespace {

// Depth first over the window: `settings` on each tick, then `finish` flies the rest.
void everyFlight(const flight::Flight& game, int left, Plan& plan,
                 const std::vector<Setting>& settings,
                 const std::function<void(flight::Flight&, Setting)>& step,
                 const std::function<bool(const flight::Flight&)>& flying,
                 const std::function<void(const flight::Flight&, const Plan&)>& finish) {
    // A flight that ends inside the window is finished once, with its shorter plan, so `tried` can
    // stay below 11 to the power of the window.
    if (left == 0 || !flying(game)) {
        finish(game, plan);
        return;
    }
    for (Setting s : settings) {
        // Each setting starts from its own copy, so one branch leaves no trace in the next.
        flight::Flight next = game;
        step(next, s);
        // The one shared plan holds just the settings on the path from the start to here; a
        // `finish` that wants to keep it must copy it.
        plan.push_back(s);
        everyFlight(next, left - 1, plan, settings, step, flying, finish);
        plan.pop_back();
    }
}

}  // namespace

std::optional<Found> bestLandingByBruteForce(const pilot::Start& from, long long& tried,
                                             std::vector<Outcome>& all) {
    std::optional<Found> best;
    Plan plan;
    everyFlight(
        from.game, from.lastBurn - from.tick, plan,
        {pilot::kEngineOff, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
        [](flight::Flight& g, Setting s) {
            // On the ground the next tick only reports: the engine would just burn fuel.
            pilot::applyDescentSetting(g, pilot::reportsNextTick(g) ? pilot::kEngineOff : s);
            g.Timer1Timer();
        },
        [](const flight::Flight& g) { return g.board().timer1; },
        [&](const flight::Flight& g, const Plan& p) {
            flight::Flight rest = g;
            Outcome out = pilot::flyDescent(rest, Plan{});
            // `flyDescent` starts at the end of the plan, so the plan's ticks are added: 5 in the
            // window and 12 after it give 17.
            out.ticks += static_cast<int>(p.size());
            ++tried;
            if (out.report != flight::reports::kSuccess) {
                return;
            }
            all.push_back(out);
            // The first landing is taken without a comparison, as `best` holds nothing to compare
            // with yet.
            if (!best || pilot::betterLanding(out, best->outcome)) {
                best = Found{p, out};
            }
        });
    return best;
}

std::optional<Found> bestClimbByBruteForce(const pilot::Start& from, long long& tried,
                                           std::vector<Outcome>& all) {
    std::optional<Found> best;
    Plan plan;
    // A climb has no engine-off setting here; the slider's eleven positions, 0 to 10, are the
    // choices.
    everyFlight(
        from.game, from.lastBurn - from.tick, plan, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
        [](flight::Flight& g, Setting s) {
            g.moveSlider(s);
            g.Timer4Timer();
        },
        [](const flight::Flight& g) { return g.board().timer4; },
        [&](const flight::Flight& g, const Plan& p) {
            flight::Flight rest = g;
            Outcome out = pilot::flyClimb(rest, Plan{});
            out.ticks += static_cast<int>(p.size());
            ++tried;
            // Other endings count in `tried` but reach neither `all` nor `best`.
            if (out.report != flight::reports::kRescue) {
                return;
            }
            all.push_back(out);
            if (!best || pilot::betterClimb(out, best->outcome)) {
                best = Found{p, out};
            }
        });
    return best;
}

}  // namespace jox_test
