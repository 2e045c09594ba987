#include "app/gametimer.h"

#include <QElapsedTimer>
#include <QLoggingCategory>

// Off unless asked for (QT_LOGGING_RULES="jox.ticks.debug=true"): one line a tick, so that
// the game's pace can be measured from outside.
Q_LOGGING_CATEGORY(lcTicks, "jox.ticks", QtWarningMsg)

namespace {

std::int64_t realNowNs() {
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.nsecsElapsed();
}

std::int64_t (*clockSource)() = realNowNs;

}  // namespace

std::int64_t monotonicNowNs() {
    return clockSource();
}

void setMonotonicClock(std::int64_t (*clock)()) {
    clockSource = clock ? clock : realNowNs;
}

GameTimer::GameTimer(const QString& name, int periodMs, QObject* parent)
    : QObject(parent), schedule_(periodMs), periodMs_(periodMs) {
    setObjectName(name);
    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);
    connect(&wake_, &QTimer::timeout, this, &GameTimer::onWake);
}

void GameTimer::start() {
    if (schedule_.running()) {
        return;
    }
    schedule_.start(monotonicNowNs());
    arm();
}

void GameTimer::stop() {
    schedule_.stop();
    wake_.stop();
}

void GameTimer::hold() {
    schedule_.hold(monotonicNowNs());
    wake_.stop();
}

void GameTimer::release() {
    schedule_.release(monotonicNowNs());
    arm();
}

void GameTimer::arm() {
    if (!schedule_.running() || schedule_.held()) {
        return;
    }
    const std::int64_t left = schedule_.deadline() - monotonicNowNs();
    // Round up: waking a little late keeps the grid, waking early only costs another wait.
    const int ms = left <= 0 ? 0 : static_cast<int>((left + 999'999) / 1'000'000);
    wake_.start(ms);
}

void GameTimer::onWake() {
    if (schedule_.takeDue(monotonicNowNs())) {
        deliverTick();
    }
    arm();
}

void GameTimer::deliverTick() {
    if (!schedule_.running()) {
        return;
    }
    qCDebug(lcTicks, "%s %lld", qPrintable(objectName()), static_cast<long long>(monotonicNowNs()));
    emit timeout();
}
