#include "app/clock/gametimer.h"

#include <QLoggingCategory>

// Off unless asked for (QT_LOGGING_RULES="jox.ticks.debug=true"): one line a tick, so that
// the game's pace can be measured from outside.
Q_LOGGING_CATEGORY(lcTicks, "jox.ticks", QtWarningMsg)

GameTimer::GameTimer(const QString& name, int periodMs, QObject* parent)
    : QObject(parent), schedule_(periodMs), periodMs_(periodMs) {
    setObjectName(name);
    connect(&wake_, &TickWake::woke, this, &GameTimer::onWake);
}

namespace {

// The furthest the program sleeps through quiet ticks: a second of the game.
constexpr int kQuietLimit = 64;

}  // namespace

void GameTimer::start() {
    if (schedule_.running()) {
        return;
    }
    schedule_.start(monotonicNowNs());
    if (!idle_) {
        arm();
    }
}

// Whoever stops the timer has caught it up first: the ticks it slept through go with it.
void GameTimer::stop() {
    slept_ = 0;
    schedule_.stop();
    wake_.disarm();
}

void GameTimer::hold() {
    const std::int64_t now = monotonicNowNs();
    runSleptTicks(now);
    slept_ = 0;
    schedule_.hold(now);
    wake_.disarm();
}

void GameTimer::release() {
    schedule_.release(monotonicNowNs());
    if (!idle_) {
        arm();
    }
}

void GameTimer::setIdle(bool idle) {
    if (idle == idle_) {
        return;
    }
    idle_ = idle;
    if (idle_) {
        catchUp();
        wake_.disarm();
    } else if (schedule_.running()) {
        schedule_.passTicksBefore(monotonicNowNs());
        arm();
    }
}

void GameTimer::setQuietAhead(std::function<int(int limit)> quietAhead) {
    quietAhead_ = std::move(quietAhead);
}

void GameTimer::catchUp() {
    if (slept_ == 0) {
        return;
    }
    runSleptTicks(monotonicNowNs());
    slept_ = 0;
    if (schedule_.running() && !schedule_.held() && !idle_) {
        wake_.arm(schedule_.deadline(), schedule_.intervalNs());
    }
}

void GameTimer::arm() {
    if (!schedule_.running() || schedule_.held()) {
        return;
    }
    slept_ = quietAhead_ ? quietAhead_(kQuietLimit) : 0;
    // The wake keeps to the schedule's grid by itself from here on: the next deadlines are
    // this one plus whole intervals, as takeDue() moves them.
    wake_.arm(schedule_.deadline() + slept_ * schedule_.intervalNs(), schedule_.intervalNs());
}

void GameTimer::runSleptTicks(std::int64_t now) {
    while (slept_ > 0 && schedule_.running() && !schedule_.held() && schedule_.deadline() <= now) {
        --slept_;
        deliver(schedule_.takeNext());
    }
}

void GameTimer::onWake() {
    const std::int64_t now = monotonicNowNs();
    runSleptTicks(now);
    if (slept_ > 0) {  // woken before the game's clock reached the tick that shows: wait on
        wake_.arm(schedule_.deadline() + slept_ * schedule_.intervalNs(), schedule_.intervalNs());
        return;
    }
    const std::int64_t due = schedule_.deadline();
    if (schedule_.takeDue(now)) {
        deliver(due);
    }
    if (!idle_) {
        arm();
    }
}

void GameTimer::deliverTick() {
    if (!schedule_.running()) {
        return;
    }
    if (slept_ > 0) {
        // The ticks counted on as quiet were counted from before this one.
        slept_ = 0;
        wake_.arm(schedule_.deadline(), schedule_.intervalNs());
    }
    deliver(monotonicNowNs());
}

void GameTimer::deliver(std::int64_t stamp) {
    qCDebug(lcTicks, "%s %lld", qPrintable(objectName()), static_cast<long long>(stamp));
    emit timeout();
}
