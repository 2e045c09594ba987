#pragma once

#include <QObject>
#include <Qt>
#include <array>
#include <cstdint>
#include <functional>

#include "tests/play/journal.h"

class GameTimer;
class QWidget;
class StandInBrowser;
class TForm1;

namespace play {

// The player's gestures, by kind, for the tally of what was tried and what took effect.
enum Gesture {
    kEngine,
    kWheel,
    kDrag,
    kKey,
    kNew,
    kTakeoff,
    kLogo,
    kTab,
    kEnter,
    kSpace,        // the engine's key
    kNewKey,       // N or Ctrl+N
    kTakeoffKey,   // T, which takes effect only while Décollage is offered
    kPause,        // P or Pause, either way
    kHelp,         // F1, then a key or a click to close the help
    kPausedTries,  // the flight controls tried while paused: taking effect is doing nothing
    kGestures
};
const char* gestureName(int gesture);

// What the player can do at the window with the mouse and the keyboard, and the ticks the
// player lets pass. Each gesture notes itself in the journal, checks that its control did
// what the control's settings say, counts whether it took effect, and then calls `after`,
// where the checker looks at the whole game.
class Hands {
public:
    Hands(TForm1& form, Journal& journal, StandInBrowser& browser);

    std::function<void()> after;

    void clickEngine();
    void wheel(bool up);
    // Grabs the handle and drags it in `moves` steps to y in the slider's own coordinates,
    // which may lie beyond either end.
    void drag(int y, int moves);
    void key(Qt::Key key);  // on the slider, tabbing to it first
    void tab();
    bool tabTo(QWidget* target);
    void enter(bool keypad);  // on whatever has the focus
    void clickNew();
    void clickTakeoff();
    void clickLogo();

    // The game's own keys, on whatever has the focus.
    void space();
    void newKey(bool withControl);
    void takeoffKey();
    void pauseKey(bool pauseKey);  // P, or the Pause key
    void help(int dismissal);      // F1, then one of a few keys or clicks
    // A flight control tried during the pause: a key, a click on Motor or a wheel notch.
    void tryWhilePaused(int which);

    // One tick of `timer`, delivered by hand; nothing when the timer is stopped or, as the
    // real timers do, held by the pause.
    bool tick(GameTimer* timer);

    int made(int gesture) const { return made_[gesture]; }
    int effective(int gesture) const { return effective_[gesture]; }
    int news() const { return news_; }
    int takeoffs() const { return takeoffs_; }
    std::uint64_t ticks() const { return ticks_; }

private:
    void done(Gesture gesture, bool tookEffect);
    QWidget* focused() const;
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    TForm1& form_;
    Journal& journal_;
    StandInBrowser& browser_;
    std::array<int, kGestures> made_{};
    std::array<int, kGestures> effective_{};
    int news_ = 0;
    int takeoffs_ = 0;
    std::uint64_t ticks_ = 0;
    QObject context_;  // ends the button connections with the hands
};

}  // namespace play
