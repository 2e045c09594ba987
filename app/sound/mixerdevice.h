#pragma once

#include <QIODevice>

#include "app/sound/mixer.h"

namespace sound {

// The mixer as the endless device the audio sink pulls its samples from.
class MixerDevice : public QIODevice {
public:
    explicit MixerDevice(Mixer& mixer, QObject* parent = nullptr);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    Mixer& mixer_;
};

}  // namespace sound
