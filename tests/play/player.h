#pragma once

#include "tests/play/checker.h"
#include "tests/play/dice.h"
#include "tests/play/hands.h"
#include "tests/play/journal.h"

class TForm1;

namespace play {

// How the player means to fly a climb: up to the command module, coasting until it falls
// back, or braked on its way back down, roughly or gently.
enum class Climb { Rescue, Coast, Rough, Gentle };
const char* climbName(Climb climb);

// A player with a plan, steered loosely so that every report of the game turns up: some
// descents are braked well, some badly, some not at all, and the climbs go the plan's way.
// Between the gestures the plan needs, the player fidgets at random.
class Player {
public:
    Player(TForm1& form, Dice& dice, Hands& hands, const Checker& checker, Journal& journal,
           Climb climb);

    // Plays the window until a few landings and at least one climb have ended.
    void play();

private:
    enum class Landing { Crash, Rough, Gentle };

    void planDescent();
    void planClimb();
    bool approach(int& burst);
    void disturb(int ticks);
    void fidget();
    void whilePaused();
    void steerEngine(bool on);
    void steerSlider(int lo, int hi);
    void pressNew(bool byKeyboard);
    void pressTakeoff(bool byKeyboard);
    void pass(GameTimer* timer, int ticks);
    void blink();
    void settleDust();
    void descend();
    void climb();
    void onTheGround();

    TForm1& form_;
    Dice& dice_;
    Hands& hands_;
    const Checker& checker_;
    Journal& journal_;
    const Climb climb_;

    Landing landing_ = Landing::Gentle;
    double aim_ = 0.0;     // where the craft should be down to the target speed
    double target_ = 0.0;  // the speed to touch down at
    bool braking_ = false;
    int newsPlanned_ = 0;
    int takeoffsSeen_ = 0;
    int touchdownsSeen_ = 0;
    bool climbedSinceTouchdown_ = false;
    bool done_ = false;
};

}  // namespace play
