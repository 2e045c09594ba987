#pragma once

#include <cstdint>

namespace tools {

// A small fixed generator (xorshift32) for the pictures and the sounds the tools make: the
// standard library's engines and distributions may differ between implementations, and what
// the tools make must not.
class XorShift32 {
public:
    explicit XorShift32(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}

    std::uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }

    // Uniform in lo..hi, both included.
    int range(int lo, int hi) { return lo + int(next() % std::uint32_t(hi - lo + 1)); }

    // Uniform in [0, 1).
    double unit() { return (next() >> 8) * (1.0 / 16777216.0); }

    // Uniform in [-1, 1): white noise.
    double white() { return unit() * 2.0 - 1.0; }

private:
    std::uint32_t state_;
};

}  // namespace tools
