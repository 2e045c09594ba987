#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>

class QSocketNotifier;

// Wakes the program at a deadline of the game's clock and then every interval after it, on
// the same grid, until disarmed. Where the system has timer descriptors, one periodic timer
// of the kernel does it: nothing has to be re-armed after a wake, and the event loop keeps no
// timer of its own for it. Elsewhere a single-shot Qt timer is armed anew for each wake.
class TickWake : public QObject {
    Q_OBJECT
public:
    explicit TickWake(QObject* parent = nullptr);
    ~TickWake() override;

    // `deadline` is on the clock that monotonicNowNs() reads.
    void arm(std::int64_t deadline, std::int64_t interval);
    void disarm();
    bool isArmed() const { return armed_; }

signals:
    // The deadline, or one after it on the grid, has been reached; a wake that comes while
    // the program was busy may stand for several.
    void woke();

private:
    void set(std::int64_t deadline, std::int64_t interval);
    void onTimerFd();
    void onFallback();
    void armFallback();
    void stopKernelTimer();

    int fd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    QTimer fallback_;  // without timer descriptors, and for a deadline already passed
    std::int64_t deadline_ = 0;
    std::int64_t interval_ = 0;
    bool armed_ = false;
};
