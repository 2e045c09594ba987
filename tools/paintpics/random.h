#pragma once

#include <cstdint>

#include "tools/common/xorshift.h"

namespace paintpics {

using Random = tools::XorShift32;

// A hash of a grid cell to [0, 1), for noise that does not depend on drawing order.
inline double cellNoise(int x, int y, std::uint32_t seed) {
    std::uint32_t h = std::uint32_t(x) * 73856093u ^ std::uint32_t(y) * 19349663u ^ seed;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return (h >> 8) * (1.0 / 16777216.0);
}

}  // namespace paintpics
