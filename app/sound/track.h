#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>

#include "app/sound/mixer.h"

namespace sound {

// The stream as the mixer renders it ahead of what is heard. Every frame has its place on the
// stream's time line, counted from the stream's first frame; where the sounds stood is kept
// every few frames, so that what is queued can be replaced from any of those moments on, with
// the sounds carrying on from exactly where they stood there.
class Track {
public:
    // How finely a replacement can start: a moment is kept every so many frames.
    static constexpr std::size_t kStepFrames = kRate / 400;
    // How far back the moments are kept, well beyond what the sound server keeps queued.
    static constexpr std::size_t kKeptFrames = 2 * kRate;

    // Where a replacement was rendered, on the time line.
    struct Span {
        std::int64_t from = 0;
        std::size_t frames = 0;
    };

    explicit Track(Mixer& mixer) : mixer_(mixer) {}

    // An order changed what is heard since the track was last rendered.
    bool changed() const { return mixer_.changes() != rendered_; }
    // The frame after the last one rendered.
    std::int64_t end() const { return end_; }

    // Renders on from end(), at most `frames`: fewer, or none, once an order changes what is
    // heard, for that must be heard from the queue's earliest moment on, not from its end.
    std::size_t extend(std::int16_t* out, std::size_t frames);
    // Renders from the first kept moment at or after `earliest` (or from `earliest` itself,
    // beyond the end) as the orders now say, until `until`; what was rendered from there on is
    // dropped.
    Span replace(std::int64_t earliest, std::int64_t until, std::int16_t* out);
    // The frame from which all that is rendered is silence, staying so until an order changes.
    std::optional<std::int64_t> quietFrom() const { return quietFrom_; }

private:
    struct Moment {
        std::int64_t frame;
        Mixer::Playhead playhead;
    };
    // Renders steps from end() until `until`, the first of them from `start`, and keeps the
    // moment before each.
    std::size_t renderSteps(const Mixer::Playhead& start, std::int64_t until, std::int16_t* out);
    void keep(std::int64_t frame, const Mixer::Playhead& playhead);

    Mixer& mixer_;
    std::uint64_t rendered_ = 0;  // the count of changes the track was rendered with
    std::int64_t end_ = 0;
    std::deque<Moment> moments_;
    std::optional<std::int64_t> quietFrom_;
};

}  // namespace sound
