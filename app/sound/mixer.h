#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

#include "app/sound/cue.h"
#include "app/sound/score.h"
#include "app/sound/wave.h"

namespace sound {

// The game's sounds: the engine's loop and one clip for each cue. An empty clip is a sound
// that could not be loaded, and stays silent.
struct Bank {
    Clip engine;
    std::array<Clip, kCueCount> cues;
};

// Mixes everything that plays into one stream. The game's thread gives orders; the sound
// thread renders; each holds the lock only for a moment. Every change of loudness is a short
// ramp, so that nothing starts, stops or pauses with a click.
class Mixer {
public:
    static constexpr std::size_t kRampFrames = kRate / 200;  // a two-hundredth of a second
    static constexpr std::size_t kMaxVoices = 8;

    explicit Mixer(const Bank& bank) : bank_(bank) {}

    void apply(const Orders& orders);
    // A paused mixer holds every sound where it is; a muted one lets them run on unheard.
    void setPaused(bool paused);
    void setMuted(bool muted);

    // Fills `frames` samples of the stream.
    void render(std::int16_t* out, std::size_t frames);

private:
    struct Voice {
        const Clip* clip;
        std::size_t position;
    };
    // Moves `gain` one ramp step towards `target`.
    static void approach(float& gain, float target);
    float nextSample();
    void settleWhenQuiet();

    Bank bank_;
    std::mutex mutex_;
    bool engineOn_ = false;
    float engineTarget_ = 0.f;
    float engineGain_ = 0.f;
    std::size_t enginePosition_ = 0;
    std::vector<Voice> voices_;
    bool paused_ = false;
    bool muted_ = false;
    float master_ = 1.f;
};

}  // namespace sound
