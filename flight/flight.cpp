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

// The speed at the ground decides: exactly 10.0 is still only damage, exactly 5.0 a success.
int landingOf(float speed) {
    if (speed > kCrashSpeed) {
        return 0;
    }
    return speed > kDamageSpeed ? 1 : 2;
}

float thrustFor(int sliderPosition) {
    // The slider's top is full thrust: position 0 gives 1.0, position 10 nothing.
    return store(static_cast<Real>(10 - sliderPosition) / Real(10));
}

}  // namespace

// The reports of a landing, from the hardest to the softest; a wreck offers no take-off.
struct Flight::Verdict {
    const char* report;
    Ending ending;
    bool wrecked;
};

Flight::Flight() = default;

const Events& Flight::begin() {
    events_ = Events{};
    return events_;
}

Real Flight::rendezvousLine() {
    return layout::picred.height * 2 / Real(5) - Real(10);
}

void Flight::setFuel(Real amount) {
    // The gauge clamps every setting to its range.
    board_.fuel = std::clamp(roundHalfEven(amount), 0, layout::kFuelMax);
    write(kGauge);
}

void Flight::setSlider(int position) {
    if (position != board_.slider) {
        board_.slider = position;
        write(kPower);
        applyThrust();
    }
}

void Flight::showPicture(Picture picture) {
    board_.joxPicture = picture;
    events_.joxDrawn = picture;
}

const Events& Flight::setEngine(bool down) {
    begin();
    board_.engine = down;
    write(kMot);
    return events_;
}

const Events& Flight::moveSlider(int position) {
    begin();
    setSlider(std::clamp(position, layout::kSliderMin, layout::kSliderMax));
    return events_;
}

const Events& Flight::onpowchange() {
    begin();
    applyThrust();
    return events_;
}

void Flight::applyThrust() {
    vars_.poussee = thrustFor(board_.slider);
}

const Events& Flight::FormCreate() {
    begin();
    reset();
    return events_;
}

void Flight::reset() {
    board_.limiteHeight = roundHalfEven(layout::picred.height * 2 / Real(5));
    vars_.ypos = 0.0f;
    board_.flam1Visible = false;
    vars_.repere = 0.0f;
    vars_.vitesse = 5.0f;
    vars_.poussee = thrustFor(board_.slider);
    vars_.dt = 0.0f;
    board_.nuageVisible = false;
    write(kLimite | kFlam1 | kNuage);
    setFuel(layout::kFuelMax);
    setSlider(layout::kSliderStart);
    showPicture(Picture::Jox);
}

const Events& Flight::comnewClick() {
    begin();
    // A new descent ends any climb still under way, and a craft in mid-air has nothing to
    // take off from: the take-off is only offered again by the next touchdown.
    board_.timer4 = false;
    board_.comdecollVisible = false;

    board_.dial = Dial::Yellow;
    board_.moduleVisible = false;
    board_.baseVisible = false;
    board_.joxVisible = true;
    board_.engine = false;
    write(kTimers | kComdecoll | kGauge | kModule | kBase | kJox | kMot);
    reset();
    board_.timer1 = true;
    board_.joxTop = roundHalfEven(vars_.ypos);
    board_.rapport.clear();
    board_.ending = Ending::None;
    write(kRapport);
    // The dot drawn here goes with the trail: the column is repainted, which wipes both.
    drawDot();
    events_.columnWiped = true;
    return events_;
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
    if (board_.fuel < kFuelWarning && board_.dial != Dial::Red) {
        board_.dial = Dial::Red;
        write(kGauge);
    }
}

const Events& Flight::Timer1Timer() {
    begin();
    beginTick(board_.engine);
    chute();
    return events_;
}

// The part of a step that the descent and the climb share: thrust, pull, position, the dot,
// the flame, the light and the read-out; craftTop is the control that flies.
void Flight::climbOrFall(bool engineOn, int& craftTop, Control craft) {
    if (engineOn && board_.fuel > 0) {
        vars_.vitesse = store(static_cast<Real>(vars_.vitesse) - vars_.poussee);
        board_.flam1Visible = true;
    } else {
        board_.flam1Visible = false;
    }
    vars_.vitesse = store(kGravity * vars_.dt + vars_.vitesse);
    vars_.ypos = store(static_cast<Real>(vars_.vitesse) * vars_.dt + vars_.ypos);
    vars_.repere = store((layout::pic.height * 4 + static_cast<Real>(vars_.ypos)) / Real(5));
    craftTop = roundHalfEven(layout::pic.top + static_cast<Real>(vars_.ypos));
    drawDot();
    board_.flam1Top = roundHalfEven(vars_.ypos + kFlameOffset + layout::pic.top);
    board_.luxTop = roundHalfEven(layout::pic.top + static_cast<Real>(vars_.ypos));
    board_.label1 = speedReadout(vars_.vitesse, separator_);
    write(craft | kFlam1 | kLux | kLabel1);
}

