#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/clock/gametimer.h"
#include "app/play/recorder.h"
#include "app/play/replayer.h"
#include "flight/flight.h"
#include "flight/lookahead.h"
#include "script/script.h"

// The window's four timers: the descent, the blinking light, the dust cloud, the take-off.
enum class Tick { Timer1, Timer2, Timer3, Timer4 };

// Whose hand an action is: the player's takes over from a replay, the replay's own does not.
enum class Hand { Player, Replay };

// The one door into the flight. Every input (a click, a key, a replay, Show me) and every tick
// comes through here: the ticks the program slept through are brought up to date first, then
// the flight's handler runs inside the handler guard, the action is recorded, the step is shown
// through the mirror, and the timers follow what the step made of them.
class Driver : public QObject, public ReplayTarget {
    Q_OBJECT
public:
    // Shows on the widgets what one step of the flight did.
    using Mirror = std::function<void(const flight::Events& step)>;

    explicit Driver(QObject* parent = nullptr);
    ~Driver() override;

    const flight::Flight& flight() const override { return flight_; }
    GameTimer& timer(Tick which) const;

    void setMirror(Mirror mirror) { mirror_ = std::move(mirror); }
    void setDecimalSeparator(const std::string& separator);
    // Something beside the flight that the descent's ticks move (the ghost) tells how many of
    // the next ticks, up to the limit, leave it as it stands: the program sleeps through no
    // tick that moves it, as through none that moves the craft.
    void setDescentAlsoMoves(std::function<int(int limit)> stillAhead);
    // How many of the next ticks of the descent (Timer1) or the climb (Timer4), up to
    // `limit`, the program sleeps through: those that would show nothing.
    int quietAhead(Tick which, int limit) const;

    // The reset the window's creation runs.
    void create();
    // A flight command: the engine, the slider, New or Décollage. One that would change
    // nothing (the engine already so, the slider already there, a hidden Décollage) is not
    // made, as a control that does not change sends no event.
    void act(const replay::Command& action, Hand hand = Hand::Player);
    // The replay's own action.
    void replayed(const replay::Command& action) override { act(action, Hand::Replay); }
    // A tick of one of the four timers.
    void tick(Tick which);
    // Runs one of the window's own handlers under the guard, the ticks brought up to date.
    void run(const char* name, const std::function<void()>& handler);

    // Runs the ticks slept through whose time has come, so that what happens next finds the
    // flight where it would be had every tick come on time.
    void upToDate();

    // Stands the game's clock still, and sets it going again where it stood. Holds nest:
    // the pause and a replay's long run of actions each hold it, and it goes again when
    // both have let go.
    void hold() override;
    void release() override;
    bool held() const { return holds_ > 0; }

    // Writes every flight from now on to `file`; a failure is said once through `complain`.
    void startRecording(RecordingFile file, Recorder::Complaint complain);
    // Ends the recording, keeping the rounds flown up to now, with a last comment saying
    // `why` it ends.
    void stopRecording(const std::string& why);

    // Plays `script` at the game's pace until the player takes over.
    void startReplay(std::vector<replay::Command> script);
    // The same from a game as it is when the window opens: a kept flight is flown from one,
    // and New alone leaves some of a game as it was (an ascent stage that fell back stays on
    // the ground).
    void startReplayAfresh(std::vector<replay::Command> script);
    bool replaying() const;

signals:
    // After every step the mirror has shown.
    void stepped(const flight::Events& step);
    // After a flight command was made, by the player's hand or the replay's.
    void acted(const replay::Command& action);
    // After a tick of the descent (Timer1) or the climb (Timer4) was delivered, with what it
    // did; it counts as a round even when its handler failed.
    void flightTicked(Tick which, const flight::Events& step);
    // Before New's handler: a new descent is never paused.
    void descentStarting();
    // The replay ended: the script is over, or the player took over.
    void replayEnded();

private:
    bool changes(const replay::Command& action) const;
    void perform(const replay::Command& action);
    void show(const flight::Events& step);
    void followTimers(const flight::Events& step);
    void flightTick(const char* name, flight::Step handler);
    void sleepThroughQuietTicks();

    flight::Flight flight_;
    std::string separator_ = ".";
    GameTimer* timers_[4];
    Mirror mirror_;
    std::function<int(int limit)> descentAlsoMoves_;
    std::unique_ptr<Recorder> recorder_;
    Replayer* replayer_ = nullptr;  // a child of the driver
    int holds_ = 0;
};
