#include "tools/pilot/plan.h"

namespace pilot {

namespace {

// The descent ends when the top of the craft is at the ground line or lower down.
constexpr int kGroundLine = 400;

// A plan can never make a flight endless: past its end the engine is off and the pull grows,
// and a climb without thrust falls back. The cap guards against a rule change all the same.
constexpr int kTickCap = 1000000;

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
    Outcome out;
    while (game.board().timer1 && out.ticks < kTickCap) {
        const bool reporting = reportsNextTick(game);
        const std::size_t i = static_cast<std::size_t>(out.ticks);
        applyDescentSetting(game, reporting || i >= plan.size() ? kEngineOff : plan[i]);
        game.Timer1Timer();
        ++out.ticks;
    }
    out.report = game.board().rapport;
    out.fuel = game.board().fuel;
    out.speed = game.vars().vitesse;
    return out;
}

Outcome flyClimb(flight::Flight& game, const Plan& plan) {
    Outcome out;
    while (game.board().timer4 && out.ticks < kTickCap) {
        const std::size_t i = static_cast<std::size_t>(out.ticks);
        game.moveSlider(i < plan.size() ? plan[i] : kNoThrust);
        game.Timer4Timer();
        ++out.ticks;
    }
    out.report = game.board().rapport;
    out.fuel = game.board().fuel;
    out.speed = game.vars().vitesse;
    return out;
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