void Flight::chute() {
    // The touchdown is judged on the previous step's position: the step that carries the
    // craft to the ground still draws it there, and the report comes on the next tick.
    if (board_.joxTop >= kGroundLine) {
        touchdown();
        return;
    }
    climbOrFall(board_.engine, board_.joxTop, kJox);
}

// Writes the report the speed earns from `verdicts` and offers the take-off unless the craft
// is a wreck, which then shows; true for a wreck.
bool Flight::judge(const Verdict (&verdicts)[3]) {
    const Verdict& verdict = verdicts[landingOf(vars_.vitesse)];
    board_.rapport = verdict.report;
    board_.ending = verdict.ending;
    board_.comdecollVisible = !verdict.wrecked;
    write(kRapport | kComdecoll);
    if (verdict.wrecked) {
        showPicture(Picture::Crash);
    }
    return verdict.wrecked;
}

void Flight::touchdown() {
    static const Verdict kTouchdown[] = {{reports::kCrash, Ending::Crash, true},
                                         {reports::kHeavyDamage, Ending::HeavyDamage, false},
                                         {reports::kSuccess, Ending::Success, false}};
    board_.timer1 = false;
    board_.nuageVisible = true;
    board_.timer3 = true;
    board_.flam1Visible = false;
    write(kTimers | kNuage | kFlam1);
    judge(kTouchdown);
}

const Events& Flight::comdecollClick() {
    begin();
    decollinit();
    return events_;
}

void Flight::decollinit() {
    if (board_.fuel == 0) {
        return;
    }
    vars_.vitesse = store(kLaunchSpeed);
    vars_.dt = 0.0f;
    board_.moduleDrawn = true;
    board_.baseDrawn = true;
    events_.stagesDrawn = true;
    board_.joxVisible = false;
    board_.moduleVisible = true;
    board_.baseVisible = true;
    board_.nuageVisible = true;
    board_.engine = true;
    write(kJox | kModule | kBase | kNuage | kMot);
    setSlider(kLaunchSlider);
    applyThrust();
    board_.timer3 = true;
    board_.timer4 = true;
    write(kTimers);
}

const Events& Flight::Timer4Timer() {
    begin();
    // During a take-off the engine burns as long as there is fuel, whatever the button says.
    beginTick(true);
    decollprog();
    return events_;
}

void Flight::decollprog() {
    const Real rendezvous = rendezvousLine();
    if (!(board_.moduleTop < kFallBackLine && rendezvous < vars_.repere)) {
        endTakeoff(rendezvous);
        return;
    }
    climbOrFall(true, board_.moduleTop, kModule);
}

void Flight::endTakeoff(Real rendezvous) {
    static const Verdict kFallBack[] = {{reports::kTakeoffCrash, Ending::TakeoffCrash, true},
                                        {reports::kTakeoffDamage, Ending::TakeoffDamage, false},
                                        {reports::kBackAlready, Ending::BackAlready, false}};
    board_.timer4 = false;
    write(kTimers);
    if (rendezvous > vars_.repere) {
        board_.rapport = reports::kRescue;
        board_.ending = Ending::Rescue;
        write(kRapport);
        return;
    }
    if (judge(kFallBack)) {
        // The wreck is the whole craft again: the ascent stage is no more.
        board_.joxVisible = true;
        board_.moduleVisible = false;
        write(kJox | kModule);
    }
}

void Flight::drawDot() {
    const Real top = vars_.repere;
    events_.dot = Dot{roundHalfEven(top), roundHalfEven(top + kDotSize)};
}

const Events& Flight::Timer2Timer() {
    begin();
    board_.luxVisible = !board_.luxVisible;
    write(kLux);
    return events_;
}

const Events& Flight::Timer3Timer() {
    begin();
    board_.nuageVisible = false;
    write(kNuage);
    return events_;
}

}  // namespace flight
