/*
 * Improves a flight already found by changing one tick at a time. Each round tries every allowed
 * change of a single setting, adopts the best flight that beats the current one and starts again
 * from it, until a round finds none. The loop is the same for descent and climb: refineLanding and
 * refineClimb hand it their differences as a Rules. A trial resumes from the stored state before
 * its changed tick and is dropped once the bound shows it cannot leave as much fuel as the current
 * best.
 */
#include "tools/pilot/refine.h"

#include <functional>
#include <optional>
#include <vector>

#include "tools/pilot/workers.h"

namespace pilot {

namespace {

// What differs between the descent and the climb for the local search.
struct Rules {
    std::vector<Setting> settings;                                  // what a tick may be set to
    std::function<void(flight::Flight&, Setting)> apply;            // sets the controls
    std::function<void(flight::Flight&)> tick;                      // one tick of the flying timer
    std::function<bool(const flight::Flight&)> flying;              // the timer still runs
    std::function<bool(const flight::Flight&, int, int)> hopeless;  // state, tick, fuel to keep
    std::function<Outcome(flight::Flight&)> finish;  // flies the rest of an ended plan
    // Asked before better, which compares fuel and tie-breaks but not whether the flight
    // succeeded.
    std::function<bool(const Outcome&)> succeeded;
    std::function<bool(const Outcome&, const Outcome&)> better;
    std::function<bool(int)> changeable;  // whether tick i may change
    Setting past = kEngineOff;            // the setting past a plan's end
};

// The states before every tick of `plan` flown from `start`.
std::vector<flight::Flight> statesAlong(const flight::Flight& start, const Plan& plan,
                                        const Rules& rules) {
    // Holds one state more than the ticks flown: entry i is the state before tick i, the last one
    // the state after the final tick.
    std::vector<flight::Flight> states{start};
    for (std::size_t i = 0; i < plan.size() && rules.flying(states.back()); ++i) {
        states.push_back(states.back());
        rules.apply(states.back(), plan[i]);
        rules.tick(states.back());
    }
    return states;
}

// Flies `plan` from tick `i` of `game` to its end, giving up once it cannot keep `keep`.
std::optional<Outcome> flyFrom(flight::Flight game, const Plan& plan, std::size_t i, int keep,
                               const Rules& rules, Effort& effort) {
    // Counting from i makes the total run from the plan's start: a trial resumed at tick 120 whose
    // plan ends at 150 and whose finish flies 8 more reports 158.
    int ticks = static_cast<int>(i);
    for (; i < plan.size() && rules.flying(game); ++i, ++ticks) {
        if (rules.hopeless(game, ticks, keep)) {
            ++effort.cut;
            return std::nullopt;
        }
        rules.apply(game, plan[i]);
        rules.tick(game);
    }
    Outcome out = rules.finish(game);
    out.ticks += ticks;
    ++effort.flown;
    return out;
}

Found refine(const flight::Flight& start, Found best, const Rules& rules, int threads,
             Effort& effort) {
    for (bool improved = true; improved;) {
        improved = false;
        const std::vector<flight::Flight> states = statesAlong(start, best.plan, rules);
        const std::size_t count = states.size() - 1;
        // Each job writes only its own slot, so the threads need no lock here, and the merge below
        // goes in tick order, whichever job finished first.
        std::vector<std::optional<Found>> found(count);
        std::vector<Effort> spent(count);
        runJobs(count, threads, [&](std::size_t i) {
            if (!rules.changeable(static_cast<int>(i))) {
                return;
            }
            for (Setting s : rules.settings) {
                if (s == best.plan[i]) {
                    continue;
                }
                Plan plan = best.plan;
                plan[i] = s;
                // Keeping the current best's fuel, not one unit more, lets a flight with equal
                // fuel through, since it may win on a tie-break.
                const std::optional<Outcome> out =
                    flyFrom(states[i], plan, i, best.outcome.fuel, rules, spent[i]);
                if (out && rules.succeeded(*out) && rules.better(*out, best.outcome) &&
                    (!found[i] || rules.better(*out, found[i]->outcome))) {
                    // Trims or pads the plan to the ticks really flown, so that the next round can
                    // also change ticks past the old end.
                    plan.resize(static_cast<std::size_t>(out->ticks), rules.past);
                    found[i] = Found{plan, *out};
                }
            }
        });
        std::optional<Found> step;
        for (std::size_t i = 0; i < count; ++i) {
            effort += spent[i];
            // The strict comparison leaves a tie with the earliest tick. Changes are not combined,
            // because each was flown with the other ticks as they were.
            if (found[i] && (!step || rules.better(found[i]->outcome, step->outcome))) {
                step = found[i];
            }
        }
        if (step) {
            best = *step;
            improved = true;
        }
    }
    return best;
}

}  // namespace

Found refineLanding(const Start& from, const Reach& reach, Found best, int threads,
                    Effort& effort) {
    Rules rules;
    rules.settings = {kEngineOff, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    rules.apply = [](flight::Flight& g, Setting s) {
        // As in flyDescent, the engine is off on the report tick, so a trial burns what the
        // replayed plan would.
        applyDescentSetting(g, reportsNextTick(g) ? kEngineOff : s);
    };
    rules.tick = [](flight::Flight& g) { g.Timer1Timer(); };
    rules.flying = [](const flight::Flight& g) { return g.board().timer1; };
    rules.hopeless = [&](const flight::Flight& g, int tick, int keep) {
        // What may still burn is the fuel on board less the fuel to keep: 900 with 850 to keep
        // leaves 50 units. The bound counts ticks from dt zero, hence from.tick.
        return !reach.canLand(pointOf(g, from.tick + tick), g.board().fuel - keep);
    };
    rules.finish = [](flight::Flight& g) { return flyDescent(g, Plan{}); };
    rules.succeeded = [](const Outcome& o) { return o.report == flight::reports::kSuccess; };
    rules.better = betterLanding;
    // With from.tick 10 and lastBurn 60, ticks 0 to 49 of the plan may change.
    rules.changeable = [&](int i) { return mayBurn(from, i); };
    rules.past = kEngineOff;
    Found out = refine(from.game, std::move(best), rules, threads, effort);
    out.plan.back() = kEngineOff;  // as flown: the report tick only burns fuel
    return out;
}

Found refineClimb(const Start& from, const Reach& reach, Found best, int threads, Effort& effort) {
    Rules rules;
    rules.settings = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, kNoThrust};
    rules.apply = [](flight::Flight& g, Setting s) { g.moveSlider(s); };
    rules.tick = [](flight::Flight& g) { g.Timer4Timer(); };
    rules.flying = [](const flight::Flight& g) { return g.board().timer4; };
    rules.hopeless = [&](const flight::Flight& g, int tick, int keep) {
        // Once the fuel is below the amount to keep, the budget is negative and canMeet says no at
        // once.
        return !reach.canMeet(pointOf(g, from.tick + tick), g.board().fuel - keep);
    };
    rules.finish = [](flight::Flight& g) { return flyClimb(g, Plan{}); };
    rules.succeeded = [](const Outcome& o) { return o.report == flight::reports::kRescue; };
    rules.better = betterClimb;
    rules.changeable = [&](int i) { return mayBurn(from, i); };
    rules.past = kNoThrust;
    // Every tick of the climb may change, the coast included.
    best.plan.resize(static_cast<std::size_t>(best.outcome.ticks), kNoThrust);
    return refine(from.game, std::move(best), rules, threads, effort);
}

}  // namespace pilot
