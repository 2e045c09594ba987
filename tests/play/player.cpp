#include "tests/play/player.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <algorithm>

#include "app/clock/gametimer.h"
#include "app/window/form1.h"
#include "app/window/pause.h"
#include "flight/layout.h"
#include "scene/needlegauge.h"
#include "tests/flight/pilot.h"
#include "tests/support/controls.h"

namespace play {

namespace {

using jox_test::ui;

constexpr int kTouchdownsPerWindow = 3;
constexpr int kMostTouchdownsPerWindow = 10;
constexpr int kTop = flight::layout::kSliderMin;  // full thrust
constexpr int kBottom = flight::layout::kSliderMax;

}  // namespace

const char* climbName(Climb climb) {
    switch (climb) {
        case Climb::Rescue:
            return "climb to the rendezvous";
        case Climb::Coast:
            return "coast and fall back";
        case Climb::Rough:
            return "fall back braked roughly";
        case Climb::Gentle:
            return "fall back braked gently";
    }
    return "";
}

Player::Player(TForm1& form, Dice& dice, Hands& hands, const Checker& checker, Journal& journal,
               Climb climb)
    : form_(form), dice_(dice), hands_(hands), checker_(checker), journal_(journal), climb_(climb) {
    planDescent();
}

void Player::play() {
    for (int iterations = 0; !journal_.failed() && !done_; ++iterations) {
        if (iterations > 60000) {
            journal_.fail("the game in this window never came to an end");
            return;
        }
        if (hands_.news() != newsPlanned_) {
            newsPlanned_ = hands_.news();
            planDescent();
        }
        if (hands_.takeoffs() != takeoffsSeen_) {
            takeoffsSeen_ = hands_.takeoffs();
            climbedSinceTouchdown_ = true;
            planClimb();
        }
        if (checker_.touchdowns() != touchdownsSeen_) {
            touchdownsSeen_ = checker_.touchdowns();
            climbedSinceTouchdown_ = false;
        }
        if (form_.pause().isOn()) {
            whilePaused();
        } else if (ui(form_).Timer4->isActive()) {
            climb();
        } else if (ui(form_).Timer1->isActive()) {
            descend();
        } else {
            onTheGround();
        }
        if (iterations % 32 == 0) {
            QCoreApplication::processEvents();  // let the window paint what moved
        }
    }
}

void Player::planDescent() {
    // A player who means to climb to the command module saves fuel on the way down.
    const int kind = dice_.below(20);
    const int crash = climb_ == Climb::Rescue ? 3 : 6;
    const int rough = climb_ == Climb::Rescue ? 13 : 12;
    landing_ = kind < crash ? Landing::Crash : kind < rough ? Landing::Rough : Landing::Gentle;
    braking_ = false;
    switch (landing_) {
        case Landing::Crash:  // no brake at all, or one applied far too late
            aim_ = dice_.chance(0.5) ? 1e9 : dice_.real(420.0, 480.0);
            target_ = 2.5;
            break;
        case Landing::Rough:
            aim_ = dice_.real(372.0, 388.0);
            target_ = dice_.real(6.0, 12.5);  // now and then a little too fast
            break;
        case Landing::Gentle:
            aim_ = dice_.real(372.0, 388.0);
            target_ = dice_.real(1.5, 5.5);
            break;
    }
}

void Player::planClimb() {
    braking_ = false;
    aim_ = dice_.real(384.0, 394.0);
    target_ = climb_ == Climb::Rough ? dice_.real(6.5, 9.5) : dice_.real(1.5, 4.5);
}

// Whether to brake now, and otherwise how many ticks may pass before looking again.
bool Player::approach(int& burst) {
    const flight::Vars& v = form_.flight().vars();
    const double reach = v.ypos + jox_test::stoppingDistance(v, target_);
    if (braking_ || reach > aim_) {
        braking_ = true;
        burst = 1;
        return true;
    }
    const double perTick = static_cast<double>(v.vitesse) * v.dt;
    if (perTick > 0.0) {
        const double room = (aim_ - 10.0 - reach) / perTick;
        burst = dice_.between(1, static_cast<int>(std::clamp(room, 1.0, 40.0)));
    }
    return false;
}

// Random gestures in proportion to the time about to pass: harmless ones about every 40
// ticks, the ones that upset a flight (New, Enter, Décollage again) far more rarely.
void Player::disturb(int ticks) {
    if (dice_.chance(ticks / 40.0)) {
        fidget();
    }
    if (form_.pause().isOn()) {
        return;  // the player's next turns are the pause's
    }
    if (dice_.chance(ticks / 6000.0)) {
        hands_.enter(dice_.chance(0.5));
    }
    if (dice_.chance(ticks / 20000.0)) {
        pressNew(dice_.chance(0.3));
    }
    if (!ui(form_).comdecoll->isHidden() && dice_.chance(ticks / 15000.0)) {
        pressTakeoff(dice_.chance(0.3));
    }
}

void Player::fidget() {
    static constexpr Qt::Key kKeys[] = {Qt::Key_Up,       Qt::Key_Down, Qt::Key_PageUp,
                                        Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
    const int pick = dice_.below(100);
    if (pick < 2) {
        hands_.pauseKey(dice_.chance(0.3));
    } else if (pick < 3) {
        hands_.help(dice_.below(5));
    } else if (pick < 5) {
        hands_.takeoffKey();  // mostly while nothing is offered, so nothing happens
    } else if (pick < 25) {
        steerEngine(!ui(form_).mot->isChecked());
    } else if (pick < 40) {
        hands_.wheel(dice_.chance(0.5));
    } else if (pick < 52) {
        hands_.drag(dice_.between(-40, ui(form_).power->height() + 40), dice_.between(1, 4));
    } else if (pick < 70) {
        hands_.key(kKeys[dice_.below(6)]);
    } else if (pick < 90) {
        hands_.tab();
    } else {
        hands_.clickLogo();
    }
}

void Player::steerEngine(bool on) {
    if (ui(form_).mot->isChecked() == on) {
        return;
    }
    if (dice_.chance(0.3)) {
        hands_.space();
    } else {
        hands_.clickEngine();
    }
}

// The game stands still: the player tries a flight control now and then, which must do
// nothing, and soon resumes, or starts anew.
void Player::whilePaused() {
    const int pick = dice_.below(40);
    if (pick < 20) {
        hands_.tryWhilePaused(dice_.below(8));
    } else if (pick < 37) {
        hands_.pauseKey(dice_.chance(0.3));
    } else if (pick < 39) {
        hands_.help(dice_.below(5));
    } else {
        pressNew(dice_.chance(0.5));
    }
}

// Moves the slider into lo..hi by whatever means come to hand.
void Player::steerSlider(int lo, int hi) {
    for (int tries = 0;
         !journal_.failed() && (ui(form_).power->value() < lo || ui(form_).power->value() > hi);
         ++tries) {
        if (tries == 12) {
            journal_.fail("the slider never got where the player wanted it");
            return;
        }
        const int now = ui(form_).power->value();
        const bool up = now > hi;  // towards the top
        const bool toTheEnd = up ? lo == kTop : hi == kBottom;
        const int gap = up ? now - hi : lo - now;
        switch (dice_.below(3)) {
            case 0:
                if (toTheEnd && dice_.chance(0.5)) {
                    hands_.key(up ? Qt::Key_Home : Qt::Key_End);
                } else if (gap >= 2) {
                    hands_.key(up ? Qt::Key_PageUp : Qt::Key_PageDown);
                } else {
                    hands_.key(up ? Qt::Key_Up : Qt::Key_Down);
                }
                break;
            case 1:
                hands_.wheel(up);
                break;
            default:
                if (toTheEnd) {
                    // Well past the end: a handle's height and more.
                    const int beyond = 60 + dice_.between(0, 40);
                    hands_.drag(up ? -beyond : ui(form_).power->height() + beyond,
                                dice_.between(1, 4));
                } else {
                    hands_.key(up ? Qt::Key_Up : Qt::Key_Down);
                }
                break;
        }
    }
}

// By keyboard, half the time the game's key and half the time Tab and Enter (which cannot
// reach a button greyed by the pause, nor leave the greyed slider it starts from).
void Player::pressNew(bool byKeyboard) {
    if (!byKeyboard) {
        hands_.clickNew();
    } else if (form_.pause().isOn() || dice_.chance(0.5)) {
        hands_.newKey(dice_.chance(0.3));
    } else if (hands_.tabTo(ui(form_).comnew)) {
        hands_.enter(dice_.chance(0.5));
    }
}

void Player::pressTakeoff(bool byKeyboard) {
    if (!byKeyboard) {
        hands_.clickTakeoff();
    } else if (dice_.chance(0.5)) {
        hands_.takeoffKey();
    } else if (hands_.tabTo(ui(form_).comdecoll)) {
        hands_.enter(dice_.chance(0.5));
    }
}

// Lets up to `ticks` ticks of a flight timer pass; the slow timers go on meanwhile, about
// as often as at the real pace.
void Player::pass(GameTimer* timer, int ticks) {
    int passed = 0;
    while (passed < ticks && !journal_.failed() && hands_.tick(timer)) {
        ++passed;
    }
    if (dice_.chance(passed / 64.0)) {
        blink();
    }
    if (dice_.chance(passed / 192.0)) {
        settleDust();
    }
}

void Player::blink() {
    hands_.tick(ui(form_).Timer2);
}

void Player::settleDust() {
    hands_.tick(ui(form_).Timer3);
}

void Player::descend() {
    int burst = dice_.between(1, 40);
    disturb(burst);
    if (journal_.failed() || form_.pause().isOn() || !ui(form_).Timer1->isActive()) {
        return;
    }
    if (approach(burst)) {
        // Full thrust, on whenever faster than the speed aimed at.
        steerSlider(kTop, kTop);
        steerEngine(form_.flight().vars().vitesse > target_);
    } else if (ui(form_).mot->isChecked() && dice_.chance(0.8)) {
        hands_.clickEngine();  // the player notices the engine left running
    }
    pass(ui(form_).Timer1, burst);
}

void Player::climb() {
    int burst = dice_.between(1, 40);
    disturb(burst);
    if (journal_.failed() || form_.pause().isOn() || !ui(form_).Timer4->isActive()) {
        return;
    }
    const float speed = form_.flight().vars().vitesse;
    switch (climb_) {
        case Climb::Rescue:
            steerSlider(kTop, 8);
            break;
        case Climb::Coast:
            steerSlider(kBottom, kBottom);
            break;
        case Climb::Rough:
        case Climb::Gentle:
            // Coast up and back; the engine burns whenever the slider gives thrust.
            if (speed > 0.0f && approach(burst) && speed > target_) {
                steerSlider(kTop, kTop);
            } else {
                steerSlider(kBottom, kBottom);
            }
            break;
    }
    pass(ui(form_).Timer4, burst);
}

void Player::onTheGround() {
    for (int i = 0, n = dice_.between(0, 3); i < n && !journal_.failed(); ++i) {
        fidget();
        if (form_.pause().isOn()) {
            return;  // the next turns are the pause's
        }
    }
    for (int i = 0, n = dice_.between(0, 2); i < n && !journal_.failed(); ++i) {
        blink();
    }
    if (dice_.chance(0.5)) {
        settleDust();
    }
    if (journal_.failed() || form_.pause().isOn() || ui(form_).Timer1->isActive() ||
        ui(form_).Timer4->isActive()) {
        return;
    }
    const bool offered = !ui(form_).comdecoll->isHidden();
    // A window is done with a few landings and at least one climb flown to its end.
    const int touchdowns = checker_.touchdowns();
    const bool enough = touchdowns >= kTouchdownsPerWindow && checker_.climbsEnded() > 0;
    if ((enough || touchdowns >= kMostTouchdownsPerWindow) &&
        (!offered || climbedSinceTouchdown_)) {
        done_ = true;
        return;
    }
    // After a landing the player takes off, unless the tank is too low for the climb meant;
    // after a climb has ended, the player mostly starts anew.
    const int needed = climb_ == Climb::Rescue   ? 1050
                       : climb_ == Climb::Gentle ? 750
                       : climb_ == Climb::Rough  ? 500
                                                 : 0;
    const bool shortOfFuel = ui(form_).gauge->value() < needed;
    const double takeoff = climbedSinceTouchdown_ ? 0.25 : shortOfFuel ? 0.15 : 0.95;
    if (offered && dice_.chance(takeoff)) {
        pressTakeoff(dice_.chance(0.3));
    } else {
        pressNew(dice_.chance(0.3));
    }
}

}  // namespace play
