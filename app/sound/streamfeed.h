#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>

class QObject;

namespace sound {

// What the stream of the sound module is handed by the game: the samples to play, and where to
// say why it cannot. The module is loaded only for the first sound that is to be heard, so
// that a game that plays none never maps the sound server's libraries; it knows the game
// through this interface alone.
class StreamFeed {
public:
    virtual ~StreamFeed() = default;
    // Fills `frames` samples of the stream; called on the stream's own thread.
    virtual void render(std::int16_t* out, std::size_t frames) = 0;
    // Says why the game plays on in silence.
    virtual void complain(const QString& why) = 0;
};

// The one entry of the sound module: a stream for `feed`, not yet started, whose `start`
// method opens the device once it has been moved to the thread it is to play on.
using MakeStream = QObject* (*)(std::shared_ptr<StreamFeed> feed);
inline constexpr char kMakeStream[] = "joxMakeSoundStream";

}  // namespace sound
