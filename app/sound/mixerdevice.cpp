#include "app/sound/mixerdevice.h"

#include <cstdint>

namespace sound {

MixerDevice::MixerDevice(Mixer& mixer, QObject* parent) : QIODevice(parent), mixer_(mixer) {}

qint64 MixerDevice::bytesAvailable() const {
    // Always a second ahead, however much is read: the stream never runs dry.
    return kRate * 2 + QIODevice::bytesAvailable();
}

qint64 MixerDevice::readData(char* data, qint64 maxSize) {
    const qint64 frames = maxSize / 2;
    mixer_.render(reinterpret_cast<std::int16_t*>(data), std::size_t(frames));
    return frames * 2;
}

}  // namespace sound
