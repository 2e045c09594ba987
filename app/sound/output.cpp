#include "app/sound/output.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>

namespace sound {

Output::Output(std::shared_ptr<StreamFeed> feed)
    : feed_(std::move(feed)),
      nudges_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)),
      // Only what is rendered into it is ever written from it.
      buffer_(new std::int16_t[kQueueFrames]) {}

Output::~Output() {
    if (loop_) {
        pa_threaded_mainloop_lock(loop_);
        pa_mainloop_api* api = pa_threaded_mainloop_get_api(loop_);
        if (nudged_) {
            api->io_free(nudged_);
        }
        if (corkTime_) {
            api->time_free(corkTime_);
        }
        if (stream_) {
            pa_stream_set_state_callback(stream_, nullptr, nullptr);
            pa_stream_set_write_callback(stream_, nullptr, nullptr);
            pa_stream_disconnect(stream_);
            pa_stream_unref(stream_);
        }
        if (context_) {
            pa_context_set_state_callback(context_, nullptr, nullptr);
            pa_context_disconnect(context_);
            pa_context_unref(context_);
        }
        pa_threaded_mainloop_unlock(loop_);
        pa_threaded_mainloop_stop(loop_);
        pa_threaded_mainloop_free(loop_);
    }
    if (nudges_ >= 0) {
        close(nudges_);
    }
}

void Output::start() {
    if (nudges_ < 0) {
        feed_->complain(QStringLiteral("the sound cannot be told of the game's orders"));
        return;
    }
    loop_ = pa_threaded_mainloop_new();
    pa_mainloop_api* api = pa_threaded_mainloop_get_api(loop_);
    // The server shows the stream under the game's name and icon; the user's own settings of
    // these properties still win.
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, kStreamName);
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, kIconName);
    pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
    context_ = pa_context_new_with_proplist(api, kStreamName, properties);
    pa_proplist_free(properties);
    if (!context_) {
        feed_->complain(QStringLiteral("no sound device"));
        return;
    }
    nudged_ = api->io_new(api, nudges_, PA_IO_EVENT_INPUT, &Output::onNudge, this);
    corkTime_ = pa_context_rttime_new(context_, PA_USEC_INVALID, &Output::onCorkTime, this);
    pa_context_set_state_callback(context_, &Output::onContext, this);
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0) {
        fail("no sound device");
        return;
    }
    if (pa_threaded_mainloop_start(loop_) < 0) {
        feed_->complain(QStringLiteral("the sound server's client cannot run"));
    }
}

void Output::nudge() {
    if (nudges_ >= 0) {
        // A full counter has a nudge waiting already.
        eventfd_write(nudges_, 1);
    }
}

void Output::fail(const char* why) {
    if (!failed_) {
        failed_ = true;
        feed_->complain(QString::fromUtf8(why));
        pa_context_rttime_restart(context_, corkTime_, PA_USEC_INVALID);
    }
}

void Output::onContext(pa_context* context, void* self) {
    auto* output = static_cast<Output*>(self);
    switch (pa_context_get_state(context)) {
        case PA_CONTEXT_READY:
            output->connected_ = true;
            output->openStream();
            break;
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED:
            output->fail(output->connected_ ? "the sound server went away" : "no sound device");
            break;
        default:
            break;
    }
}

void Output::openStream() {
    const pa_sample_spec format = {PA_SAMPLE_S16LE, std::uint32_t(kRate), 1};
    stream_ = pa_stream_new(context_, kStreamName, &format, nullptr);
    if (!stream_) {
        fail("the sound device cannot be opened");
        return;
    }
    pa_stream_set_state_callback(stream_, &Output::onStream, this);
    pa_stream_set_write_callback(stream_, &Output::onRequest, this);
    // Without latency adjustment the device's latency is what the queue holds beyond two
    // requests; with no pre-buffering the stream plays what it is given at once, and plays on
    // over a gap.
    pa_buffer_attr attributes;
    attributes.maxlength = std::uint32_t(-1);
    attributes.tlength = std::uint32_t(kQueueFrames * 2);
    attributes.prebuf = 0;
    attributes.minreq = std::uint32_t(kRequestFrames * 2);
    attributes.fragsize = std::uint32_t(-1);
    if (pa_stream_connect_playback(stream_, nullptr, &attributes, PA_STREAM_START_CORKED, nullptr,
                                   nullptr) < 0) {
        fail("the sound device cannot be opened");
    }
}

void Output::onStream(pa_stream* stream, void* self) {
    auto* output = static_cast<Output*>(self);
    switch (pa_stream_get_state(stream)) {
        case PA_STREAM_READY:
            output->refresh();
            break;
        case PA_STREAM_FAILED:
        case PA_STREAM_TERMINATED:
            output->fail(pa_context_get_state(output->context_) == PA_CONTEXT_READY
                             ? "the sound device cannot be opened"
                             : "the sound server went away");
            break;
        default:
            break;
    }
}

