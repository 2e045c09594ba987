#pragma once

#include <cstdint>

namespace soundpaint {

// A small fixed generator (xorshift32): the standard library's engines and distributions may
// differ between implementations, and the sounds must not.
class Random {
public:
    explicit Random(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}

    std::uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }

    // Uniform in [0, 1).
    double unit() { return (next() >> 8) * (1.0 / 16777216.0); }

    // Uniform in [-1, 1): white noise.
    double white() { return unit() * 2.0 - 1.0; }

private:
    std::uint32_t state_;
};

}  // namespace soundpaint
