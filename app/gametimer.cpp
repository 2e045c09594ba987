#include "app/gametimer.h"

#include <QElapsedTimer>
#include <QLoggingCategory>

#if __has_include(<sys/timerfd.h>)
#include <ctime>
#define JOX_CLOCK_MONOTONIC 1
#endif

// Off unless asked for (QT_LOGGING_RULES="jox.ticks.debug=true"): one line a tick, so that
// the game's pace can be measured from outside.
Q_LOGGING_CATEGORY(lcTicks, "jox.ticks", QtWarningMsg)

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

GameTimer::GameTimer(const QString& name, int periodMs, QObject* parent)
    : QObject(parent), schedule_(periodMs), periodMs_(periodMs) {
    setObjectName(name);
    connect(&wake_, &TickWake::woke, this, &GameTimer::onWake);
}

void GameTimer::start() {
    if (schedule_.running()) {
        return;
    }
    schedule_.start(monotonicNowNs());
    if (!idle_) {
        arm();
    }
}

void GameTimer::stop() {
    schedule_.stop();
    wake_.disarm();
}

void GameTimer::hold() {
    schedule_.hold(monotonicNowNs());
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
        wake_.disarm();
    } else if (schedule_.running()) {
        schedule_.passTicksBefore(monotonicNowNs());
        arm();
    }
}

void GameTimer::arm() {
    if (!schedule_.running() || schedule_.held()) {
        return;
    }
    // The wake keeps to the schedule's grid by itself from here on: the next deadlines are
    // this one plus whole intervals, as takeDue() moves them.
    wake_.arm(schedule_.deadline(), schedule_.intervalNs());
}

void GameTimer::onWake() {
    if (schedule_.takeDue(monotonicNowNs())) {
        deliverTick();
    }
}

void GameTimer::deliverTick() {
    if (!schedule_.running()) {
        return;
    }
    qCDebug(lcTicks, "%s %lld", qPrintable(objectName()), static_cast<long long>(monotonicNowNs()));
    emit timeout();
}
