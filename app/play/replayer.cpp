/*
 * Feeds a script to the target round by round. Flight ticks come in through round(), and the pace
 * timer supplies rounds while neither flight timer runs; both lead to playDue(), which plays what
 * is due and carries a long block over to later turns of the event loop. Nothing sets playing_
 * back to true, so one Replayer serves one replay.
 */
#include "app/play/replayer.h"

#include <QLoggingCategory>
#include <QTimer>

// Off unless asked for (QT_LOGGING_RULES="jox.replay.debug=true").
Q_LOGGING_CATEGORY(lcReplay, "jox.replay", QtWarningMsg)

namespace {

constexpr int kPaceMs = 1;  // served on the game timers' grid, like Timer1 and Timer4

}  // namespace

Replayer::Replayer(ReplayTarget& target, std::vector<replay::Command> script, QObject* parent)
    : QObject(parent),
      target_(target),
      cursor_(std::move(script)),
      pace_(QStringLiteral("ReplayPace"), kPaceMs, this) {
    connect(&pace_, &GameTimer::timeout, this, &Replayer::idleRound);
    nextSlice_.setSingleShot(true);
    nextSlice_.setInterval(0);
    connect(&nextSlice_, &QTimer::timeout, this, &Replayer::playDue);
}

void Replayer::begin() {
    playDue();
    // The opening actions may already have ended the replay, and the pace timer must not start
    // after that.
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
    const flight::Board& b = target_.flight().board();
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
    int played = 0;
    for (replay::Command action; playing_ && played < kSliceActions && cursor_.nextAction(action);
         ++played) {
        target_.replayed(action);
    }
    if (!playing_) {
        return;
    }
    // With 450 actions due on one round, the slices play 200, 200 and 50: the first two end here
    // with the clock held, the third goes on to the release.
    if (played == kSliceActions && !cursor_.waiting() && !cursor_.finished()) {
        // More may be due on this round: no tick comes before them.
        holdTheClock(true);
        nextSlice_.start();
        return;
    }
    holdTheClock(false);
    if (cursor_.finished()) {
        end("the script is over");
    }
}

void Replayer::holdTheClock(bool hold) {
    // Each further slice asks for the hold again; only a change passes, so the target gets hold()
    // and release() in turn.
    if (hold == holding_) {
        return;
    }
    holding_ = hold;
    if (hold) {
        target_.hold();
    } else {
        target_.release();
    }
}

void Replayer::stop() {
    playing_ = false;
    nextSlice_.stop();
    holdTheClock(false);
    pace_.stop();
}

void Replayer::end(const char* why) {
    playing_ = false;
    nextSlice_.stop();
    holdTheClock(false);
    pace_.stop();
    qCDebug(lcReplay, "replay ends: %s", why);
    // Emitted last, so that a slot finds playing() false and the clock released.
    emit ended();
}
