#include "app/replayer.h"

#include <QLoggingCategory>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

#include "app/form1.h"
#include "app/pause.h"

// Off unless asked for (QT_LOGGING_RULES="jox.replay.debug=true").
Q_LOGGING_CATEGORY(lcReplay, "jox.replay", QtWarningMsg)

namespace {

constexpr int kPaceMs = 1;  // served on the game timers' grid, like Timer1 and Timer4

}  // namespace

Replayer::Replayer(TForm1& form, std::vector<replay::Command> script)
    : QObject(&form),
      form_(form),
      cursor_(std::move(script)),
      pace_(QStringLiteral("ReplayPace"), kPaceMs, this) {
    connect(&pace_, &GameTimer::timeout, this, &Replayer::idleRound);
    // The pause holds the replay's clock with the game's: a paused replay loses no round.
    connect(&form.pause(), &GamePause::changed, this, [this](bool on) {
        if (on) {
            pace_.hold();
        } else {
            pace_.release();
        }
    });
    if (form.pause().isOn()) {
        pace_.hold();
    }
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
    if (playing_ && !form_.Timer1->isActive() && !form_.Timer4->isActive()) {
        round();
    }
}

void Replayer::input() {
    if (playing_ && !acting_) {
        end("the player takes over");
    }
}

void Replayer::playDue() {
    for (replay::Command action; playing_ && cursor_.nextAction(action);) {
        perform(action);
    }
    if (playing_ && cursor_.finished()) {
        end("the script is over");
    }
}

void Replayer::perform(const replay::Command& action) {
    acting_ = true;
    switch (action.verb) {
        case replay::Verb::EngineOn:
        case replay::Verb::EngineOff:
            if (form_.mot->isChecked() != (action.verb == replay::Verb::EngineOn)) {
                form_.mot->click();
            }
            break;
        case replay::Verb::Slider:
            form_.power->setValue(static_cast<int>(action.argument));
            break;
        case replay::Verb::New:
            form_.comnew->click();
            break;
        case replay::Verb::Takeoff:
            // A hidden button cannot be clicked.
            if (!form_.comdecoll->isHidden()) {
                form_.comdecoll->click();
            }
            break;
        case replay::Verb::Run:
        case replay::Verb::Print:
            break;  // the cursor keeps these to itself
    }
    acting_ = false;
}

void Replayer::end(const char* why) {
    playing_ = false;
    pace_.stop();
    qCDebug(lcReplay, "replay ends: %s", why);
}