void Output::onRequest(pa_stream*, std::size_t, void* self) {
    static_cast<Output*>(self)->refresh();
}

void Output::onNudge(pa_mainloop_api*, pa_io_event*, int fd, pa_io_event_flags_t, void* self) {
    eventfd_t count = 0;
    eventfd_read(fd, &count);
    static_cast<Output*>(self)->refresh();
}

void Output::onTiming(pa_stream*, int success, void* self) {
    auto* output = static_cast<Output*>(self);
    output->asking_ = false;
    if (success && !output->failed_) {
        output->replaceQueued();
    }
}

void Output::onCorkTime(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* self) {
    static_cast<Output*>(self)->corkWhenQuiet();
}

void Output::refresh() {
    if (failed_ || !stream_ || pa_stream_get_state(stream_) != PA_STREAM_READY) {
        return;
    }
    if (feed_->changed()) {
        askWhereTheServerReads();
        return;
    }
    if (corked_) {
        return;
    }
    const std::size_t room = pa_stream_writable_size(stream_);
    if (room == std::size_t(-1)) {
        return;
    }
    const std::size_t frames = std::min(room / 2, std::size_t(kQueueFrames));
    if (frames > 0) {
        const std::int64_t from = feed_->end();
        write(from, feed_->extend(buffer_.get(), frames));
        if (feed_->changed()) {
            askWhereTheServerReads();
        }
    }
    timeTheCork();
}

// What is queued can be replaced only from where the server reads on, which only the server
// knows: it is asked, once for every change however many come meanwhile.
void Output::askWhereTheServerReads() {
    if (asking_) {
        return;
    }
    pa_operation* asked = pa_stream_update_timing_info(stream_, &Output::onTiming, this);
    if (!asked) {
        fail("the sound server went away");
        return;
    }
    asking_ = true;
    pa_operation_unref(asked);
}

void Output::replaceQueued() {
    const pa_timing_info* timing = pa_stream_get_timing_info(stream_);
    if (!timing) {
        return;
    }
    const std::int64_t read = timing->read_index / 2;
    // A corked stream reads nothing more until it is uncorked, after this is written.
    const std::int64_t earliest = read + (corked_ ? 0 : kAheadFrames);
    const StreamFeed::Span span = feed_->replace(earliest, read + kQueueFrames, buffer_.get());
    write(span.from, span.frames);
    readFrame_ = read;
    readAt_ = pa_rtclock_now();
    if (corked_ && !failed_) {
        corked_ = false;
        if (pa_operation* uncorked = pa_stream_cork(stream_, 0, nullptr, nullptr)) {
            pa_operation_unref(uncorked);
        }
    }
    if (feed_->changed()) {
        askWhereTheServerReads();
    }
    timeTheCork();
}

void Output::write(std::int64_t from, std::size_t frames) {
    if (frames == 0 || failed_) {
        return;
    }
    if (pa_stream_write(stream_, buffer_.get(), frames * 2, nullptr, from * 2, PA_SEEK_ABSOLUTE) <
        0) {
        fail("the sound device stopped taking samples");
    }
}

// Once the last sound has been played the stream is corked, and neither the client loop nor
// the server's side of the stream wakes until the next sound.
void Output::timeTheCork() {
    const std::int64_t quiet = feed_->quietFrom();
    if (quiet < 0 || corked_ || failed_) {
        pa_context_rttime_restart(context_, corkTime_, PA_USEC_INVALID);
        return;
    }
    const std::int64_t ahead = std::max<std::int64_t>(0, quiet - readFrame_);
    pa_context_rttime_restart(context_, corkTime_,
                              readAt_ + pa_usec_t(ahead) * 1000000 / kRate + kCorkAfterUs);
}

void Output::corkWhenQuiet() {
    pa_context_rttime_restart(context_, corkTime_, PA_USEC_INVALID);
    if (failed_ || corked_ || !stream_) {
        return;
    }
    if (feed_->changed() || feed_->quietFrom() < 0) {
        refresh();
        return;
    }
    corked_ = true;
    if (pa_operation* corked = pa_stream_cork(stream_, 1, nullptr, nullptr)) {
        pa_operation_unref(corked);
    }
    // The silence queued is dropped: the next sound is written where the server then reads.
    if (pa_operation* flushed = pa_stream_flush(stream_, nullptr, nullptr)) {
        pa_operation_unref(flushed);
    }
}

}  // namespace sound

// The module's entry, looked up by name when the game loads it.
extern "C" Q_DECL_EXPORT sound::Stream* joxMakeSoundStream(
    std::shared_ptr<sound::StreamFeed> feed) {
    return new sound::Output(std::move(feed));
}
