#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace sound {

constexpr int kRate = 48000;  // every sound of the game, and the stream they play in

// Mono 16-bit samples, little-endian, read in place from the bytes of a WAV file.
class Clip {
public:
    Clip() = default;
    Clip(const unsigned char* data, std::size_t frames) : data_(data), frames_(frames) {}

    std::size_t frames() const { return frames_; }
    bool empty() const { return frames_ == 0; }
    std::int16_t operator[](std::size_t i) const {
        return std::int16_t(std::uint16_t(data_[2 * i] | (data_[2 * i + 1] << 8)));
    }

private:
    const unsigned char* data_ = nullptr;
    std::size_t frames_ = 0;
};

// The samples of a WAV file held in `bytes`, which must outlive the clip; an empty clip and
// the reason in `error` unless it is mono 16-bit PCM at kRate with at least one sample.
Clip readWave(const unsigned char* bytes, std::size_t size, std::string& error);

}  // namespace sound
