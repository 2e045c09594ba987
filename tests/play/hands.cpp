/*
 * Plays the game's window through synthetic mouse, wheel and key events sent to the real widgets,
 * and lets flight time pass by delivering timer ticks by hand. A gesture reads the state before,
 * sends its event, leaves a note in the journal, compares the state after, and ends in done(),
 * which keeps the tally and runs the `after` callback. Notes come before the checks because a
 * failure is reported as following the latest note. The counts of New and Décollage presses tie
 * the gestures together: button clicks raise them through signals, the N and T keys by hand, and
 * Player watches them to plan its next descent or climb.
 */
#include "tests/play/hands.h"

#include <QApplication>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <QWheelEvent>
#include <algorithm>
#include <string>

#include "ambient/weblink.h"
#include "app/clock/gametimer.h"
#include "app/window/form1.h"
#include "app/window/gamehelp.h"
#include "app/window/pause.h"
#include "browser.h"
#include "flight/layout.h"
#include "scene/imagecontrol.h"
#include "tests/support/controls.h"

namespace play {

namespace {

using jox_test::ui;

// Thrust grows as the slider's value falls, so kTop is the smaller number and moving up means
// subtracting. The direction checks in wheel() and drag() rest on this.
constexpr int kTop = flight::layout::kSliderMin;  // full thrust
constexpr int kBottom = flight::layout::kSliderMax;

// Where the slider's handle is, worked out as QSlider itself does for a vertical slider.
QRect handleRect(const QSlider* slider) {
    // QSlider::initStyleOption() is protected, so the option is filled here from the public
    // getters. The style works out the handle's place from these fields; one that differs from the
    // slider's own would put the grab point off the handle.
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.singleStep = slider->singleStep();
    option.pageStep = slider->pageStep();
    option.tickPosition = slider->tickPosition();
    option.tickInterval = slider->tickInterval();
    // For a vertical slider the style's upsideDown means that the minimum is at the bottom, which
    // is Qt's default; inverted appearance turns it round. With the wrong sign the handle would be
    // looked for at the mirrored height.
    option.upsideDown = !slider->invertedAppearance();
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    // The rectangle is in the slider's own coordinates, the ones QTest's mouse calls take.
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle,
                                           slider);
}

// Where a key puts the slider: the top is position 0; a step is one notch, a page two, Home
// and End go to the ends.
int keyTarget(Qt::Key key, int from) {
    // Steps are clamped at the ends: PageUp from 1 gives max(-1, 0) = 0, and Up from 0 stays at 0.
    switch (key) {
        case Qt::Key_Up:
            return std::max(from - 1, kTop);
        case Qt::Key_Down:
            return std::min(from + 1, kBottom);
        case Qt::Key_PageUp:
            return std::max(from - 2, kTop);
        case Qt::Key_PageDown:
            return std::min(from + 2, kBottom);
        case Qt::Key_Home:
            return kTop;
        case Qt::Key_End:
            return kBottom;
        default:
            // A key not listed here is expected to leave the slider where it is.
            return from;
    }
}

std::string keyName(Qt::Key key) {
    switch (key) {
        case Qt::Key_Up:
            return "Up";
        case Qt::Key_Down:
            return "Down";
        case Qt::Key_PageUp:
            return "PageUp";
        case Qt::Key_PageDown:
            return "PageDown";
        case Qt::Key_Home:
            return "Home";
        case Qt::Key_End:
            return "End";
        default:
            return std::to_string(key);
    }
}

// Qt reports no focus as a null widget, so the notes need a word for it.
std::string nameOf(const QWidget* widget) {
    return widget ? widget->objectName().toStdString() : std::string("nothing");
}

}  // namespace

const char* gestureName(int gesture) {
    // The order must follow the Gesture enum, since the index is the enum's value. kGestures sizes
    // the array but is not itself a valid index.
    const char* const names[kGestures] = {"Motor clicks",
                                          "wheel notches",
                                          "drags",
                                          "slider keys",
                                          "New",
                                          "Décollage",
                                          "logo clicks",
                                          "Tab",
                                          "Enter",
                                          "Space",
                                          "N",
                                          "T",
                                          "pause keys",
                                          "help",
                                          "tries while paused"};
    return names[gesture];
}

