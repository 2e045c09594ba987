#pragma once

#include <cstdint>

// The monotonic clock that all game timers share, in nanoseconds.
std::int64_t monotonicNowNs();

// Replaces that clock, so that tests can move time by hand; nullptr gives the real one back.
void setMonotonicClock(std::int64_t (*clock)());

// The system's own monotonic clock (CLOCK_MONOTONIC where there is one), which the game's
// clock is unless a test replaced it; usesSystemMonotonicClock() says whether it is.
std::int64_t systemMonotonicNowNs();
bool usesSystemMonotonicClock();
