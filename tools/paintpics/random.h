#pragma once

#include <cstdint>

namespace paintpics {

// A small fixed generator (xorshift32): the standard library's distributions may differ
// between implementations, and the pictures must not.
class Random {
public:
    explicit Random(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}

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

private:
    std::uint32_t state_;
};

// A hash of a grid cell to [0, 1), for noise that does not depend on drawing order.
inline double cellNoise(int x, int y, std::uint32_t seed) {
    std::uint32_t h = std::uint32_t(x) * 73856093u ^ std::uint32_t(y) * 19349663u ^ seed;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return (h >> 8) * (1.0 / 16777216.0);
}

}  // namespace paintpics
