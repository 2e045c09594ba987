#pragma once

#include <QObject>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/sound/streamfeed.h"
#include "app/sound/wave.h"

class QAudioSink;
class QIODevice;
class QTimer;

namespace sound {

// The one stream the mixer plays in, on the desktop's default output. It lives on a thread of
// its own: opening the device talks to the sound server, and no tick must wait for that.
class Output : public QObject {
    Q_OBJECT
public:
    explicit Output(std::shared_ptr<StreamFeed> feed);
    ~Output() override;

    // Opens the device and starts pulling samples; on the output's own thread.
    Q_INVOKABLE void start();

    // The stream's buffer: short enough that a sound starts within a few ticks of its order,
    // long enough to be topped up seldom. Each top-up wakes this thread and the sound server's
    // client loop, and those wake-ups are most of what the sound costs.
    static constexpr int kBufferFrames = kRate / 20;  // a twentieth of a second
    static constexpr int kFeedMs = 20;

private:
    void onState();
    void feed();

    std::shared_ptr<StreamFeed> feed_;
    QAudioSink* sink_ = nullptr;
    QIODevice* stream_ = nullptr;
    QTimer* feeder_ = nullptr;
    std::vector<std::int16_t> buffer_;
    bool failed_ = false;
};

}  // namespace sound
