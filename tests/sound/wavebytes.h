/*
 * Builds small WAV files in memory for the sound tests, with header fields that can be set to
 * formats the game refuses.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace soundtest {

// The bytes of a WAV file: `rate` Hz, `channels`, `bits` per sample, the samples as given.
inline std::string waveBytes(const std::vector<std::int16_t>& samples, std::uint32_t rate = 48000,
                             std::uint16_t channels = 1, std::uint16_t bits = 16,
                             std::uint16_t format = 1) {
    std::string out;
    // WAV numbers are stored low byte first: 48000, which is 0xBB80, in four bytes becomes 80 BB
    // 00 00.
    auto put = [&out](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            out += char((v >> (8 * i)) & 0xff);
        }
    };
    // Samples are written as two bytes each whatever `bits` says; that argument changes only the
    // header.
    const std::uint32_t data = std::uint32_t(samples.size() * 2);
    out += "RIFF";
    // The size of all that follows this field: 44 header bytes less the first 8, plus the samples.
    put(36 + data, 4);
    out += "WAVEfmt ";
    put(16, 4);
    put(format, 2);
    put(channels, 2);
    put(rate, 4);
    put(rate * channels * bits / 8, 4);
    put(channels * bits / 8, 2);
    put(bits, 2);
    out += "data";
    put(data, 4);
    for (std::int16_t s : samples) {
        put(std::uint16_t(s), 2);
    }
    return out;
}

}  // namespace soundtest
