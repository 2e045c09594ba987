/*
 * Renders the stream in short steps, storing before each one the playhead it starts from. extend()
 * goes on until an order changes the sound; replace() then picks a stored moment, cuts the time
 * line back to it and renders again through renderSteps(), which takes over the new count of
 * changes so that extend() can finish.
 */
#include "app/sound/track.h"

#include <algorithm>

namespace sound {

void Track::keep(std::int64_t frame, const Mixer::Playhead& playhead) {
    moments_.push_back({frame, playhead});
    while (moments_.front().frame < frame - std::int64_t(kKeptFrames)) {
        moments_.pop_front();
    }
}

std::size_t Track::extend(std::int16_t* out, std::size_t frames) {
    std::size_t done = 0;
    while (done < frames) {
        const std::size_t step = std::min(kStepFrames, frames - done);
        keep(end_, mixer_.playhead());
        if (!mixer_.renderUnchanged(out + done, step, rendered_)) {
            // Nothing was rendered, so the moment stored for this step goes too, or the next step
            // would store the same frame twice.
            moments_.pop_back();
            break;
        }
        done += step;
        end_ += std::int64_t(step);
        if (!mixer_.quiet()) {
            quietFrom_.reset();
        } else if (!quietFrom_) {
            // The last sound may have ended partway through this step, so silence counts only from
            // the step's end.
            quietFrom_ = end_;
        }
    }
    return done;
}

Track::Span Track::replace(std::int64_t earliest, std::int64_t until, std::int16_t* out) {
    Span span;
    Mixer::Playhead start;
    const auto kept =
        std::lower_bound(moments_.begin(), moments_.end(), earliest,
                         [](const Moment& m, std::int64_t frame) { return m.frame < frame; });
    // With moments at 960 and 1080, an earliest of 1000 starts at 1080. That moment is erased as
    // well, since renderSteps() stores it anew.
    if (kept != moments_.end()) {
        span.from = kept->frame;
        start = kept->playhead;
        moments_.erase(kept, moments_.end());
    } else {
        // Beyond all that was rendered: the sounds stand where the rendering left them, and
        // the time line has a hole of silence up to `earliest`.
        span.from = std::max(earliest, end_);
        start = mixer_.playhead();
    }
    end_ = span.from;
    quietFrom_.reset();
    span.frames = renderSteps(start, until, out);
    return span;
}

std::size_t Track::renderSteps(const Mixer::Playhead& start, std::int64_t until,
                               std::int16_t* out) {
    if (until <= end_) {
        return 0;
    }
    const std::size_t first = std::min(kStepFrames, std::size_t(until - end_));
    keep(end_, start);
    rendered_ = mixer_.renderFrom(start, out, first);
    end_ += std::int64_t(first);
    if (mixer_.quiet()) {
        quietFrom_ = end_;
    }
    return first + extend(out + first, std::size_t(until - end_));
}

}  // namespace sound
