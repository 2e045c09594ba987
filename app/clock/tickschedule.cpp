/*
 * Works purely on times the caller passes in: ticks move the deadline by whole intervals, while a
 * release shifts the whole grid by the time held.
 */
#include "app/clock/tickschedule.h"

#include <algorithm>

TickSchedule::TickSchedule(int periodMs)
    : interval_(std::max<std::int64_t>(std::int64_t{periodMs} * 1'000'000, kGranularityNs)) {}

void TickSchedule::start(std::int64_t now) {
    if (running_) {
        return;
    }
    running_ = true;
    deadline_ = (held_ ? heldAt_ : now) + interval_;
}

void TickSchedule::hold(std::int64_t now) {
    if (held_) {
        return;
    }
    held_ = true;
    heldAt_ = now;
}

void TickSchedule::release(std::int64_t now) {
    if (!held_) {
        return;
    }
    held_ = false;
    // Started during the hold, the deadline was heldAt_ + interval_, so this makes it now +
    // interval_.
    deadline_ += now - heldAt_;
}

bool TickSchedule::takeDue(std::int64_t now) {
    if (!running_ || held_ || now < deadline_) {
        return false;
    }
    deadline_ += interval_;
    if (deadline_ <= now) {
        // With interval 10, deadline 100 and now 125, the deadline is first 110, missed is 2, and
        // it ends at 130.
        const std::int64_t missed = (now - deadline_) / interval_ + 1;
        deadline_ += missed * interval_;
    }
    return true;
}

std::int64_t TickSchedule::takeNext() {
    const std::int64_t due = deadline_;
    deadline_ += interval_;
    return due;
}

void TickSchedule::passTicksBefore(std::int64_t now) {
    const std::int64_t at = held_ ? heldAt_ : now;  // a held clock has not moved on
    if (running_ && deadline_ < at) {
        // Rounds up to the grid: with interval 10, deadline 100 becomes 130 at 125, but 120 at
        // 120, still due.
        deadline_ += (at - deadline_ + interval_ - 1) / interval_ * interval_;
    }
}
