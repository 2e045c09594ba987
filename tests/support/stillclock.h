#pragma once

#include <cstdint>

#include "app/clock/gametimer.h"

// The timers' clock stopped for as long as it lives, so that only a test's own ticks come.
struct StillClock {
    StillClock() {
        setMonotonicClock([] { return std::int64_t{0}; });
    }
    ~StillClock() { setMonotonicClock(nullptr); }
    StillClock(const StillClock&) = delete;
    StillClock& operator=(const StillClock&) = delete;
};