Hands::Hands(TForm1& form, Journal& journal, StandInBrowser& browser)
    : form_(form), journal_(journal), browser_(browser) {
    // Counting on clicked catches a press however it is made, so enter() and space() can tell
    // whether a key pressed a button. The connections are direct, so the count is already up when
    // the QTest call returns.
    QObject::connect(ui(form_).comnew, &QPushButton::clicked, &context_, [this] { ++news_; });
    QObject::connect(ui(form_).comdecoll, &QPushButton::clicked, &context_,
                     [this] { ++takeoffs_; });
}

void Hands::done(Gesture gesture, bool tookEffect) {
    ++made_[gesture];
    effective_[gesture] += tookEffect ? 1 : 0;
    // The callback comes last, so that it sees the finished gesture with the tallies already
    // raised. An empty one is skipped.
    if (after) {
        after();
    }
}

void Hands::clickEngine() {
    const bool before = ui(form_).mot->isChecked();
    QTest::mouseClick(ui(form_).mot, Qt::LeftButton);
    // The note gives the position before the click, and it must precede the check, or a failure
    // would be blamed on the step before this one.
    journal_.note(std::string("click Motor ") + (before ? "up" : "down"));
    const bool flipped = ui(form_).mot->isChecked() != before;
    journal_.expect(flipped, "a click on Motor did not flip it");
    done(kEngine, flipped);
}

void Hands::key(Qt::Key key) {
    // A failed tabTo() has already left a failure in the journal, so the key is neither sent nor
    // counted.
    if (!tabTo(ui(form_).power)) {
        return;
    }
    const int before = ui(form_).power->value();
    QTest::keyClick(ui(form_).power, key);
    journal_.note("key " + keyName(key) + " on the slider at " + std::to_string(before));
    // This local hides the callback of the same name, which still runs from done().
    const int after = ui(form_).power->value();
    journal_.expect(after == keyTarget(key, before), "the key put the slider at " +
                                                         std::to_string(after) + ", not " +
                                                         std::to_string(keyTarget(key, before)));
    // A key at the end it points to passes the check but counts as made without effect, for
    // example Up at the top.
    done(kKey, after != before);
}

