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
//
// The stream is rendered well ahead of what is heard, and an order must be heard at once: so
// the mixer counts the orders that change what is heard, and can go back to where every sound
// stood at an earlier moment of what it rendered and render on from there as the orders now
// say, carrying each waveform on without a jump.
class Mixer {
public:
    static constexpr std::size_t kRampFrames = kRate / 200;  // a two-hundredth of a second
    static constexpr std::size_t kMaxVoices = 8;

    struct Voice {
        const Clip* clip = nullptr;
        std::size_t position = 0;
    };
    // Where every sound stands: all that rendering moves on, and nothing the orders set.
    struct Playhead {
        float engineGain = 0.f;
        std::size_t enginePosition = 0;
        std::array<Voice, kMaxVoices> voices{};
        std::size_t voiceCount = 0;
        float master = 1.f;
    };

    explicit Mixer(const Bank& bank) : bank_(bank) {}

    // Each is true when the order changes what is to be heard, and counts it.
    bool apply(const Orders& orders);
    // A paused mixer holds every sound where it is; a muted one lets them run on unheard.
    bool setPaused(bool paused);
    bool setMuted(bool muted);
    // How many orders changed what is heard, since the start.
    std::uint64_t changes() const;

    // Fills `frames` samples of the stream; the cues ordered since the last rendering start
    // with the first.
    void render(std::int16_t* out, std::size_t frames);
    // Renders on only while no order has changed what is heard since the count was `changes`;
    // false, and nothing rendered, otherwise.
    bool renderUnchanged(std::int16_t* out, std::size_t frames, std::uint64_t changes);
    // Goes back to `at`, where the sounds stood at an earlier moment of what was rendered, and
    // renders on from there as the orders now say; the count of changes it rendered with.
    std::uint64_t renderFrom(const Playhead& at, std::int16_t* out, std::size_t frames);

    Playhead playhead() const;
    // Nothing is to be heard until an order changes it.
    bool quiet() const;

private:
    // Moves `gain` one ramp step towards `target`.
    static void approach(float& gain, float target);
    float nextSample();
    void renderLocked(std::int16_t* out, std::size_t frames);
    void dropEndedVoices();

    Bank bank_;
    mutable std::mutex mutex_;
    // The orders.
    bool engineOn_ = false;
    float engineTarget_ = 0.f;
    std::vector<const Clip*> pending_;  // cues ordered, to start with the next rendering
    bool paused_ = false;
    bool muted_ = false;
    std::uint64_t changes_ = 0;
    // Where the rendering stands.
    Playhead now_;
};

}  // namespace sound
