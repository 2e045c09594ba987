#pragma once

#include <QObject>

class QSocketNotifier;

// The signals that ask the game to end (SIGHUP, SIGINT, SIGTERM) end its event loop instead
// of the program, so that the recording is finished first; the program then ends as the
// signal would have ended it. The handler only writes the signal's number to a pipe, which
// the event loop reads. A broken pipe is never a signal that ends the game: a write to a
// pipe nobody reads fails with EPIPE, like any other write error.
class EndingSignals : public QObject {
    Q_OBJECT
public:
    // Made once the application object is.
    explicit EndingSignals(QObject* parent = nullptr);
    ~EndingSignals() override;
    EndingSignals(const EndingSignals&) = delete;
    EndingSignals& operator=(const EndingSignals&) = delete;

    // From the very start, before anything is written anywhere. Programs the game starts get
    // the default back, as for any handled signal.
    static void keepBrokenPipes();

    // The signal that ended the event loop, or 0.
    int caught() const { return caught_; }
    // "SIGTERM".
    static QByteArray name(int signal);

    // Says in one line which signal ended the game, and ends it so: by that signal, with its
    // default action, as a shell sees it (status 128 + the signal's number).
    [[noreturn]] void endAsCaught() const;

private:
    void readSignal();

    QSocketNotifier* notifier_ = nullptr;
    int caught_ = 0;
};
