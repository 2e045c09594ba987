#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

#include "app/tickschedule.h"

// A timer as the game knows it: a period, a running flag and a tick handler. Ticks come on
// the user-interface thread, paced by TickSchedule against the monotonic clock.
class GameTimer : public QObject {
    Q_OBJECT
public:
    GameTimer(const QString& name, int periodMs, QObject* parent = nullptr);

    void setHandler(std::function<void()> handler) { handler_ = std::move(handler); }

    void start();
    void stop();
    bool isActive() const { return schedule_.running(); }
    int periodMs() const { return periodMs_; }
    std::int64_t intervalNs() const { return schedule_.intervalNs(); }

    // Runs one tick now, as if it were due: lets tests and benchmarks drive the game without
    // waiting. Does nothing while the timer is stopped.
    void deliverTick();

    // Ticks delivered since the program started, for the pace measurements.
    std::uint64_t ticksDelivered() const { return delivered_; }

private:
    void onWake();
    void arm();

    std::function<void()> handler_;
    TickSchedule schedule_;
    QTimer wake_;
    int periodMs_;
    std::uint64_t delivered_ = 0;
};

// The monotonic clock that all game timers share, in nanoseconds.
std::int64_t monotonicNowNs();
