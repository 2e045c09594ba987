#pragma once

#include <QObject>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace sound {

// What the stream of the sound module is handed by the game: the samples to play, on the
// stream's own time line, and where to say why it cannot. The module is loaded only for the
// first sound that is to be heard, so that a game that plays none never maps the sound
// server's libraries; it knows the game through this interface alone. Every call but
// complain() comes from the one thread that feeds the stream.
class StreamFeed {
public:
    struct Span {
        std::int64_t from = 0;
        std::size_t frames = 0;
    };

    virtual ~StreamFeed() = default;
    // An order changed what is heard since the samples were last rendered: what is queued
    // must be replaced.
    virtual bool changed() = 0;
    // Renders on after the last sample rendered, at most `frames`; fewer once changed().
    virtual std::size_t extend(std::int16_t* out, std::size_t frames) = 0;
    // The frame after the last one rendered.
    virtual std::int64_t end() = 0;
    // Renders anew from `earliest`, or from a moment just after it, until `until`; where the
    // new samples start and how many there are.
    virtual Span replace(std::int64_t earliest, std::int64_t until, std::int16_t* out) = 0;
    // The frame from which all that is rendered is silence until an order changes it; -1
    // while something sounds.
    virtual std::int64_t quietFrom() = 0;
    // Says why the game plays on in silence.
    virtual void complain(const QString& why) = 0;
};

// The name and icon the desktop's mixer shows the game's stream under.
inline constexpr char kStreamName[] = "JOX";
inline constexpr char kIconName[] = "org.example.jox";

// The stream of the sound module. It lives on a thread of the game's: start() talks to the
// sound server, and no tick must wait for that.
class Stream : public QObject {
public:
    // Connects to the sound server; on the thread the stream has been moved to.
    virtual void start() = 0;
    // Something changed that must be heard at once; from any thread, and never waits.
    virtual void nudge() = 0;
};

// The one entry of the sound module: a stream for `feed`, not yet started.
using MakeStream = Stream* (*)(std::shared_ptr<StreamFeed> feed);
inline constexpr char kMakeStream[] = "joxMakeSoundStream";

}  // namespace sound
