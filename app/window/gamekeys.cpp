#include "app/window/gamekeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPushButton>
#include <QWheelEvent>
#include <algorithm>

#include "app/clock/monotonic.h"
#include "app/play/driver.h"
#include "app/window/gamehelp.h"
#include "app/window/ghostflight.h"
#include "app/window/logbookview.h"
#include "app/window/pause.h"
#include "flight/layout.h"
#include "scene/scenesign.h"

// Off unless asked for (QT_LOGGING_RULES="jox.keys.debug=true"): one line a game key, in
// order with the tick lines, so that a player driving the game from outside can follow it.
Q_LOGGING_CATEGORY(lcKeys, "jox.keys", QtWarningMsg)

KeyAction keyAction(int key, Qt::KeyboardModifiers modifiers) {
    // The keypad's arrows and page keys count as the others; Shift as nothing, so that caps
    // lock or a held Shift does not lose a key.
    const Qt::KeyboardModifiers held = modifiers & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    // Space is the engine with any modifier: a focused button would take Ctrl+Space as a
    // click otherwise.
    if (key == Qt::Key_Space) {
        return KeyAction::Engine;
    }
    if (held == Qt::ControlModifier) {
        switch (key) {
            case Qt::Key_N:
                return KeyAction::New;
            case Qt::Key_Q:
            case Qt::Key_W:
                return KeyAction::Quit;
            default:
                return KeyAction::None;
        }
    }
    if (held != Qt::NoModifier) {
        return KeyAction::None;
    }
    switch (key) {
        case Qt::Key_Space:
            return KeyAction::Engine;
        case Qt::Key_Up:
            return KeyAction::ThrustUp;
        case Qt::Key_Down:
            return KeyAction::ThrustDown;
        case Qt::Key_PageUp:
            return KeyAction::ThrustUpTwo;
        case Qt::Key_PageDown:
            return KeyAction::ThrustDownTwo;
        case Qt::Key_Home:
            return KeyAction::ThrustFull;
        case Qt::Key_End:
            return KeyAction::ThrustNone;
        case Qt::Key_N:
            return KeyAction::New;
        case Qt::Key_T:
            return KeyAction::Takeoff;
        case Qt::Key_P:
        case Qt::Key_Pause:
            return KeyAction::Pause;
        case Qt::Key_F1:
            return KeyAction::Help;
        case Qt::Key_M:
            return KeyAction::Mute;
        case Qt::Key_L:
            return KeyAction::Logbook;
        case Qt::Key_G:
            return KeyAction::Ghost;
        case Qt::Key_F11:
            return KeyAction::FullScreen;
        case Qt::Key_Escape:
            return KeyAction::Windowed;
        default:
            return KeyAction::None;
    }
}

namespace {

bool isThrust(KeyAction action) {
    switch (action) {
        case KeyAction::ThrustUp:
        case KeyAction::ThrustDown:
        case KeyAction::ThrustUpTwo:
        case KeyAction::ThrustDownTwo:
        case KeyAction::ThrustFull:
        case KeyAction::ThrustNone:
            return true;
        default:
            return false;
    }
}

bool isModifierOnly(int key) {
    switch (key) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
            return true;
        default:
            return false;
    }
}

// S, the help's "Show me"; Shift as nothing, as for the game's keys.
bool isShowMe(const QKeyEvent& key) {
    const Qt::KeyboardModifiers held = key.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    return key.key() == Qt::Key_S && held == Qt::NoModifier && !key.isAutoRepeat();
}

// A, the help's "About".
bool isAbout(const QKeyEvent& key) {
    const Qt::KeyboardModifiers held = key.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    return key.key() == Qt::Key_A && held == Qt::NoModifier;
}

}  // namespace

