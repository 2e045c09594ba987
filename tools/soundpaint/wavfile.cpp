/*
 * Builds the complete WAV image in a string and writes it in one call. Header fields and samples
 * alike pass through put16, which emits the low byte first on any machine, as RIFF demands.
 */
#include "wavfile.h"

#include <cmath>
#include <cstdint>
#include <fstream>

namespace soundpaint {

namespace {

void put16(std::string& out, std::uint16_t v) {
    out += char(v & 0xff);
    out += char(v >> 8);
}

void put32(std::string& out, std::uint32_t v) {
    put16(out, std::uint16_t(v & 0xffff));
    put16(out, std::uint16_t(v >> 16));
}

std::int16_t toPcm(double x) {
    const long v = std::lround(x * 32767.0);
    // Clamps before narrowing, so 1.5 becomes 32767 instead of wrapping to a negative sample.
    return std::int16_t(v > 32767 ? 32767 : (v < -32767 ? -32767 : v));
}

}  // namespace

bool writeWav(const std::string& path, const Signal& signal) {
    const std::uint32_t dataBytes = std::uint32_t(signal.size() * 2);
    std::string out;
    out += "RIFF";
    // The RIFF size omits its own first 8 bytes: 44 header bytes less 8 is 36.
    put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, kRate);
    put32(out, kRate * 2);
    put16(out, 2);
    put16(out, 16);
    out += "data";
    put32(out, dataBytes);
    for (double x : signal) {
        put16(out, std::uint16_t(toPcm(x)));
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(out.data(), std::streamsize(out.size()));
    // Closing flushes the buffer, so a late write error still shows in the result.
    file.close();
    return bool(file);
}

}  // namespace soundpaint
