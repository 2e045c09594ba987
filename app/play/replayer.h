#pragma once

#include <QObject>
#include <QTimer>
#include <vector>

#include "app/clock/gametimer.h"
#include "flight/flight.h"
#include "script/script.h"
#include "script/scriptcursor.h"

// What a replay plays into: the flight it follows, the door its actions go through, and the
// game's clock, which it stands still while it plays a long block of actions.
class ReplayTarget {
public:
    virtual const flight::Flight& flight() const = 0;
    virtual void replayed(const replay::Command& action) = 0;
    virtual void hold() = 0;
    virtual void release() = 0;

protected:
    ~ReplayTarget() = default;
};

// Plays a script through the driver at the game's pace, as if the player did it: the Motor
// button goes down, the slider moves, New and Décollage are clicked, all shown as the
// player's own would be. The descent and take-off ticks count the rounds of each `run`;
// rounds in which neither timer runs pass on a timer of the replay's own, at the same pace.
// Any flight input of the player takes over: the replay stops there and the player flies on.
// Actions with no round between them are played a slice at a time, one slice a turn of the
// event loop, with the game's clock held meanwhile: the window paints and answers between
// two slices, and every action still comes on its own round.
class Replayer : public QObject {
    Q_OBJECT
public:
    Replayer(ReplayTarget& target, std::vector<replay::Command> script, QObject* parent);

    // Plays the actions that come before the first round.
    void begin();
    // A tick of the descent or the take-off was delivered.
    void round();
    // The player's own flight input was handled.
    void input();

    // The pause holds the replay's clock with the game's: a paused replay loses no round.
    void hold() { pace_.hold(); }
    void release() { pace_.release(); }

    bool playing() const { return playing_; }
    // Ends the replay where it stands, without a word, as another one begins.
    void stop();

    // The most actions played in one turn of the event loop.
    static constexpr int kSliceActions = 200;

signals:
    void ended();

private:
    void idleRound();
    void playDue();
    void end(const char* why);
    void holdTheClock(bool hold);

    ReplayTarget& target_;
    replay::ScriptCursor cursor_;
    GameTimer pace_;
    QTimer nextSlice_;
    bool playing_ = true;
    bool holding_ = false;  // the clock, until the actions due are all played
};
