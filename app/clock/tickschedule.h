#pragma once

#include <cstdint>

// When a game timer is due, on a monotonic clock in nanoseconds. The game's flight timers ask
// for periods far shorter than the grid of the desktop timer service it was tuned for; every
// period is therefore served at no less than that grid's step, kGranularityNs.
class TickSchedule {
public:
    static constexpr std::int64_t kGranularityNs = 1'000'000'000 / 64;

    explicit TickSchedule(int periodMs);

    std::int64_t intervalNs() const { return interval_; }
    bool running() const { return running_; }
    bool held() const { return held_; }
    std::int64_t deadline() const { return deadline_; }

    // A stopped timer begins a full new period; a running one keeps its phase. Started while
    // held, the new period begins at the release.
    void start(std::int64_t now);
    void stop() { running_ = false; }

    // While held nothing is due; the release moves the deadline on by the time held, so what
    // was left of the period is left again.
    void hold(std::int64_t now);
    void release(std::int64_t now);

    // What is left of the period at `now`; while held, what was left when the hold began.
    std::int64_t remaining(std::int64_t now) const { return deadline_ - (held_ ? heldAt_ : now); }

    // True when a tick is due at `now`. The next deadline stays on the timer's grid, so the
    // average rate holds, but ticks missed while the program was late are skipped rather
    // than delivered in a burst.
    bool takeDue(std::int64_t now);

    // The next tick counts as delivered, whenever it is run: for a tick slept through and run
    // after its time on purpose. Gives that time.
    std::int64_t takeNext();

    // For a timer that slept through ticks which would have changed nothing: the ticks due
    // before `now` count as delivered, and the deadline moves on along the grid.
    void passTicksBefore(std::int64_t now);

private:
    std::int64_t interval_;
    std::int64_t deadline_ = 0;
    std::int64_t heldAt_ = 0;
    bool running_ = false;
    bool held_ = false;
};
