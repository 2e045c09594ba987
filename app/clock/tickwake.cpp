#include "app/clock/tickwake.h"

#include <QSocketNotifier>

#include "app/clock/monotonic.h"

#if __has_include(<sys/timerfd.h>)
#include <sys/timerfd.h>
#include <unistd.h>
#include <cerrno>
#include <ctime>
#define JOX_HAVE_TIMERFD 1
#endif

namespace {

#ifdef JOX_HAVE_TIMERFD
timespec toTimespec(std::int64_t ns) {
    timespec t{};
    t.tv_sec = static_cast<time_t>(ns / 1'000'000'000);
    t.tv_nsec = static_cast<long>(ns % 1'000'000'000);
    return t;
}
#endif

}  // namespace

TickWake::TickWake(QObject* parent) : QObject(parent) {
    fallback_.setSingleShot(true);
    fallback_.setTimerType(Qt::PreciseTimer);
    connect(&fallback_, &QTimer::timeout, this, &TickWake::onFallback);
#ifdef JOX_HAVE_TIMERFD
    fd_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd_ >= 0) {
        notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
        notifier_->setEnabled(false);
        connect(notifier_, &QSocketNotifier::activated, this, &TickWake::onTimerFd);
    }
#endif
}

TickWake::~TickWake() {
#ifdef JOX_HAVE_TIMERFD
    delete notifier_;
    if (fd_ >= 0) {
        close(fd_);
    }
#endif
}

void TickWake::arm(std::int64_t deadline, std::int64_t interval) {
    // The kernel's periodic timer goes on along the grid by itself: setting it again for its
    // own next expiry would only cost a call into the kernel on every wake.
    const bool kernelTimerSet = notifier_ != nullptr && notifier_->isEnabled();
    if (armed_ && kernelTimerSet && usesSystemMonotonicClock() && deadline == deadline_ &&
        interval == interval_) {
        return;
    }
    set(deadline, interval);
}

void TickWake::set(std::int64_t deadline, std::int64_t interval) {
    deadline_ = deadline;
    interval_ = interval;
    armed_ = true;
    const std::int64_t now = monotonicNowNs();
#ifdef JOX_HAVE_TIMERFD
    // A deadline already passed is served at once by the event loop: the kernel's timer would
    // also expire at once, but not before the loop had looked, so a single pass of the loop
    // could miss it.
    if (fd_ >= 0 && deadline > now) {
        fallback_.stop();
        // The game's clock is the system's monotonic one unless a test moves it by hand; then
        // the wait is what is left by the game's clock, measured from now.
        const std::int64_t at =
            usesSystemMonotonicClock() ? deadline : systemMonotonicNowNs() + (deadline - now);
        itimerspec setting{};
        setting.it_value = toTimespec(at);
        setting.it_interval = toTimespec(interval);
        if (timerfd_settime(fd_, TFD_TIMER_ABSTIME, &setting, nullptr) == 0) {
            notifier_->setEnabled(true);
            return;
        }
    }
#endif
    armFallback();
}

void TickWake::disarm() {
    armed_ = false;
    fallback_.stop();
    stopKernelTimer();
}

void TickWake::stopKernelTimer() {
#ifdef JOX_HAVE_TIMERFD
    if (notifier_ != nullptr && notifier_->isEnabled()) {
        notifier_->setEnabled(false);
        const itimerspec off{};
        timerfd_settime(fd_, 0, &off, nullptr);
    }
#endif
}

void TickWake::armFallback() {
    stopKernelTimer();
    const std::int64_t left = deadline_ - monotonicNowNs();
    // Round up: waking a little late keeps the grid, waking early only costs another wait.
    const int ms = left <= 0 ? 0 : static_cast<int>((left + 999'999) / 1'000'000);
    fallback_.start(ms);
}

void TickWake::onTimerFd() {
#ifdef JOX_HAVE_TIMERFD
    std::uint64_t expirations = 0;
    // Reading clears the descriptor; how many grid steps went by is the schedule's business.
    if (read(fd_, &expirations, sizeof expirations) < 0 && errno == EAGAIN) {
        return;
    }
    // The kernel's timer goes on along the grid: this is its next expiry.
    deadline_ += static_cast<std::int64_t>(expirations) * interval_;
    emit woke();
#endif
}

void TickWake::onFallback() {
    // The next deadline on the grid is armed before the wake is told, so that a receiver who
    // disarms or re-arms has the last word.
    const std::int64_t now = monotonicNowNs();
    if (deadline_ <= now) {
        deadline_ += ((now - deadline_) / interval_ + 1) * interval_;
    }
    set(deadline_, interval_);
    emit woke();
}
