#pragma once

#include <QObject>
#include <cstdint>
#include <memory>
#include <vector>

class QAudioSink;
class QIODevice;
class QTimer;

namespace sound {

class Complaint;
class Mixer;

// The one stream the mixer plays in, on the desktop's default output. It lives on a thread of
// its own: opening the device talks to the sound server, and no tick must wait for that.
class Output : public QObject {
    Q_OBJECT
public:
    Output(std::shared_ptr<Mixer> mixer, std::shared_ptr<Complaint> complaint);
    ~Output() override;

    // Opens the device and starts pulling samples; on the output's own thread.
    Q_INVOKABLE void start();

    // The stream's buffer: short enough that a sound starts within a tick or so of its order;
    // it is topped up every few milliseconds.
    static constexpr int kBufferFrames = 960;  // 20 ms
    static constexpr int kFeedMs = 4;

private:
    void onState();
    void feed();

    std::shared_ptr<Mixer> mixer_;
    std::shared_ptr<Complaint> complaint_;
    QAudioSink* sink_ = nullptr;
    QIODevice* stream_ = nullptr;
    QTimer* feeder_ = nullptr;
    std::vector<std::int16_t> buffer_;
    bool failed_ = false;
};

}  // namespace sound
