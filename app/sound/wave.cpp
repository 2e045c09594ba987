/*
 * Finds the samples of a WAV file held in memory by walking its chunks, without copying them. The
 * format chunk must be met and accepted before the data chunk; other kinds are skipped. The first
 * data chunk ends the walk, and every failure gives an empty clip with its reason in error.
 */
#include "app/sound/wave.h"

#include <cstring>

namespace sound {

namespace {

std::uint32_t le32(const unsigned char* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

std::uint16_t le16(const unsigned char* p) {
    return std::uint16_t(p[0] | p[1] << 8);
}

Clip fail(std::string& error, const char* why) {
    error = why;
    return {};
}

}  // namespace

Clip readWave(const unsigned char* bytes, std::size_t size, std::string& error) {
    if (size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0) {
        return fail(error, "not a WAV file");
    }
    bool haveFormat = false;
    std::size_t at = 12;
    // Chunks follow one another, each padded to an even length.
    while (at + 8 <= size) {
        const unsigned char* chunk = bytes + at;
        const std::uint32_t length = le32(chunk + 4);
        const std::size_t body = at + 8;
        // Compared by subtraction, as body + length could overflow a 32-bit size_t; the loop's
        // condition keeps body within size.
        if (length > size - body) {
            return fail(error, "a chunk runs past the end of the file");
        }
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (length < 16) {
                return fail(error, "the format chunk is too short");
            }
            const unsigned char* f = bytes + body;
            if (le16(f) != 1 || le16(f + 2) != 1 || le32(f + 4) != std::uint32_t(kRate) ||
                le16(f + 14) != 16) {
                return fail(error, "not mono 16-bit PCM at 48000 Hz");
            }
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) {
                return fail(error, "the samples come before their format");
            }
            if (length < 2) {
                return fail(error, "no samples");
            }
            error.clear();
            // An odd last byte is dropped: a length of 5 gives two samples.
            return Clip(bytes + body, length / 2);
        }
        // A chunk of length 5 takes 14 bytes in all: 8 of header, 5 of body and 1 of padding.
        at = body + length + (length & 1);
    }
    return fail(error, "no samples");
}

}  // namespace sound
