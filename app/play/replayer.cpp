#include "app/play/replayer.h"

#include <QLoggingCategory>

#include "app/play/driver.h"

// Off unless asked for (QT_LOGGING_RULES="jox.replay.debug=true").
Q_LOGGING_CATEGORY(lcReplay, "jox.replay", QtWarningMsg)

namespace {

constexpr int kPaceMs = 1;  // served on the game timers' grid, like Timer1 and Timer4

}  // namespace

Replayer::Replayer(Driver& driver, std::vector<replay::Command> script)
    : QObject(&driver),
      driver_(driver),
      cursor_(std::move(script)),
      pace_(QStringLiteral("ReplayPace"), kPaceMs, this) {
    connect(&pace_, &GameTimer::timeout, this, &Replayer::idleRound);
}

void Replayer::begin() {
    playDue();
    if (playing_) {
        pace_.start();
    }
}

void Replayer::round() {
    if (playing_) {
        cursor_.round();
        playDue();
    }
}

void Replayer::idleRound() {
    // A round in which a flight timer runs is counted by its tick.
    const flight::Board& b = driver_.flight().board();
    if (playing_ && !b.timer1 && !b.timer4) {
        round();
    }
}

void Replayer::input() {
    if (playing_) {
        end("the player takes over");
    }
}

void Replayer::playDue() {
    for (replay::Command action; playing_ && cursor_.nextAction(action);) {
        driver_.act(action, Hand::Replay);
    }
    if (playing_ && cursor_.finished()) {
        end("the script is over");
    }
}

void Replayer::end(const char* why) {
    playing_ = false;
    pace_.stop();
    qCDebug(lcReplay, "replay ends: %s", why);
    emit ended();
}
