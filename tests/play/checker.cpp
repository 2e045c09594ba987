/*
 * Feeds a second flight the same commands and ticks as the window's and looks for any difference
 * between the two, then between the window's flight and its widgets. The constructor's connections
 * are the pushing half: they drive the twin and note endings, speeds, the newest dot and a wiped
 * column. verify() is the pulling half: it compares those notes, the twin and the window, and
 * reports to the journal. It has to be called when both flights have handled an event, since
 * between the two the boards rightly differ.
 */
#include "tests/play/checker.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <cmath>
#include <sstream>

#include "app/clock/gametimer.h"
#include "app/play/driver.h"
#include "app/play/handlerguard.h"
#include "app/window/form1.h"
#include "app/window/gamehelp.h"
#include "app/window/gamekeys.h"
#include "app/window/pause.h"
#include "app/window/regional.h"
#include "scene/imagecontrol.h"
#include "scene/needlegauge.h"
#include "scene/paintbox.h"
#include "scene/readoutlabel.h"
#include "scene/scenesign.h"
#include "scene/shapecontrol.h"
#include "tests/support/controls.h"
#include "tests/support/reports.h"
#include "tests/support/trail.h"

namespace play {

namespace {

using jox_test::ui;

// Indexed by Ending: endingOf hands back a position in this table as the enum's value, so a report
// moved here without moving its enumerator would be tallied under another ending.
const char* const kReports[kEndings] = {
    jox_test::kCrash,        jox_test::kHeavyDamage,   jox_test::kSuccess,    jox_test::kRescue,
    jox_test::kTakeoffCrash, jox_test::kTakeoffDamage, jox_test::kBackAlready};

// Matches the whole text exactly. An empty or unknown report gives -1, which callers must rule out
// before using the result as an index.
int endingOf(const std::string& report) {
    for (int e = 0; e < kEndings; ++e) {
        if (report == kReports[e]) {
            return e;
        }
    }
    return -1;
}

// The sign an error puts over the scene, or nothing.
QString errorSignText(const QWidget& form) {
    // isVisible() is also false while the window itself is not on screen, so an error counts only
    // on a shown form.
    const auto* sign = form.findChild<SceneSign*>(QLatin1String(kErrorSignName));
    if (sign == nullptr || !sign->isVisible()) {
        return QString();
    }
    return sign->lines().join(QLatin1Char(' '));
}

}  // namespace

// Takes 0 to kEndings - 1 without checking, so endingOf's -1 must not reach it.
const char* endingName(int ending) {
    const char* const names[kEndings] = {
        "touchdown: crash", "touchdown: heavy damage", "touchdown: success",    "take-off: rescue",
        "take-off: crash",  "take-off: heavy damage",  "take-off: back already"};
    return names[ending];
}

// The picture in jox is copied here, so the checker must be built before a crash replaces it. The
// form and the journal are held by reference and must outlive the checker.
Checker::Checker(TForm1& form, Journal& journal)
    : form_(form), journal_(journal), intact_(ui(form).jox->surface()) {
    // The board carries the readout as text, so both flights must write decimals with the same
    // separator, or "1,5" and "1.5" would pass for a difference in the flight.
    twin_.game.setDecimalSeparator(decimalSeparatorOf(form_.locale()));
    // Names the flight inside twin_, so the lambdas may go on using it after the constructor
    // returns.
    flight::Flight& twin = twin_.game;
    // Every flight command, from a control, a key or a replay, comes through the driver; the
    // twin makes each one as soon as the window has.
    QObject::connect(&form_.driver(), &Driver::acted, &context_,
                     [this, &twin](const replay::Command& action) {
                         switch (action.verb) {
                             case replay::Verb::EngineOn:
                             case replay::Verb::EngineOff:
                                 twin.setEngine(action.verb == replay::Verb::EngineOn);
                                 break;
                             case replay::Verb::Slider:
                                 twin.moveSlider(static_cast<int>(action.argument));
                                 break;
                             case replay::Verb::New:
                                 twin.comnewClick();
                                 // New clears the column, whatever the flight says of it.
                                 newestDot_.reset();
                                 wiped_ = true;
                                 break;
                             case replay::Verb::Takeoff:
                                 twin.comdecollClick();
                                 break;
                             // Neither verb calls a handler of the twin; its time passes through
                             // the timer connections below.
                             case replay::Verb::Run:
                             case replay::Verb::Print:
                                 break;
                         }
                     });
    QObject::connect(ui(form_).Timer1, &GameTimer::timeout, &context_, [this, &twin] {
        // Read before the tick, because the handler itself clears timer1 at touchdown and onTick
        // knows an ending by that change. It is a statement of its own since the order in which a
        // call's arguments are evaluated is not fixed.
        const bool running = twin.board().timer1;
        onTick(twin.Timer1Timer(), true, running);
    });
    QObject::connect(ui(form_).Timer4, &GameTimer::timeout, &context_, [this, &twin] {
        const bool running = twin.board().timer4;
        onTick(twin.Timer4Timer(), false, running);
    });
    // Timer2 and Timer3 count as ticks seen but bypass onTick, so they are not looked at for a dot
    // or an ending.
    QObject::connect(ui(form_).Timer2, &GameTimer::timeout, &context_, [this, &twin] {
        ++ticksSeen_;
        twin.Timer2Timer();
    });
    QObject::connect(ui(form_).Timer3, &GameTimer::timeout, &context_, [this, &twin] {
        ++ticksSeen_;
        twin.Timer3Timer();
    });
    journal_.note("the window opens");
    // A first look before any event, so a window that opens in another state than the twin is not
    // blamed on the first gesture.
    verify();
}

int Checker::climbsEnded() const {
    return endings_[kRescue] + endings_[kTakeoffCrash] + endings_[kTakeoffDamage] +
           endings_[kBackAlready];
}

// Only the tick that turns the flight's timer from on to off counts as an ending. A report that
// stays on the board afterwards is therefore tallied once, not again on each tick.
void Checker::onTick(const flight::Events& step, bool descent, bool wasRunning) {
    ++ticksSeen_;
    if (step.dot) {
        newestDot_ = step.dot;
        // Once a dot is drawn after New the column is rightly no longer empty, so the pending look
        // for emptiness is dropped.
        wiped_ = false;
    }
    const flight::Board& b = twin_.board();
    const bool stopped = wasRunning && !(descent ? b.timer1 : b.timer4);
    if (stopped) {
        const int ending = endingOf(b.rapport);
        journal_.expect(ending >= 0, "the flight ended without one of the seven reports");
        if (ending >= 0) {
            judged(ending, twin_.vars().vitesse);
        }
    }
}

// The reports of one kind of landing go from soft to hard with the speed, whatever the
// thresholds: a faster landing is never judged softer than a slower one.
void Checker::judged(int ending, float speed) {
    ++endings_[ending];
    // Holds the slowest speed first and the fastest second. Comparing these extremes covers all
    // earlier landings: with successes at 3 and 4.5, a heavy damage at 5 passes as 4.5 < 5, but
    // one at 4 fails. Equal speeds fail too.
    auto& range = speeds_[ending];
    range = range ? std::make_pair(std::min(range->first, speed), std::max(range->second, speed))
                  : std::make_pair(speed, speed);
    // Within each kind the enum runs from hard to soft, which the loops rely on. A rescue takes
    // the take-off branch but lies before kTakeoffCrash, so its speed is kept and not compared
    // with any other.
    const int first = ending <= kSuccess ? kCrash : kTakeoffCrash;  // the hardest of its kind
    const int last = ending <= kSuccess ? kSuccess : kBackAlready;
    for (int harder = first; harder < last; ++harder) {
        for (int softer = harder + 1; softer <= last; ++softer) {
            if (speeds_[harder] && speeds_[softer]) {
                journal_.expect(speeds_[softer]->second < speeds_[harder]->first,
                                std::string("\"") + endingName(softer) + "\" was given at " +
                                    std::to_string(speeds_[softer]->second) + " m/s, \"" +
                                    endingName(harder) + "\" at " +
                                    std::to_string(speeds_[harder]->first));
            }
        }
    }
}

// The journal is asked once, on entry: after an earlier failure nothing more is checked, while a
// failure in verifyTwin still lets the other three run.
void Checker::verify() {
    if (journal_.failed()) {
        return;
    }
    verifyTwin();
    verifyWidgets();
    verifyTrail();
    verifyInvariants();
}

// A selection for reading, not the whole comparison: the stream rounds floats to six digits and
// some board fields are left out, so two unequal flights can print alike.
std::string Checker::state(const flight::Flight& f) const {
    const flight::Board& b = f.board();
    const flight::Vars& v = f.vars();
    std::ostringstream out;
    out << "fuel " << b.fuel << ", slider " << b.slider << ", engine " << b.engine << ", Timer1 "
        << b.timer1 << ", Timer4 " << b.timer4 << ", dt " << v.dt << ", vitesse " << v.vitesse
        << ", ypos " << v.ypos << ", repere " << v.repere << ", poussee " << v.poussee
        << ", jox top " << b.joxTop << ", module top " << b.moduleTop << ", report \"" << b.rapport
        << "\"";
    return out.str();
}

void Checker::verifyTwin() {
    const flight::Flight& window = form_.flight();
    // No tolerance is given: the same code run over the same events must give the same values.
    if (window.board() != twin_.board() || window.vars() != twin_.vars()) {
        journal_.fail(
            "the window's flight went another way than the events it was given:\n  "
            "window: " +
            state(window) + "\n  twin:   " + state(twin_.game));
    }
}

// The widgets show exactly what the flight says.
void Checker::verifyWidgets() {
    namespace layout = flight::layout;
    // What is expected comes from the window's own flight, not from the twin, so a fault in the
    // display is told apart from one in the flight.
    const flight::Board& b = form_.flight().board();
    std::string why;
    // Gathers every mismatch, so one failure names all the wrong widgets.
    auto check = [&why](bool ok, const char* what) {
        if (!ok) {
            why += what;
            why += "; ";
        }
    };
    auto at = [](const QWidget* w, int top, bool visible) {
        // isHidden() rather than isVisible(), since a child of a window that is not on screen is
        // not visible without having been hidden.
        return w->y() == top && w->isHidden() == !visible;
    };
    check(at(ui(form_).jox, b.joxTop, b.joxVisible), "jox");
    // Holds both ways: a wreck shown too early fails, and so does an intact craft left after a
    // crash.
    check((ui(form_).jox->surface() == intact_) == (b.joxPicture == flight::Picture::Jox),
          "the picture in jox");
    check(at(ui(form_).module, b.moduleTop, b.moduleVisible), "module");
    check(ui(form_).module->surface().isNull() != b.moduleDrawn, "the picture in module");
    check(at(ui(form_).base, layout::base.top, b.baseVisible), "base");
    check(ui(form_).base->surface().isNull() != b.baseDrawn, "the picture in base");
    check(at(ui(form_).flam1, b.flam1Top, b.flam1Visible), "flam1");
    // The widget lux has to stay shown; what comes and goes is the figure in it, hence the fixed
    // true.
    check(at(ui(form_).lux, b.luxTop, true) && ui(form_).lux->figureVisible() == b.luxVisible,
          "lux");
    check(at(ui(form_).nuagepic, layout::nuagepic.top, b.nuageVisible), "nuagepic");
    check(ui(form_).limite->height() == b.limiteHeight, "limite");
    check(ui(form_).gauge->value() == b.fuel, "the gauge's value");
    check(
        ui(form_).gauge->dialColor() == QColor(b.dial == flight::Dial::Red ? Qt::red : Qt::yellow),
        "the gauge's dial");
    check(ui(form_).power->value() == b.slider, "the slider");
    check(ui(form_).mot->isChecked() == b.engine, "Motor");
    check(ui(form_).Label1->text() == QString::fromStdString(b.label1) &&
              ui(form_).Label1->x() == layout::Label1.left,
          "Label1");
    check(ui(form_).rapport->text() == QString::fromStdString(b.rapport), "rapport");
    check(ui(form_).comdecoll->isHidden() == !b.comdecollVisible, "comdecoll");
    // Timer2 has no flag to follow and must be active at every look. A pause shows in isHeld(),
    // which verifyPause checks, so isActive() must match the flight even then.
    check(ui(form_).Timer1->isActive() == b.timer1 && ui(form_).Timer3->isActive() == b.timer3 &&
              ui(form_).Timer4->isActive() == b.timer4 && ui(form_).Timer2->isActive(),
          "a timer");
    journal_.expect(why.empty(), "the widgets show something else than the flight says: " + why);
}

void Checker::verifyTrail() {
    if (wiped_) {
        journal_.expect(jox_test::trailIsEmpty(ui(form_).picred), "New left dots in the column");
        wiped_ = false;  // the column is looked over once; the next dot starts a new trail
    }
    // The dot is kept after it is found, so later calls look for it again until a newer one
    // replaces it or New resets it.
    if (newestDot_) {
        journal_.expect(
            jox_test::showsDotAt(ui(form_).picred, newestDot_->top),
            "the newest dot is not on the column at " + std::to_string(newestDot_->top));
    }
}

// These rules do not lean on the twin: a fault in the flight's own code would lead both flights
// astray alike and leave them equal.
void Checker::verifyInvariants() {
    const flight::Board& b = form_.flight().board();
    const flight::Vars& v = form_.flight().vars();
    const QString error = errorSignText(form_);
    journal_.expect(error.isEmpty(), "an error was shown: " + error.toStdString());
    // Two flights that both overflow to infinity compare equal, so the twin would not show it.
    journal_.expect(std::isfinite(v.dt) && std::isfinite(v.vitesse) && std::isfinite(v.ypos) &&
                        std::isfinite(v.repere) && std::isfinite(v.poussee),
                    "a flight variable is not finite");
    journal_.expect(!(ui(form_).Timer1->isActive() && ui(form_).Timer4->isActive()),
                    "the descent and the climb run together");
    verifyPause();
    journal_.expect(!(b.timer1 && b.comdecollVisible), "Décollage is offered during a descent");
    const int ending = endingOf(b.rapport);
    // An empty report is allowed, as no ending has been given yet.
    journal_.expect(b.rapport.empty() || ending >= 0, "the report is none of the seven");
    if (ending == kCrash || ending == kTakeoffCrash) {
        journal_.expect(!b.comdecollVisible, "a wrecked craft is offered a take-off");
        journal_.expect(b.joxVisible && b.joxPicture == flight::Picture::Crash,
                        "the crash does not show the wreck");
    }
}

// The pause holds all four timers and greys the flight controls, and only the pause does;
// its sign shows exactly while it lasts, and the help only over a paused game.
void Checker::verifyPause() {
    const bool paused = form_.pause().isOn();
    std::string why;
    for (GameTimer* timer :
         {ui(form_).Timer1, ui(form_).Timer2, ui(form_).Timer3, ui(form_).Timer4}) {
        // Fails both ways, for a timer running on in a pause and for one still held after it.
        if (timer->isHeld() != paused) {
            why += timer->objectName().toStdString() + " held " + (timer->isHeld() ? "yes" : "no") +
                   "; ";
        }
    }
    // The casts give the braced list one element type, without which the loop would not compile.
    for (QWidget* control :
         {static_cast<QWidget*>(ui(form_).mot), static_cast<QWidget*>(ui(form_).power),
          static_cast<QWidget*>(ui(form_).comdecoll)}) {
        if (control->isEnabled() == paused) {
            why += control->objectName().toStdString() + " enabled " +
                   (control->isEnabled() ? "yes" : "no") + "; ";
        }
    }
    // New is the exception and must stay enabled, paused or not.
    if (!ui(form_).comnew->isEnabled()) {
        why += "New greyed; ";
    }
    if (form_.pause().sign().isHidden() == paused) {
        why += "the pause sign; ";
    }
    // The sign must agree with isShown(), and a shown help needs a pause; a pause without the help
    // is fine.
    if (form_.help().sign().isHidden() == form_.help().isShown() ||
        (form_.help().isShown() && !paused)) {
        why += "the help; ";
    }
    journal_.expect(why.empty(), std::string(paused ? "paused" : "not paused") + ", but: " + why);
}

}  // namespace play