void Hands::wheel(bool up) {
    const int before = ui(form_).power->value();
    const QPoint at = ui(form_).power->rect().center();
    // One notch is 120 in the angle delta, in eighths of a degree, positive for up. sendEvent()
    // delivers it at once, so the value can be read straight afterwards.
    QWheelEvent wheel(at, ui(form_).power->mapToGlobal(at), QPoint(), QPoint(0, up ? 120 : -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(ui(form_).power, &wheel);
    journal_.note(std::string("wheel ") + (up ? "up" : "down") + " over the slider at " +
                  std::to_string(before));
    const int after = ui(form_).power->value();
    // The thumb follows the wheel: up towards the top.
    journal_.expect(up ? after <= before : after >= before, "the thumb moved against the wheel");
    // Standing still is accepted only at the end the wheel points to: up at kTop or down at
    // kBottom. How far a notch moves the thumb is left open.
    journal_.expect(after != before || before == (up ? kTop : kBottom),
                    "a wheel notch did not move the thumb");
    done(kWheel, after != before);
}

void Hands::drag(int y, int moves) {
    const int before = ui(form_).power->value();
    const QRect handle = handleRect(ui(form_).power);
    const QPoint grab = handle.center();
    QTest::mousePress(ui(form_).power, Qt::LeftButton, Qt::NoModifier, grab);
    journal_.note("press on the slider's handle at " + std::to_string(before));
    journal_.expect(ui(form_).power->isSliderDown(), "the press missed the slider's handle");
    // The callback also runs with the handle held and after each move, so the game is checked in
    // the middle of a drag. The drag still counts once, in done().
    if (after) {
        after();
    }
    for (int i = 1; i <= moves && !journal_.failed(); ++i) {
        // Multiplying before dividing makes the last step land exactly on y. From 50 to -30 in 4
        // moves the pointer goes to 30, 10, -10 and -30.
        QTest::mouseMove(ui(form_).power, QPoint(grab.x(), grab.y() + (y - grab.y()) * i / moves));
        journal_.note("drag the handle");
        if (after) {
            after();
        }
    }
    // The button is released even when a failure cut the moves short, so that no press is left
    // hanging.
    QTest::mouseRelease(ui(form_).power, Qt::LeftButton, Qt::NoModifier, QPoint(grab.x(), y));
    journal_.note("release the handle " + std::to_string(y - grab.y()) + " px away");
    // Declared only here because it hides the callback, which the steps above still call.
    const int after = ui(form_).power->value();
    journal_.expect(!ui(form_).power->isSliderDown(), "the handle stuck to the mouse");
    // Pixels and slider values both grow downwards, so the two can be compared by sign. Equality
    // is allowed, as a short drag may not reach the next position.
    journal_.expect(y >= grab.y() || after <= before, "dragged up, the thumb went down");
    journal_.expect(y <= grab.y() || after >= before, "dragged down, the thumb went up");
    // Only a drag at least a whole handle's height beyond an end must reach that end. With a
    // handle of 20 px and a slider of 200, that is y at -20 or less, or at 220 or more.
    if (y <= -handle.height()) {
        journal_.expect(after == kTop, "dragged past the top, the slider is not at the top");
    }
    if (y >= ui(form_).power->height() + handle.height()) {
        journal_.expect(after == kBottom, "dragged past the bottom, the slider is not there");
    }
    done(kDrag, after != before);
}

void Hands::clickLogo() {
    const int before = browser_.opened.size();
    QTest::mouseClick(ui(form_).Image1, Qt::LeftButton);
    journal_.note("click the logo");
    // Exactly one new page must have been opened. The size test comes first, so last() is not
    // asked of an empty list.
    const bool opened = browser_.opened.size() == before + 1 &&
                        browser_.opened.last() == QUrl(QStringLiteral("http://") +
                                                       QString::fromLatin1(ambient::kMakerAddress));
    journal_.expect(opened, "the logo did not open the maker's page");
    done(kLogo, opened);
}

void Hands::tab() {
    QWidget* before = QApplication::focusWidget();
    // Without a focused widget the key goes to the window itself.
    QTest::keyClick(before ? before : &form_, Qt::Key_Tab);
    QWidget* after = QApplication::focusWidget();
    journal_.note("Tab to " + nameOf(after));
    // Tab goes round the slider, New and, while it is shown, Décollage.
    const bool allowed = after == ui(form_).power || after == ui(form_).comnew ||
                         (after == ui(form_).comdecoll && !ui(form_).comdecoll->isHidden());
    journal_.expect(allowed, "Tab put the focus outside the slider and the shown buttons");
    journal_.expect(after != before, "Tab did not move the focus");
    done(kTab, allowed && after != before);
}

bool Hands::tabTo(QWidget* target) {
    for (int tabs = 0; QApplication::focusWidget() != target; ++tabs) {
        // Three tabs are enough: from outside the ring the first lands on one of its stops, and
        // two more reach either of the others. Each is a full gesture, with its own tally and
        // callback.
        if (tabs == 3 || journal_.failed()) {
            // Records a failure only when there is none yet, so a false return means that the
            // journal has failed.
            journal_.expect(journal_.failed(), "Tab never reached " + nameOf(target));
            return false;
        }
        tab();
    }
    return true;
}

void Hands::enter(bool keypad) {
    QWidget* focused = QApplication::focusWidget();
    const int presses = news_ + takeoffs_;
    // Qt tells the keypad's Enter from the main Return key, and both are tried.
    QTest::keyClick(focused ? focused : &form_, keypad ? Qt::Key_Enter : Qt::Key_Return);
    journal_.note("Enter on " + nameOf(focused));
    const bool aButton = focused == ui(form_).comnew || focused == ui(form_).comdecoll;
    // Both counts are summed, so a press of either button shows. On a button Enter must press
    // once, and on the slider not at all.
    const bool pressed = news_ + takeoffs_ == presses + 1;
    journal_.expect(pressed == aButton, aButton ? "Enter did not press the focused button"
                                                : "Enter pressed a button without the focus");
    done(kEnter, pressed);
}

void Hands::clickNew() {
    const int news = news_;
    QTest::mouseClick(ui(form_).comnew, Qt::LeftButton);
    journal_.note("click New");
    journal_.expect(news_ == news + 1, "a click on New did not press it");
    done(kNew, news_ == news + 1);
}

void Hands::clickTakeoff() {
    const int takeoffs = takeoffs_;
    QTest::mouseClick(ui(form_).comdecoll, Qt::LeftButton);
    journal_.note("click Décollage");
    journal_.expect(takeoffs_ == takeoffs + 1, "a click on Décollage did not press it");
    done(kTakeoff, takeoffs_ == takeoffs + 1);
}

bool Hands::tick(GameTimer* timer) {
    // The false return lets Player::pass() end its burst as soon as the timer stops or the pause
    // holds it. Such a call leaves no note and no count.
    if (!timer->isActive() || timer->isHeld()) {
        return false;
    }
    ++ticks_;
    // Noted before delivery, so that a failure found by the callback names this tick. The number
    // runs on across all the timers.
    journal_.note(timer->objectName().toStdString() + " tick " + std::to_string(ticks_));
    timer->deliverTick();
    if (after) {
        after();
    }
    return true;
}

QWidget* Hands::focused() const {
    QWidget* widget = QApplication::focusWidget();
    return widget ? widget : &form_;
}

void Hands::press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(focused(), key, modifiers);
}

namespace {

// What a key may not change: the whole flight.
bool same(const flight::Flight& a, const flight::Board& board, const flight::Vars& vars) {
    // Callers must copy the board and the vars before the key, since `a` is read as it stands now.
    return a.board() == board && a.vars() == vars;
}

}  // namespace

void Hands::space() {
    const bool before = ui(form_).mot->isChecked();
    const bool paused = form_.pause().isOn();
    const int presses = news_ + takeoffs_;
    // Noted before the key is sent, while the focus is still the one the key will meet.
    journal_.note("Space on " + nameOf(focused()) + (paused ? ", paused" : ""));
    press(Qt::Key_Space);
    const bool flipped = ui(form_).mot->isChecked() != before;
    // One comparison covers both cases: the engine must flip while the game runs and must not
    // while it is paused.
    journal_.expect(flipped != paused, paused ? "Space switched the engine during the pause"
                                              : "Space did not switch the engine");
    journal_.expect(form_.flight().board().engine == ui(form_).mot->isChecked(),
                    "Space switched Motor but not the engine");
    // Qt lets Space press the focused button, so this checks that the game's use of the key wins
    // even with the focus on New or Décollage.
    journal_.expect(news_ + takeoffs_ == presses, "Space pressed a button");
    done(kSpace, flipped);
}

void Hands::newKey(bool withControl) {
    journal_.note(std::string(withControl ? "Ctrl+N" : "N") + " on " + nameOf(focused()));
    press(Qt::Key_N, withControl ? Qt::ControlModifier : Qt::NoModifier);
    const flight::Vars& v = form_.flight().vars();
    // This is a descent before its first tick: timer running, no time step, height variable at
    // zero and a full tank. The pause must be off too, as N also starts anew from a paused game.
    const bool began = ui(form_).Timer1->isActive() && !form_.pause().isOn() && v.dt == 0.0f &&
                       v.ypos == 0.0f && form_.flight().board().fuel == flight::layout::kFuelMax;
    journal_.expect(began, "N did not start a new descent");
    // Raised by hand because the signal connection counts only clicks of the button. Player
    // compares this count with its own to plan the new descent.
    news_ += began ? 1 : 0;
    done(kNewKey, began);
}

void Hands::takeoffKey() {
    const bool offered = ui(form_).comdecoll->isVisible() && !form_.pause().isOn();
    // Copies, to be compared with the flight after the key.
    const flight::Board board = form_.flight().board();
    const flight::Vars vars = form_.flight().vars();
    journal_.note(std::string("T on ") + nameOf(focused()) + (offered ? "" : ", not offered"));
    press(Qt::Key_T);
    // Offered, T is the take-off's handler, as a click on Décollage is; with an empty tank
    // that handler does nothing.
    takeoffs_ += offered ? 1 : 0;
    const flight::Vars& v = form_.flight().vars();
    // Upward speed is negative, so -20 with no time step yet is a take-off that has not ticked.
    const bool began = ui(form_).Timer4->isActive() && v.dt == 0.0f && v.vitesse == -20.0f;
    // Unoffered, or with an empty tank, T must leave the whole flight as it was.
    if (offered && board.fuel > 0) {
        journal_.expect(began, "T did not start the take-off");
    } else {
        journal_.expect(same(form_.flight(), board, vars), "T changed the flight unoffered");
    }
    // `began` alone could still describe an earlier take-off that has not ticked yet, so the offer
    // is required as well.
    done(kTakeoffKey, offered && began);
}

void Hands::pauseKey(bool pauseKey) {
    const bool before = form_.pause().isOn();
    journal_.note(std::string(pauseKey ? "Pause" : "P") + " on " + nameOf(focused()));
    press(pauseKey ? Qt::Key_Pause : Qt::Key_P);
    const bool toggled = form_.pause().isOn() != before;
    journal_.expect(toggled, "the key did not toggle the pause");
    done(kPause, toggled);
}

void Hands::help(int dismissal) {
    const bool paused = form_.pause().isOn();
    const flight::Board board = form_.flight().board();
    const flight::Vars vars = form_.flight().vars();
    journal_.note("F1 on " + nameOf(focused()));
    press(Qt::Key_F1);
    // The help must also hold the game still, whether or not it was paused before.
    const bool shown = form_.help().isShown() && form_.pause().isOn();
    journal_.expect(shown, "F1 did not bring up the help over a still game");
    // Lets the checker look at the game while the help is open; done() runs it again once it has
    // closed.
    if (after) {
        after();
    }
    // Space and N have meanings of their own in the game, so they show whether the closing key is
    // used up by the help. An index from 0 to 3 picks a key, and 4 or more clicks Motor.
    static constexpr Qt::Key kClosers[] = {Qt::Key_Space, Qt::Key_N, Qt::Key_Escape, Qt::Key_F1};
    if (dismissal < 4) {
        journal_.note(std::string("a key to close the help: ") + std::to_string(dismissal));
        press(kClosers[dismissal]);
    } else {
        journal_.note("a click on Motor to close the help");
        QTest::mouseClick(ui(form_).mot, Qt::LeftButton);
    }
    // A game paused before F1 must stay paused, and a running one must run again.
    const bool closed = !form_.help().isShown() && form_.pause().isOn() == paused;
    journal_.expect(closed, "the help did not go, or left the pause otherwise than it found it");
    journal_.expect(same(form_.flight(), board, vars), "closing the help did more than close it");
    done(kHelp, shown && closed);
}

void Hands::tryWhilePaused(int which) {
    const flight::Board board = form_.flight().board();
    const flight::Vars vars = form_.flight().vars();
    // N and the pause keys are left out because they rightly act during a pause. Values 0 to 5
    // pick a key, 6 clicks Motor and anything above turns the wheel up.
    static constexpr Qt::Key kKeys[] = {Qt::Key_Space, Qt::Key_Up,  Qt::Key_PageDown,
                                        Qt::Key_Home,  Qt::Key_End, Qt::Key_T};
    if (which < 6) {
        journal_.note("key " + std::to_string(kKeys[which]) + " while paused");
        press(kKeys[which]);
    } else if (which == 6) {
        journal_.note("click Motor while paused");
        QTest::mouseClick(ui(form_).mot, Qt::LeftButton);
    } else {
        journal_.note("wheel over the slider while paused");
        const QPoint at = ui(form_).power->rect().center();
        QWheelEvent wheel(at, ui(form_).power->mapToGlobal(at), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(ui(form_).power, &wheel);
    }
    // The pause itself must have lasted as well, or a control that resumed the game without yet
    // changing the flight would pass.
    const bool held = form_.pause().isOn() && same(form_.flight(), board, vars);
    journal_.expect(held, "a flight control did something during the pause");
    done(kPausedTries, held);
}

}  // namespace play
