#include "tools/pilot/plan.h"

namespace pilot {

namespace {

// The descent ends when the top of the craft is at the ground line or lower down.
constexpr int kGroundLine = 400;

// A plan can never make a flight endless: past its end the engine is off and the pull grows,
// and a climb without thrust falls back. The cap guards against a rule change all the same.
constexpr std::size_t kTickCap = 1000000;

// What the panel and the flight say once a plan has flown `ticks` ticks.
Outcome outcomeOf(const flight::Flight& game, int ticks) {
    Outcome out;
    out.report = game.board().rapport;
    out.fuel = game.board().fuel;
    out.speed = game.vars().vitesse;
    out.ticks = ticks;
    return out;
}

}  // namespace

void applyDescentSetting(flight::Flight& game, Setting setting) {
    if (setting == kEngineOff) {
        game.setEngine(false);
        return;
    }
    game.moveSlider(setting);
    game.setEngine(true);
}

bool reportsNextTick(const flight::Flight& game) {
    return game.board().joxTop >= kGroundLine;
}

Outcome flyDescent(flight::Flight& game, const Plan& plan) {
    std::size_t i = 0;
    for (; game.board().timer1 && i < kTickCap; ++i) {
        const bool reporting = reportsNextTick(game);
        applyDescentSetting(game, reporting || i >= plan.size() ? kEngineOff : plan[i]);
        game.Timer1Timer();
    }
    return outcomeOf(game, static_cast<int>(i));
}

Outcome flyClimb(flight::Flight& game, const Plan& plan) {
    std::size_t i = 0;
    for (; game.board().timer4 && i < kTickCap; ++i) {
        game.moveSlider(i < plan.size() ? plan[i] : kNoThrust);
        game.Timer4Timer();
    }
    return outcomeOf(game, static_cast<int>(i));
}

bool betterLanding(const Outcome& a, const Outcome& b) {
    if (a.fuel != b.fuel) {
        return a.fuel > b.fuel;
    }
    if (a.speed != b.speed) {
        return a.speed < b.speed;
    }
    return a.ticks < b.ticks;
}

bool betterClimb(const Outcome& a, const Outcome& b) {
    if (a.fuel != b.fuel) {
        return a.fuel > b.fuel;
    }
    return a.ticks < b.ticks;
}

}  // namespace pilot
