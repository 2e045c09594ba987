#pragma once

#include <QObject>
#include <memory>

class QAudioSink;

namespace sound {

class Complaint;
class Mixer;
class MixerDevice;

// The one stream the mixer plays in, on the desktop's default output. It lives on a thread of
// its own: opening the device talks to the sound server, and no tick must wait for that.
class Output : public QObject {
    Q_OBJECT
public:
    Output(std::shared_ptr<Mixer> mixer, std::shared_ptr<Complaint> complaint);
    ~Output() override;

    // Opens the device and starts pulling samples; on the output's own thread.
    Q_INVOKABLE void start();

    // The stream's buffer: short enough that a sound starts within a tick or so of its order.
    static constexpr int kBufferFrames = 960;  // 20 ms

private:
    void onState();

    std::shared_ptr<Mixer> mixer_;
    std::shared_ptr<Complaint> complaint_;
    MixerDevice* device_ = nullptr;
    QAudioSink* sink_ = nullptr;
    bool failed_ = false;
};

}  // namespace sound
