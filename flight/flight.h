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

    bool operator==(const Vars& other) const {
        return dt == other.dt && vitesse == other.vitesse && ypos == other.ypos &&
               repere == other.repere && poussee == other.poussee;
    }
    bool operator!=(const Vars& other) const { return !(*this == other); }
};

// The game's rules: the reset, the player's controls, the descent and the take-off. Each
// handler returns what it did in that step, and the window shows exactly that.
class Flight {
public:
    Flight();

    const Vars& vars() const { return vars_; }
    const Board& board() const { return board_; }

    // The decimal separator of the speed read-out, chosen by the caller.
    void setDecimalSeparator(const std::string& separator) { separator_ = separator; }

    // Player actions. A returned reference holds until the next handler runs.
    const Events& setEngine(bool down);
    const Events& moveSlider(int position);  // runs onpowchange when the position changes
    const Events& comnewClick();
    const Events& comdecollClick();

    // Handlers.
    const Events& FormCreate();
    const Events& onpowchange();  // the thrust follows the slider's position
    const Events& Timer1Timer();
    const Events& Timer4Timer();
    const Events& Timer2Timer();
    const Events& Timer3Timer();

    // What the last handler did, as it returned it.
    const Events& lastStep() const { return events_; }

    // The rendezvous line in the indicator column, recomputed at every step.
    static Real rendezvousLine();

private:
    struct Verdict;

    const Events& begin();
    void write(std::uint32_t controls) { events_.written |= controls; }
    void reset();
    void applyThrust();
    void chute();
    void touchdown();
    void decollinit();
    void decollprog();
    void endTakeoff(Real rendezvous);
    bool judge(const Verdict (&verdicts)[3]);
    void beginTick(bool engineOn);
    void burnFuel();
    void climbOrFall(bool engineOn, int& craftTop, Control craft);
    void drawDot();
    void setFuel(Real amount);
    void setSlider(int position);
    void showPicture(Picture picture);

    Vars vars_;
    Board board_;
    Events events_;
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
