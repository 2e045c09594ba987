#include "app/sound/mixer.h"

#include <algorithm>
#include <cmath>

namespace sound {

void Mixer::apply(const Orders& orders) {
    const std::lock_guard<std::mutex> lock(mutex_);
    engineOn_ = orders.engine && !bank_.engine.empty();
    engineTarget_ = engineOn_ ? orders.engineGain : 0.f;
    for (const Cue cue : orders.cues) {
        const Clip& clip = bank_.cues[std::size_t(cue)];
        if (clip.empty()) {
            continue;
        }
        if (voices_.size() == kMaxVoices) {
            voices_.erase(voices_.begin());  // the oldest gives way
        }
        voices_.push_back({&clip, 0});
    }
}

void Mixer::setPaused(bool paused) {
    const std::lock_guard<std::mutex> lock(mutex_);
    paused_ = paused;
    settleWhenQuiet();
}

void Mixer::setMuted(bool muted) {
    const std::lock_guard<std::mutex> lock(mutex_);
    muted_ = muted;
    settleWhenQuiet();
}

void Mixer::settleWhenQuiet() {
    // With nothing sounding there is nothing to fade: the next sound is already at the new
    // loudness, and one started while muted is never heard at all.
    if (voices_.empty() && engineGain_ == 0.f) {
        master_ = (paused_ || muted_) ? 0.f : 1.f;
    }
}

void Mixer::approach(float& gain, float target) {
    const float step = 1.f / float(kRampFrames);
    gain = gain < target ? std::min(target, gain + step) : std::max(target, gain - step);
}

float Mixer::nextSample() {
    float sum = 0.f;
    if (engineGain_ > 0.f || engineTarget_ > 0.f) {
        approach(engineGain_, engineTarget_);
        sum += engineGain_ * float(bank_.engine[enginePosition_]);
        enginePosition_ = (enginePosition_ + 1) % bank_.engine.frames();
    }
    for (Voice& voice : voices_) {
        sum += float((*voice.clip)[voice.position++]);
    }
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                                 [](const Voice& v) { return v.position >= v.clip->frames(); }),
                  voices_.end());
    return sum;
}

void Mixer::render(std::int16_t* out, std::size_t frames) {
    const std::lock_guard<std::mutex> lock(mutex_);
    const float masterTarget = (paused_ || muted_) ? 0.f : 1.f;
    for (std::size_t i = 0; i < frames; ++i) {
        approach(master_, masterTarget);
        if (paused_ && master_ == 0.f) {
            // Held: the rest of the buffer is silence, and every sound waits where it is.
            std::fill(out + i, out + frames, std::int16_t(0));
            return;
        }
        const float sample = master_ * nextSample();
        out[i] = std::int16_t(std::clamp(std::lround(sample), -32767L, 32767L));
    }
}

}  // namespace sound
