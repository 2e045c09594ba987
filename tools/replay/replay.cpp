/*
 * Steps a single Flight through a list of commands, in order. Buttons and the slider act on it at
 * once and print nothing; a run makes rounds pass and writes a line after each timer tick, and
 * print writes a line without a tick. The flight and the round counter carry over from one command
 * to the next, and a new game does not reset the counter.
 */
#include "tools/replay/replay.h"

#include <string>

#include "flight/flight.h"
#include "tools/replay/json.h"

namespace replay {

namespace {

class Player {
public:
    explicit Player(std::ostream& out) : out_(out) { flight_.FormCreate(); }

    void perform(const Command& c) {
        switch (c.verb) {
            case Verb::EngineOn:
                flight_.setEngine(true);
                break;
            case Verb::EngineOff:
                flight_.setEngine(false);
                break;
            case Verb::Slider:
                flight_.moveSlider(static_cast<int>(c.argument));
                break;
            case Verb::New:
                flight_.comnewClick();
                break;
            case Verb::Takeoff:
                // A hidden button cannot be clicked.
                if (flight_.board().comdecollVisible) {
                    flight_.comdecollClick();
                }
                break;
            case Verb::Run:
                run(c.argument);
                break;
            case Verb::Print:
                out_ << stateLine(round_, "none", flight_, nullptr) << '\n';
                break;
        }
    }

private:
    void run(std::int64_t rounds) {
        for (std::int64_t i = 0; i < rounds; ++i) {
            const flight::Board& b = flight_.board();
            if (!b.timer1 && !b.timer4) {
                // The rest of the run is only counted. If both timers stop after 30 rounds of `run
                // 100`, i is 30 here, 70 is added, and round_ has still grown by 100.
                round_ += static_cast<std::uint64_t>(rounds - i);  // nothing can change any more
                return;
            }
            if (!out_) {
                return;  // nobody reads any more
            }
            ++round_;
            if (b.timer1) {
                print("descent", flight_.Timer1Timer());
            }
            // When both timers tick in one round, descent goes first and the two lines carry the
            // same round number.
            if (b.timer4) {
                print("takeoff", flight_.Timer4Timer());
            }
        }
    }

    // The state after a tick of `timer`, with the dot that tick drew.
    void print(const char* timer, const flight::Events& step) {
        out_ << stateLine(round_, timer, flight_, step.dot ? &*step.dot : nullptr) << '\n';
    }

    std::ostream& out_;
    flight::Flight flight_;
    std::uint64_t round_ = 0;
};

}  // namespace

void play(const std::vector<Command>& script, std::ostream& out) {
    Player player(out);
    for (const Command& command : script) {
        if (!out) {
            return;
        }
        player.perform(command);
    }
}

}  // namespace replay
