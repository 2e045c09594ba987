#include "app/clock/monotonic.h"

#include <QElapsedTimer>

#if __has_include(<sys/timerfd.h>)
#include <ctime>
#define JOX_CLOCK_MONOTONIC 1
#endif

namespace {

std::int64_t (*clockSource)() = systemMonotonicNowNs;

}  // namespace

// The kernel's timers wake on this clock itself, so a deadline read on it needs no
// conversion and a wake never comes before the deadline it was set for.
std::int64_t systemMonotonicNowNs() {
#ifdef JOX_CLOCK_MONOTONIC
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return std::int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec;
#else
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.nsecsElapsed();
#endif
}

bool usesSystemMonotonicClock() {
    return clockSource == systemMonotonicNowNs;
}

std::int64_t monotonicNowNs() {
    return clockSource();
}

void setMonotonicClock(std::int64_t (*clock)()) {
    clockSource = clock ? clock : systemMonotonicNowNs;
}
