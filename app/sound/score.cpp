/*
 * Turns the state a flight step leaves into sound orders: whether the engine plays and how loud,
 * worked out afresh on each call, and the cues to start once. Between calls only the last fuel
 * level is kept, so steps must come in order for the moment the tank empties to be caught.
 */
#include "app/sound/score.h"

#include <cmath>

namespace sound {

namespace {
constexpr float kHissDb = -20.f;
}

float engineGain(int slider) {
    const float thrust = float(flight::layout::kSliderMax - slider) / 10.f;
    // Loudness falls evenly in decibels: a slider five below kSliderMax gives thrust 0.5, so -10
    // dB, a factor of about 0.32.
    return std::pow(10.f, kHissDb * (1.f - thrust) / 20.f);
}

std::optional<Cue> cueFor(flight::Ending ending) {
    switch (ending) {
        case flight::Ending::Success:
        case flight::Ending::BackAlready:
            return Cue::Touchdown;
        case flight::Ending::HeavyDamage:
        case flight::Ending::TakeoffDamage:
            return Cue::Crunch;
        case flight::Ending::Crash:
        case flight::Ending::TakeoffCrash:
            return Cue::Explosion;
        case flight::Ending::Rescue:
            return Cue::Chime;
        case flight::Ending::None:
            break;
    }
    return std::nullopt;
}

Orders Score::follow(const flight::Board& board, const flight::Events& step) {
    Orders orders;
    // After a rescue the flame is still drawn, but nothing flies any more.
    orders.engine = board.flam1Visible && (board.timer1 || board.timer4);
    orders.engineGain = engineGain(board.slider);
    const bool burning = board.engine || board.timer4;
    // The earlier level must be above zero, so an empty tank sputters once, not at every later
    // gauge write.
    if (step.wrote(flight::kGauge) && board.fuel == 0 && lastFuel_ > 0 && burning) {
        orders.cues.push_back(Cue::Sputter);
    }
    lastFuel_ = board.fuel;
    // The step that starts the climb is the only one that sets Timer4 going.
    if (step.wrote(flight::kTimers) && board.timer4) {
        orders.cues.push_back(Cue::Liftoff);
    }
    if (step.wrote(flight::kRapport)) {
        if (const std::optional<Cue> cue = cueFor(board.ending)) {
            orders.cues.push_back(*cue);
        }
    }
    return orders;
}

}  // namespace sound
