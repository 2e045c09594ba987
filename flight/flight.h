#pragma once

#include <string>

#include "flight/arith.h"
#include "flight/board.h"

namespace flight {

// The five flight variables, each a single-precision number that the next step reads back.
struct Vars {
    float dt = 0.0f;
    float vitesse = 0.0f;
    float ypos = 0.0f;
    float repere = 0.0f;
    float poussee = 0.0f;
};

// The game's rules: the reset, the player's controls, the descent and the take-off. The window
// forwards its handlers here and then mirrors the board onto its widgets.
class Flight {
public:
    Flight();

    const Vars& vars() const { return vars_; }
    const Board& board() const { return board_; }

    // The decimal separator of the speed read-out, chosen by the caller.
    void setDecimalSeparator(const std::string& separator) { separator_ = separator; }
    const std::string& decimalSeparator() const { return separator_; }

    // Player actions.
    void setEngine(bool down) { board_.engine = down; }
    void moveSlider(int position);  // runs onpowchange when the position changes
    void comnewClick();
    void comdecollClick();

    // Handlers.
    void FormCreate();
    void onpowchange();
    void Timer1Timer();
    void Timer4Timer();
    void Timer2Timer();
    void Timer3Timer();

    // The rendezvous line in the indicator column, recomputed at every step.
    static Real rendezvousLine();

private:
    void chute();
    void touchdown();
    void decollinit();
    void decollprog();
    void endTakeoff(Real rendezvous);
    void beginTick(bool engineOn);
    void burnFuel();
    void climbOrFall(bool engineOn, int& craftTop);
    void drawDot();
    void wipeColumn();
    void setFuel(Real amount);
    void setSlider(int position);

    Vars vars_;
    Board board_;
    std::string separator_ = ".";
};

// Reports, as the report panel writes them.
namespace reports {
extern const char* const kCrash;
extern const char* const kHeavyDamage;
extern const char* const kSuccess;
extern const char* const kRescue;
extern const char* const kTakeoffCrash;
extern const char* const kTakeoffDamage;
extern const char* const kBackAlready;
}  // namespace reports

}  // namespace flight
