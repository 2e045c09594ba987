/*
 * Mixes a looping engine and a limited number of one-shot cues into 16-bit samples. The setters
 * record what is wanted and raise changes_ when it differs; rendering then moves the playhead
 * toward it, ramping the gains. One mutex covers both sides, as orders and rendering may come from
 * different threads. A playhead can be read out and put back through renderFrom(), so a stretch
 * can be rendered again from an earlier point under newer orders.
 */
#include "app/sound/mixer.h"

#include <algorithm>
#include <cmath>

namespace sound {

bool Mixer::apply(const Orders& orders) {
    const std::lock_guard<std::mutex> lock(mutex_);
    // An engine clip that did not load counts as off, which keeps nextSample() from taking a
    // remainder by zero frames.
    const bool on = orders.engine && !bank_.engine.empty();
    const float target = on ? orders.engineGain : 0.f;
    bool changed = on != engineOn_ || target != engineTarget_;
    engineOn_ = on;
    engineTarget_ = target;
    for (const Cue cue : orders.cues) {
        const Clip& clip = bank_.cues[std::size_t(cue)];
        if (!clip.empty()) {
            // Voices point into bank_, so its clips must stay in place while they play.
            pending_.push_back(&clip);
            changed = true;
        }
    }
    changes_ += changed ? 1 : 0;
    return changed;
}

bool Mixer::setPaused(bool paused) {
    const std::lock_guard<std::mutex> lock(mutex_);
    const bool changed = paused != paused_;
    paused_ = paused;
    changes_ += changed ? 1 : 0;
    return changed;
}

bool Mixer::setMuted(bool muted) {
    const std::lock_guard<std::mutex> lock(mutex_);
    const bool changed = muted != muted_;
    muted_ = muted;
    changes_ += changed ? 1 : 0;
    return changed;
}

std::uint64_t Mixer::changes() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return changes_;
}

Mixer::Playhead Mixer::playhead() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return now_;
}

bool Mixer::quiet() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    // A cue that no render has taken up yet is not in the playhead, but is still to be heard.
    if (!pending_.empty()) {
        return false;
    }
    // Held by the pause, or muted with no cue to run on unheard.
    if ((paused_ || muted_) && now_.master == 0.f && (paused_ || now_.voiceCount == 0)) {
        return true;
    }
    return now_.voiceCount == 0 && now_.engineGain == 0.f && engineTarget_ == 0.f;
}

void Mixer::render(std::int16_t* out, std::size_t frames) {
    const std::lock_guard<std::mutex> lock(mutex_);
    renderLocked(out, frames);
}

bool Mixer::renderUnchanged(std::int16_t* out, std::size_t frames, std::uint64_t changes) {
    const std::lock_guard<std::mutex> lock(mutex_);
    // Checked under the same lock as the rendering, so no order slips in between. On a mismatch
    // neither the buffer nor the playhead is touched.
    if (changes != changes_) {
        return false;
    }
    renderLocked(out, frames);
    return true;
}

std::uint64_t Mixer::renderFrom(const Playhead& at, std::int16_t* out, std::size_t frames) {
    const std::lock_guard<std::mutex> lock(mutex_);
    now_ = at;
    renderLocked(out, frames);
    // Read under the lock of the rendering, so this is the count these samples were made with, fit
    // to hand to renderUnchanged().
    return changes_;
}

void Mixer::approach(float& gain, float target) {
    const float step = 1.f / float(kRampFrames);
    // Stops exactly on the target, which the tests against 0 rely on. Were kRampFrames 100, a gain
    // of 0.995 going to 1 would land on 1, not 1.005.
    gain = gain < target ? std::min(target, gain + step) : std::max(target, gain - step);
}

float Mixer::nextSample() {
    float sum = 0.f;
    // The loop runs on through its fade-out and rests once gain and target are both zero; the next
    // start goes on from that position.
    if (now_.engineGain > 0.f || engineTarget_ > 0.f) {
        approach(now_.engineGain, engineTarget_);
        sum += now_.engineGain * float(bank_.engine[now_.enginePosition]);
        now_.enginePosition = (now_.enginePosition + 1) % bank_.engine.frames();
    }
    for (std::size_t v = 0; v < now_.voiceCount; ++v) {
        Voice& voice = now_.voices[v];
        // The position is in range: empty clips never become voices, and ended ones are dropped
        // after every sample.
        sum += float((*voice.clip)[voice.position++]);
    }
    dropEndedVoices();
    return sum;
}

void Mixer::dropEndedVoices() {
    Voice* const begin = now_.voices.data();
    // remove_if() keeps the order of the voices that stay, so the first is still the oldest.
    Voice* const end = std::remove_if(begin, begin + now_.voiceCount, [](const Voice& v) {
        return v.position >= v.clip->frames();
    });
    now_.voiceCount = std::size_t(end - begin);
}

void Mixer::renderLocked(std::int16_t* out, std::size_t frames) {
    const float masterTarget = (paused_ || muted_) ? 0.f : 1.f;
    // With nothing sounding there is nothing to fade: the next sound is already at the new
    // loudness, and one started while muted is never heard at all.
    if (now_.voiceCount == 0 && now_.engineGain == 0.f) {
        now_.master = masterTarget;
    }
    // Taken up after the test above, so a cue that breaks a silence has its full loudness from the
    // first sample.
    for (const Clip* clip : pending_) {
        if (now_.voiceCount == kMaxVoices) {
            // The oldest gives way.
            std::move(now_.voices.begin() + 1, now_.voices.end(), now_.voices.begin());
            --now_.voiceCount;
        }
        now_.voices[now_.voiceCount++] = {clip, 0};
    }
    pending_.clear();
    for (std::size_t i = 0; i < frames; ++i) {
        approach(now_.master, masterTarget);
        // Only the pause stops the sounds where they are; when muted, the loop goes on and the
        // voices run out unheard.
        if (paused_ && now_.master == 0.f) {
            // Held: the rest of the buffer is silence, and every sound waits where it is.
            std::fill(out + i, out + frames, std::int16_t(0));
            return;
        }
        const float sample = now_.master * nextSample();
        // The sum is not scaled down, so loud sounds together can pass 16 bits: 20000 and 20000 at
        // full master make 40000, cut to 32767.
        out[i] = std::int16_t(std::clamp(std::lround(sample), -32767L, 32767L));
    }
}

}  // namespace sound
