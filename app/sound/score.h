#pragma once

#include <optional>
#include <vector>

#include "app/sound/cue.h"
#include "flight/board.h"
#include "flight/events.h"

namespace sound {

// What the sound must do after one flight handler.
struct Orders {
    bool engine = false;     // the engine's rumble plays
    float engineGain = 0.f;  // its loudness, a linear factor
    std::vector<Cue> cues;   // sounds to start now

    bool operator==(const Orders& other) const {
        return engine == other.engine && engineGain == other.engineGain && cues == other.cues;
    }
};

// The engine's loudness for a slider position: full at full thrust, a faint hiss, 20 dB down,
// at none.
float engineGain(int slider);

// The sound an ending makes, if any.
std::optional<Cue> cueFor(flight::Ending ending);

// Reads what to play from the board a handler left and what that handler did.
class Score {
public:
    Orders follow(const flight::Board& board, const flight::Events& step);

private:
    int lastFuel_ = flight::layout::kFuelMax;
};

}  // namespace sound
