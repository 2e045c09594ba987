/*
 * Carries an ending signal out of its handler into the event loop, and at the end lets it end the
 * program after all. The handler writes the number to a pipe, the notifier wakes readSignal, and
 * that keeps the number and stops the loop; endAsCaught is for after the loop has returned. The
 * pipe is shared by the whole file, because a handler is given no object, so only one
 * EndingSignals may exist at a time.
 */
#include "app/start/endingsignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kEnding[] = {SIGHUP, SIGINT, SIGTERM};

int pipeEnds[2] = {-1, -1};

// This can interrupt any code, so it calls only write, which is allowed in a handler, and puts
// errno back for the code it interrupted.
extern "C" void onEndingSignal(int signal) {
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    // A full pipe already holds a signal to end on.
    [[maybe_unused]] const ssize_t wrote = ::write(pipeEnds[1], &number, 1);
    errno = saved;
}

extern "C" void onBrokenPipe(int) {}

void handle(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

}  // namespace

void EndingSignals::keepBrokenPipes() {
    // A handler rather than SIG_IGN: an ignored signal would stay ignored in the programs the
    // game starts, a handled one is back to its default there.
    handle(SIGPIPE, onBrokenPipe);
}

EndingSignals::EndingSignals(QObject* parent) : QObject(parent) {
    // Neither end may block: the handler would hang on a full pipe, and the loop in readSignal
    // would hang on an empty one.
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) {
        std::fprintf(stderr, "jox: cannot watch for signals: %s\n", std::strerror(errno));
        return;
    }
    notifier_ = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &EndingSignals::readSignal);
    for (const int signal : kEnding) {
        handle(signal, onEndingSignal);
    }
}

EndingSignals::~EndingSignals() {
    if (notifier_ == nullptr) {
        return;
    }
    // The handlers go before the pipe is closed, or a late signal would write to a descriptor that
    // is closed or already reused.
    for (const int signal : kEnding) {
        handle(signal, SIG_DFL);
    }
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

void EndingSignals::readSignal() {
    unsigned char number = 0;
    while (::read(pipeEnds[0], &number, 1) == 1) {
        // The first signal wins: SIGTERM followed by SIGINT keeps 15, and the loop exits with 143.
        if (caught_ == 0) {
            caught_ = number;
        }
    }
    if (caught_ != 0) {
        QCoreApplication::exit(128 + caught_);
    }
}

QByteArray EndingSignals::name(int signal) {
    const char* abbreviation = sigabbrev_np(signal);
    return abbreviation ? "SIG" + QByteArray(abbreviation) : QByteArray::number(signal);
}

void EndingSignals::endAsCaught() const {
    std::fprintf(stderr, "jox: ended by %s (%s)\n", name(caught_).constData(), strsignal(caught_));
    std::fflush(stderr);
    // All three steps are needed: with the handler still in place, raise would only write to the
    // pipe, and a blocked signal would stay pending.
    handle(caught_, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, caught_);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    std::raise(caught_);
    std::_Exit(128 + caught_);  // the default action ends the program before this
}