GameKeys::GameKeys(QWidget& window, Driver& driver, GamePause& pause, GameHelp& help,
                   LogbookView& logbook, GhostFlight& ghost, const QWidget& slider)
    : QObject(&window),
      window_(window),
      slider_(slider),
      driver_(driver),
      pause_(pause),
      help_(help),
      logbook_(logbook),
      ghost_(ghost) {
    qApp->installEventFilter(this);
}

bool GameKeys::inWindow(QObject* watched) const {
    const auto* widget = qobject_cast<const QWidget*>(watched);
    return widget && widget->window() == &window_;
}

bool GameKeys::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease &&
        type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
        type != QEvent::Wheel) {
        return false;
    }
    if (!inWindow(watched)) {
        return false;
    }
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
        return mouse(watched, *static_cast<QMouseEvent*>(event));
    }
    if (type == QEvent::Wheel) {
        return watched == &slider_ && wheel(*static_cast<QWheelEvent*>(event));
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const KeyAction action = keyAction(key->key(), key->modifiers());
    // F11 is the screen's: the help or the logbook stays as it is, on the screen it goes to.
    if (action == KeyAction::FullScreen) {
        if (type == QEvent::KeyPress && !key->isAutoRepeat()) {
            perform(action);
        }
        return true;
    }
    if (logbook_.isShown()) {
        if (type == QEvent::KeyPress) {
            logbookKey(*key);
        }
        return true;  // the logbook's, or it only takes the logbook away
    }
    if (help_.isShown() && type == QEvent::KeyPress && key->isAutoRepeat()) {
        return true;  // a held key, F1 among them, neither closes the help nor acts
    }
    if (help_.isShown() && type == QEvent::KeyPress && !isModifierOnly(key->key())) {
        if (isShowMe(*key) && !help_.aboutShown()) {
            help_.askShowMe();
        } else if (isAbout(*key) && !help_.aboutShown()) {
            help_.showAbout();
        } else {
            help_.hide();  // the key only takes the help away
        }
        return true;
    }
    // Out of full screen, Escape is the focused control's, as any key that is not the game's.
    if (action == KeyAction::None || (action == KeyAction::Windowed && !fullScreen_)) {
        return false;
    }
    // A held thrust key moves one notch a repeat; the switches act once a press.
    if (type == QEvent::KeyPress && (!key->isAutoRepeat() || isThrust(action))) {
        perform(action);
    }
    // The release is the game's too: a focused button clicks on the release of Space.
    return true;
}

// While the logbook is shown, its keys choose and watch a flight; Escape and L take it away,
// and so does any other key, as from the help, doing nothing else. A held key repeats only
// the choice.
void GameKeys::logbookKey(const QKeyEvent& key) {
    if (isModifierOnly(key.key())) {
        return;
    }
    const Qt::KeyboardModifiers held = key.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    const int rows = held != Qt::NoModifier          ? 0
                     : key.key() == Qt::Key_Up       ? -1
                     : key.key() == Qt::Key_Down     ? 1
                     : key.key() == Qt::Key_PageUp   ? -LogbookView::kPage
                     : key.key() == Qt::Key_PageDown ? LogbookView::kPage
                     : key.key() == Qt::Key_Home     ? -static_cast<int>(logbook_.flights().size())
                     : key.key() == Qt::Key_End      ? static_cast<int>(logbook_.flights().size())
                                                     : 0;
    if (rows != 0) {
        logbook_.moveChoice(rows);
    } else if (key.isAutoRepeat()) {
        return;
    } else if (held == Qt::NoModifier &&
               (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)) {
        logbook_.watchChosen();
    } else {
        logbook_.hide();
    }
}

// A click while the logbook is shown is its own: a line chooses a flight, a double click
// watches it. A click while the help is shown only takes it away, but for the help's own button; a
// click on the scene while the game is paused sets it going again.
bool GameKeys::mouse(QObject* watched, const QMouseEvent& event) {
    if (logbook_.isShown()) {
        return false;
    }
    if (help_.isShown()) {
        if (help_.ownsButton(watched)) {
            return false;  // the help's own buttons take their clicks
        }
        help_.hide();
        return true;
    }
    const QPoint at = window_.mapFromGlobal(event.globalPosition().toPoint());
    if (pause_.isOn() && pause_.sign().geometry().contains(at)) {
        pause_.end();
        return true;
    }
    return false;
}

