/*
 * Keeps a periodic deadline on the grid that start() sets: ticks missed by a late caller merge
 * into one, and lateness never shifts the grid.
 */
#include "app/tickschedule.h"

#include <algorithm>

TickSchedule::TickSchedule(int periodMs)
    : interval_(std::max<std::int64_t>(std::int64_t{periodMs} * 1'000'000, kGranularityNs)) {}

void TickSchedule::start(std::int64_t now) {
    if (running_) {
        return;
    }
    running_ = true;
    deadline_ = now + interval_;
}

bool TickSchedule::takeDue(std::int64_t now) {
    if (!running_ || now < deadline_) {
        return false;
    }
    deadline_ += interval_;
    // Deadline 100, interval 10, taken at 135: one true, and the next deadline is 140.
    if (deadline_ <= now) {
        const std::int64_t missed = (now - deadline_) / interval_ + 1;
        deadline_ += missed * interval_;
    }
    return true;
}

void TickSchedule::passTicksBefore(std::int64_t now) {
    // A tick due exactly at `now` stays due; only earlier ones are passed.
    if (running_ && deadline_ < now) {
        deadline_ += (now - deadline_ + interval_ - 1) / interval_ * interval_;
    }
}
