#pragma once

#include <QObject>
#include <functional>

#include "app/clock/monotonic.h"
#include "app/clock/tickschedule.h"
#include "app/clock/tickwake.h"

// A timer as the game knows it: a period, a running flag and a tick. Ticks come on the
// user-interface thread, paced by TickSchedule against the monotonic clock, as timeout().
class GameTimer : public QObject {
    Q_OBJECT
public:
    GameTimer(const QString& name, int periodMs, QObject* parent = nullptr);

    void start();
    void stop();
    bool isActive() const { return schedule_.running(); }
    int periodMs() const { return periodMs_; }

    // Holding stops the clock for this timer: no tick comes due while it is held, and the
    // release gives back what was left of the period, so a held timer neither loses nor gains
    // time. Starting and stopping work as usual meanwhile.
    void hold();
    void release();
    bool isHeld() const { return schedule_.held(); }
    std::int64_t remainingNs() const { return schedule_.remaining(monotonicNowNs()); }

    // An idle timer keeps running and keeps its phase, but does not wake the program: for a
    // timer whose ticks would change nothing for now. Back from idle, it wakes for the next
    // tick on its grid.
    void setIdle(bool idle);
    // Whether the program will be woken for this timer's next tick.
    bool waking() const { return wake_.isArmed(); }

    // Tells how many of the next ticks, up to the limit it is given, would change nothing
    // that shows. The program then sleeps through them and runs them, in order and each
    // stamped with its own time on the grid, when the next tick that shows is due, or at
    // catchUp(), whichever comes first.
    void setQuietAhead(std::function<int(int limit)> quietAhead);
    // Runs now the ticks slept through whose time has come, so that what happens next finds
    // the game where it would be had it been woken for each; the ticks still to come are
    // woken for again, since what happens next may make them show.
    void catchUp();

    // Runs one tick now, as if it were due, held or not: lets tests and benchmarks drive the
    // game without waiting. Does nothing while the timer is stopped.
    void deliverTick();

signals:
    void timeout();

private:
    void onWake();
    void arm();
    void runSleptTicks(std::int64_t now);
    void deliver(std::int64_t stamp);

    TickSchedule schedule_;
    TickWake wake_;
    std::function<int(int)> quietAhead_;
    int slept_ = 0;  // ticks the wake was set beyond, not run yet
    int periodMs_;
    bool idle_ = false;
};
