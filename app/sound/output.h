#pragma once

#include <pulse/pulseaudio.h>

#include <cstdint>
#include <memory>

#include "app/sound/streamfeed.h"
#include "app/sound/wave.h"

namespace sound {

// The one stream the mixer plays in, on the desktop's sound server. The server's client loop
// feeds it on a thread of its own, and nothing else: the stream keeps about half a second
// queued and is asked for a quarter of a second at a time, so that the loop wakes a few times
// a second while something sounds. An order that must be heard at once replaces what is queued
// from just after what the server is playing, and while nothing sounds the stream is corked and
// the loop sleeps.
class Output : public Stream {
public:
    explicit Output(std::shared_ptr<StreamFeed> feed);
    ~Output() override;

    void start() override;
    void nudge() override;

    // The server asks for this much at a time, and keeps twice as much queued plus the device's
    // own latency: short, as that is how late the server hears a replacement.
    static constexpr int kRequestFrames = kRate / 4;
    static constexpr int kDeviceFrames = kRate / 100;
    static constexpr int kQueueFrames = 2 * kRequestFrames + kDeviceFrames;
    // A replacement starts this far after what the server has read, which the device may still
    // take before the replacement reaches it.
    static constexpr int kAheadFrames = kDeviceFrames;
    // After the last sound has been read, the stream is corked once the device has played it.
    static constexpr pa_usec_t kCorkAfterUs = 100000;

private:
    static void onContext(pa_context* context, void* self);
    static void onStream(pa_stream* stream, void* self);
    static void onRequest(pa_stream* stream, std::size_t bytes, void* self);
    static void onNudge(pa_mainloop_api*, pa_io_event*, int, pa_io_event_flags_t, void* self);
    static void onTiming(pa_stream* stream, int success, void* self);
    static void onCorkTime(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* self);

    void openStream();
    void fail(const char* why);
    // Tops the queue up, or has it replaced when an order changed what is heard.
    void refresh();
    void askWhereTheServerReads();
    void replaceQueued();
    void write(std::int64_t from, std::size_t frames);
    void timeTheCork();
    void corkWhenQuiet();

    std::shared_ptr<StreamFeed> feed_;
    int nudges_ = -1;  // an event counter, written by the game, read by the client loop
    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    pa_io_event* nudged_ = nullptr;
    pa_time_event* corkTime_ = nullptr;
    std::unique_ptr<std::int16_t[]> buffer_;
    bool connected_ = false;  // the server was there
    bool failed_ = false;
    bool corked_ = true;
    bool asking_ = false;  // where the server reads is on its way
    // Where the server read at a moment of the client's clock, to time the cork by.
    std::int64_t readFrame_ = 0;
    pa_usec_t readAt_ = 0;
};

}  // namespace sound
