/*
 * Appends integers byte by byte, so the result does not depend on the host's byte order:
 * 0x11223344 becomes 44 33 22 11 little-endian, 11 22 33 44 big-endian.
 */
#pragma once

#include <cstdint>
#include <vector>

namespace paintpics {

using Bytes = std::vector<std::uint8_t>;

inline void putLe16(Bytes& out, std::uint32_t v) {
    out.push_back(std::uint8_t(v));
    out.push_back(std::uint8_t(v >> 8));
}

inline void putLe32(Bytes& out, std::uint32_t v) {
    putLe16(out, v & 0xffffu);
    putLe16(out, v >> 16);
}

inline void putBe32(Bytes& out, std::uint32_t v) {
    out.push_back(std::uint8_t(v >> 24));
    out.push_back(std::uint8_t(v >> 16));
    out.push_back(std::uint8_t(v >> 8));
    out.push_back(std::uint8_t(v));
}

}  // namespace paintpics
