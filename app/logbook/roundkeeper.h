#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "flight/events.h"
#include "flight/flight.h"
#include "script/script.h"
#include "script/scriptwriter.h"

namespace logbook {

// What the logbook keeps of a report, before it has a date and a number.
struct RoundReport {
    flight::Ending ending = flight::Ending::None;
    float speed = 0.0f;  // the touchdown speed: vitesse when the report came
    int fuel = 0;
    std::uint64_t ticks = 0;       // from the round's New, or the game's start, to the report
    std::uint64_t climbTicks = 0;  // from the last take-off to the report; 0 for a descent's
    std::string script;  // from a fresh game to the report, the round after its last `new`
};

// Follows a game as it is played and keeps each round as a script that a fresh game replays
// to the same report. A round begins at New; what New leaves as it was (the take-off button,
// an ascent stage left on the ground by an earlier fall back) goes before it as a short
// flight that leaves the game the same way, so that every kept script stays a few lines.
class RoundKeeper {
public:
    // Follows the game from its start.
    RoundKeeper() = default;

    // An action of the player (or of a replay) was handled; `after` is the flight it left.
    void action(const replay::Command& action, const flight::Flight& after);
    // A tick of the descent (Timer1) or of the climb (Timer4) was delivered, and `step` is
    // what it did. When it wrote a report, that report with its round. A round of a script
    // ticks the descent, then the climb: a climb's tick that comes right after a descent's,
    // with both running, is counted in the same round.
    enum class Timer { Descent, Climb };
    std::optional<RoundReport> tick(Timer timer, const flight::Events& step,
                                    const flight::Flight& after);

    // The rounds the current round has lasted.
    std::uint64_t ticks() const { return ticks_; }

    // The lines that bring a fresh game to where New left `after`, ending with that `new`;
    // empty when New left something a short flight cannot rebuild (a climb still going on).
    static std::string preludeFor(const flight::Flight& after);

private:
    std::string prelude_;  // from a fresh game to the round's start
    std::string lines_;    // the round's own, since its start
    replay::ScriptWriter writer_;
    std::uint64_t ticks_ = 0;
    std::uint64_t climbTicks_ = 0;
    bool climbing_ = false;
    bool descentTicked_ = false;  // the last thing heard was a descent's tick
};

}  // namespace logbook
