#include "flight/flight.h"

#include <algorithm>

#include "flight/readout.h"

namespace flight {

namespace {

const Real kGravity = 5;
const Real kFuelFactor = 10;
constexpr int kFuelWarning = 200;
constexpr int kGroundLine = 400;
constexpr int kFallBackLine = 403;
const Real kFlameOffset = 30;
const Real kDotSize = 10;
const Real kDamageSpeed = 5;
const Real kCrashSpeed = 10;
const Real kLaunchSpeed = -20;
constexpr int kLaunchSlider = 8;

enum class Landing { Soft, Damaged, Crashed };

// The speed at the ground decides: exactly 10.0 is still only damage, exactly 5.0 a success.
Landing judge(float speed) {
    if (speed > kCrashSpeed) {
        return Landing::Crashed;
    }
    return speed > kDamageSpeed ? Landing::Damaged : Landing::Soft;
}

float thrustFor(int sliderPosition) {
    // The slider's top is full thrust: position 0 gives 1.0, position 10 nothing.
    return store(static_cast<Real>(10 - sliderPosition) / Real(10));
}

}  // namespace

Flight::Flight() = default;

Real Flight::rendezvousLine() {
    return static_cast<Real>(layout::kPicredHeight * 2) / Real(5) - Real(10);
}

void Flight::setFuel(Real amount) {
    // The gauge clamps every setting to its range.
    board_.fuel = std::clamp(roundHalfEven(amount), 0, layout::kFuelMax);
}

void Flight::setSlider(int position) {
    if (position != board_.slider) {
        board_.slider = position;
        onpowchange();
    }
}

void Flight::moveSlider(int position) {
    setSlider(std::clamp(position, layout::kSliderMin, layout::kSliderMax));
}

void Flight::onpowchange() {
    vars_.poussee = thrustFor(board_.slider);
}

void Flight::FormCreate() {
    board_.limiteHeight = roundHalfEven(static_cast<Real>(layout::kPicredHeight * 2) / Real(5));
    vars_.ypos = 0.0f;
    board_.flam1Visible = false;
    vars_.repere = 0.0f;
    vars_.vitesse = 5.0f;
    vars_.poussee = thrustFor(board_.slider);
    vars_.dt = 0.0f;
    board_.nuageVisible = false;
    board_.fuel = layout::kFuelMax;
    setSlider(layout::kSliderStart);
    board_.joxPicture = Picture::Jox;
}

void Flight::comnewClick() {
    // A new descent ends any climb still under way, and a craft in mid-air has nothing to
    // take off from: the take-off is only offered again by the next touchdown.
    board_.timer4 = false;
    board_.comdecollVisible = false;

    board_.dial = Dial::Yellow;
    board_.moduleVisible = false;
    board_.baseVisible = false;
    board_.joxVisible = true;
    board_.engine = false;
    FormCreate();
    board_.timer1 = true;
    board_.joxTop = roundHalfEven(vars_.ypos);
    board_.rapport.clear();
    // The dot drawn here goes with the trail: the column is repainted, which wipes both.
    drawDot();
    wipeColumn();
}

void Flight::burnFuel() {
    setFuel(static_cast<Real>(board_.fuel) - static_cast<Real>(vars_.poussee) * kFuelFactor);
}

// The start of every tick: the step factor grows, the engine burns while there is fuel, and
// the dial warns when the tank runs low.
void Flight::beginTick(bool engineOn) {
    vars_.dt = store(static_cast<Real>(vars_.dt) + kStepIncrement);
    if (engineOn && board_.fuel > 0) {
        burnFuel();
    }
    if (board_.fuel < kFuelWarning) {
        board_.dial = Dial::Red;
    }
}

void Flight::Timer1Timer() {
    beginTick(board_.engine);
    chute();
}

// The part of a step that the descent and the climb share: thrust, pull, position, the dot,
// the flame, the light and the read-out; craftTop is the control that flies.
void Flight::climbOrFall(bool engineOn, int& craftTop) {
    if (engineOn && board_.fuel > 0) {
        vars_.vitesse = store(static_cast<Real>(vars_.vitesse) - vars_.poussee);
        board_.flam1Visible = true;
    } else {
        board_.flam1Visible = false;
    }
    vars_.vitesse = store(kGravity * vars_.dt + vars_.vitesse);
    vars_.ypos = store(static_cast<Real>(vars_.vitesse) * vars_.dt + vars_.ypos);
    vars_.repere = store((layout::kPicHeight * 4 + static_cast<Real>(vars_.ypos)) / Real(5));
    craftTop = roundHalfEven(layout::kPicTop + static_cast<Real>(vars_.ypos));
    drawDot();
    board_.flam1Top = roundHalfEven(vars_.ypos + kFlameOffset + layout::kPicTop);
    board_.luxTop = roundHalfEven(layout::kPicTop + static_cast<Real>(vars_.ypos));
    board_.label1 = speedReadout(vars_.vitesse, separator_);
}

void Flight::chute() {
    // The touchdown is judged on the previous step's position: the step that carries the
    // craft to the ground still draws it there, and the report comes on the next tick.
    if (board_.joxTop >= kGroundLine) {
        touchdown();
        return;
    }
    climbOrFall(board_.engine, board_.joxTop);
}

void Flight::touchdown() {
    board_.timer1 = false;
    board_.nuageVisible = true;
    board_.timer3 = true;
    board_.flam1Visible = false;
    switch (judge(vars_.vitesse)) {
        case Landing::Crashed:
            board_.rapport = reports::kCrash;
            board_.joxPicture = Picture::Crash;
            board_.comdecollVisible = false;
            break;
        case Landing::Damaged:
            board_.rapport = reports::kHeavyDamage;
            board_.comdecollVisible = true;
            break;
        case Landing::Soft:
            board_.rapport = reports::kSuccess;
            board_.comdecollVisible = true;
            break;
    }
}

void Flight::comdecollClick() {
    decollinit();
}

void Flight::decollinit() {
    if (board_.fuel == 0) {
        return;
    }
    vars_.vitesse = store(kLaunchSpeed);
    vars_.dt = 0.0f;
    board_.moduleDrawn = true;
    board_.baseDrawn = true;
    board_.joxVisible = false;
    board_.moduleVisible = true;
    board_.baseVisible = true;
    board_.nuageVisible = true;
    board_.engine = true;
    setSlider(kLaunchSlider);
    onpowchange();
    board_.timer3 = true;
    board_.timer4 = true;
}

void Flight::Timer4Timer() {
    // During a take-off the engine burns as long as there is fuel, whatever the button says.
    beginTick(true);
    decollprog();
}

void Flight::decollprog() {
    const Real rendezvous = rendezvousLine();
    if (!(board_.moduleTop < kFallBackLine && rendezvous < vars_.repere)) {
        endTakeoff(rendezvous);
        return;
    }
    climbOrFall(true, board_.moduleTop);
}

void Flight::endTakeoff(Real rendezvous) {
    board_.timer4 = false;
    if (rendezvous > vars_.repere) {
        board_.rapport = reports::kRescue;
        return;
    }
    switch (judge(vars_.vitesse)) {
        case Landing::Crashed:
            board_.rapport = reports::kTakeoffCrash;
            board_.joxPicture = Picture::Crash;
            board_.joxVisible = true;
            board_.moduleVisible = false;
            // A wrecked craft cannot take off again.
            board_.comdecollVisible = false;
            break;
        case Landing::Damaged:
            board_.rapport = reports::kTakeoffDamage;
            board_.comdecollVisible = true;
            break;
        case Landing::Soft:
            board_.rapport = reports::kBackAlready;
            board_.comdecollVisible = true;
            break;
    }
}

void Flight::drawDot() {
    const Real top = vars_.repere;
    board_.lastDot = Dot{roundHalfEven(top), roundHalfEven(top + kDotSize)};
    ++board_.dotsSinceWipe;
    ++board_.dotsDrawn;
}

void Flight::wipeColumn() {
    board_.dotsSinceWipe = 0;
    ++board_.wipes;
}

void Flight::Timer2Timer() {
    board_.luxVisible = !board_.luxVisible;
}

void Flight::Timer3Timer() {
    board_.nuageVisible = false;
}

}  // namespace flight
