/*
 * Replays a script against a fresh flight and notes its state round by round. traceRound finds
 * where the last part of the script starts, and Tracer performs the commands in order, opening the
 * trace with begin() on the state the earlier ones left. From then on rounds() counts a tick per
 * round and has sample() record the board.
 */
#include "app/logbook/flighttrace.h"

#include <algorithm>

#include "flight/flight.h"
#include "flight/layout.h"

namespace logbook {

namespace {

// The descent touches down once the lander's top is on this line.
constexpr float kGroundTop = 400.0f;

class Tracer {
public:
    // Keeps a reference to the script, which must outlive the tracer. A roundStart of 0 has to
    // begin here, because i + 1 in run() is never 0.
    Tracer(const std::vector<replay::Command>& script, std::size_t roundStart)
        : script_(script), roundStart_(roundStart) {
        flight_.FormCreate();
        if (roundStart_ == 0) {
            begin();
        }
    }

    FlightTrace run() {
        for (std::size_t i = 0; i < script_.size(); ++i) {
            perform(script_[i]);
            // With the last New at index 4, roundStart_ is 5: the trace begins once that New is
            // performed, so tick 0 shows what it left.
            if (i + 1 == roundStart_) {
                begin();
            }
        }
        return std::move(trace_);
    }

private:
    void begin() {
        tracing_ = true;
        trace_ = FlightTrace{};
        tick_ = 0;
        burning_ = false;
        sample();
    }

    void perform(const replay::Command& c) {
        switch (c.verb) {
            case replay::Verb::EngineOn:
                flight_.setEngine(true);
                break;
            case replay::Verb::EngineOff:
                flight_.setEngine(false);
                break;
            case replay::Verb::Slider:
                flight_.moveSlider(static_cast<int>(c.argument));
                break;
            case replay::Verb::New:
                flight_.comnewClick();
                break;
            case replay::Verb::Takeoff:
                if (flight_.board().comdecollVisible) {  // a hidden button cannot be clicked
                    flight_.comdecollClick();
                }
                break;
            case replay::Verb::Run:
                rounds(c.argument);
                break;
            case replay::Verb::Print:
                break;
        }
    }

    void rounds(std::int64_t count) {
        for (std::int64_t i = 0; i < count; ++i) {
            const flight::Board& b = flight_.board();
            if (!b.timer1 && !b.timer4) {
                return;  // nothing can change any more
            }
            bool reported = false;
            if (b.timer1) {
                reported |= flight_.Timer1Timer().wrote(flight::kRapport);
            }
            // The board is read again, so that what Timer1Timer() did to timer4 counts in this
            // same round; both steps make one tick.
            if (flight_.board().timer4) {
                reported |= flight_.Timer4Timer().wrote(flight::kRapport);
            }
            if (tracing_) {
                ++tick_;
                sample();
                // An ending that merely still stands on the board is not dated again, while a
                // later report replaces an earlier one.
                if (reported && flight_.board().ending != flight::Ending::None) {
                    trace_.ending = flight_.board().ending;
                    trace_.endingTick = tick_;
                }
            }
        }
    }

    void sample() {
        const flight::Board& b = flight_.board();
        TraceSample s;
        s.tick = tick_;
        s.ypos = flight_.vars().ypos;
        s.vitesse = flight_.vars().vitesse;
        s.fuel = b.fuel;
        s.craftTop = b.joxVisible || !b.moduleVisible ? b.joxTop : b.moduleTop;
        // Tick 0 never counts as burning, so a flame already lit at the start enters engineOn at
        // tick 1 if it still shows.
        s.burning = b.flam1Visible && tick_ > 0;
        if (s.burning != burning_) {
            (s.burning ? trace_.engineOn : trace_.engineOff).push_back(tick_);
            burning_ = s.burning;
        }
        trace_.samples.push_back(s);
    }

    const std::vector<replay::Command>& script_;
    std::size_t roundStart_;
    flight::Flight flight_;
    FlightTrace trace_;
    bool tracing_ = false;
    bool burning_ = false;
    std::uint64_t tick_ = 0;
};

}  // namespace

float altitudeAboveGround(float ypos) {
    return kGroundTop - (static_cast<float>(flight::layout::pic.top) + ypos);
}

FlightTrace traceRound(const std::vector<replay::Command>& script) {
    const auto lastNew = std::find_if(script.rbegin(), script.rend(), [](const replay::Command& c) {
        return c.verb == replay::Verb::New;
    });
    // The distance to rend() is the index plus one: 3 for a New at index 2, and 0 when there is
    // none.
    const std::size_t roundStart = static_cast<std::size_t>(script.rend() - lastNew);
    return Tracer(script, roundStart).run();
}

}  // namespace logbook
