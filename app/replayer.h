#pragma once

#include <QObject>
#include <vector>

#include "app/gametimer.h"
#include "script/script.h"
#include "script/scriptcursor.h"

class TForm1;

// Plays a script in the window at the game's pace, through the controls, as if the player
// did it: the Motor button goes down, the slider moves, New and Décollage are clicked. The
// descent and take-off ticks count the rounds of each `run`; rounds in which neither timer
// runs pass on a timer of the replay's own, at the same pace. Any flight input of the player
// takes over: the replay stops there and the player flies on.
class Replayer : public QObject {
    Q_OBJECT
public:
    Replayer(TForm1& form, std::vector<replay::Command> script);

    // Plays the actions that come before the first round.
    void begin();
    // A tick of the descent or the take-off was delivered.
    void round();
    // A flight input was handled: the player's own, unless the replay is making it.
    void input();

    bool playing() const { return playing_; }

private:
    void idleRound();
    void playDue();
    void perform(const replay::Command& action);
    void end(const char* why);

    TForm1& form_;
    replay::ScriptCursor cursor_;
    GameTimer pace_;
    bool playing_ = true;
    bool acting_ = false;
};