// One step of the wheel is one notch, the way the wheel turns: away from the player is more
// thrust. A finer wheel adds its steps up to whole notches.
bool GameKeys::wheel(const QWheelEvent& event) {
    wheelTurned_ += event.angleDelta().y();
    const int notches = wheelTurned_ / QWheelEvent::DefaultDeltasPerStep;
    wheelTurned_ %= QWheelEvent::DefaultDeltasPerStep;
    if (notches != 0) {
        driver_.upToDate();
        stepThrust(notches);
    }
    return true;
}

static const char* actionName(KeyAction action) {
    static const char* const names[] = {"none",        "engine",        "thrust-up",
                                        "thrust-down", "thrust-up-two", "thrust-down-two",
                                        "thrust-full", "thrust-none",   "new",
                                        "takeoff",     "pause",         "help",
                                        "mute",        "logbook",       "ghost",
                                        "quit",        "full-screen",   "windowed"};
    return names[static_cast<int>(action)];
}

void GameKeys::perform(KeyAction action) {
    driver_.upToDate();  // the key comes after every tick that was due before it
    qCDebug(lcKeys, "key %s %lld", actionName(action), static_cast<long long>(monotonicNowNs()));
    const flight::Board& b = driver_.flight().board();
    // While paused the flight controls are greyed out, and so are their keys.
    const bool flying = !pause_.isOn();
    switch (action) {
        case KeyAction::None:
            break;
        case KeyAction::Engine:
            if (flying) {
                driver_.act({b.engine ? replay::Verb::EngineOff : replay::Verb::EngineOn});
            }
            break;
        case KeyAction::ThrustUp:
            stepThrust(1);
            break;
        case KeyAction::ThrustDown:
            stepThrust(-1);
            break;
        case KeyAction::ThrustUpTwo:
            stepThrust(2);
            break;
        case KeyAction::ThrustDownTwo:
            stepThrust(-2);
            break;
        case KeyAction::ThrustFull:
            stepThrust(flight::layout::kSliderMax - flight::layout::kSliderMin);
            break;
        case KeyAction::ThrustNone:
            stepThrust(flight::layout::kSliderMin - flight::layout::kSliderMax);
            break;
        case KeyAction::New:
            driver_.act({replay::Verb::New});
            break;
        case KeyAction::Takeoff:
            if (flying) {
                driver_.act({replay::Verb::Takeoff});  // only while the button is shown
            }
            break;
        case KeyAction::Pause:
            pause_.toggle();
            break;
        case KeyAction::Help:
            help_.show();
            break;
        case KeyAction::Mute:
            emit muteAsked();
            break;
        case KeyAction::Logbook:
            logbook_.show();
            break;
        case KeyAction::Ghost:
            ghost_.toggle();
            break;
        case KeyAction::FullScreen:
            emit fullScreenAsked();
            break;
        case KeyAction::Windowed:
            emit windowedAsked();
            break;
        case KeyAction::Quit:
            // As the window's close button: whichever window shows the game closes, and the
            // recording is finished as the program ends.
            if (QWidget* shown = QApplication::activeWindow()) {
                shown->close();
            } else {
                window_.close();
            }
            break;
    }
}

void GameKeys::stepThrust(int notches) {
    if (pause_.isOn()) {
        return;
    }
    // Position 0, at the top, is full thrust: more thrust is a lower position.
    const int position = driver_.flight().board().slider - notches;
    driver_.act({replay::Verb::Slider,
                 std::clamp(position, flight::layout::kSliderMin, flight::layout::kSliderMax)});
}
