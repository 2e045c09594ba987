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
enum Gesture { kEngine, kWheel, kDrag, kKey, kNew, kTakeoff, kLogo, kTab, kEnter, kGestures };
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

    // One tick of `timer`, delivered by hand; nothing when the timer is stopped.
    bool tick(GameTimer* timer);

    int made(int gesture) const { return made_[gesture]; }
    int effective(int gesture) const { return effective_[gesture]; }
    int news() const { return news_; }
    int takeoffs() const { return takeoffs_; }
    std::uint64_t ticks() const { return ticks_; }

private:
    void done(Gesture gesture, bool tookEffect);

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
