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

    // An idle timer keeps running and keeps its phase, but does not wake the program: for a
    // timer whose ticks would change nothing for now. Back from idle, it wakes for the next
    // tick on its grid.
    void setIdle(bool idle);
    // Whether the program will be woken for this timer's next tick.
    bool waking() const { return wake_.isActive(); }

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
    bool idle_ = false;
    std::uint64_t delivered_ = 0;
};

// The monotonic clock that all game timers share, in nanoseconds.
std::int64_t monotonicNowNs();
