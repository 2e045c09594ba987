#include "app/logbook/roundkeeper.h"

namespace logbook {

namespace {

// The softest landing there is, as jox-pilot found it: it shows the take-off button.
constexpr const char* kLanding =
    "run 1488\nslider 3\nengine on\nrun 3\nslider 0\nrun 58\nengine off\nrun 1\n";
// A climb without thrust from there falls back and leaves the ascent stage on the ground,
// where every later take-off ends at once.
constexpr const char* kFallBack = "takeoff\nslider 10\nrun 10000\n";
// A descent without the engine crashes, which hides the take-off button again.
constexpr const char* kCrash = "new\nrun 10000\n";

// The ascent stage stands on or below the line at which a climb ends.
constexpr int kFallBackTop = 403;

}  // namespace

std::string RoundKeeper::preludeFor(const flight::Flight& after) {
    const flight::Board& b = after.board();
    if (b.timer4) {
        return {};
    }
    const bool stranded = b.moduleTop >= kFallBackTop;
    std::string lines;
    if (b.comdecollVisible || stranded) {
        lines += kLanding;
    }
    if (stranded) {
        lines += kFallBack;
        if (!b.comdecollVisible) {
            lines += kCrash;
        }
    }
    return lines + "new\n";
}

void RoundKeeper::action(const replay::Command& action, const flight::Flight& after) {
    descentTicked_ = false;
    if (action.verb == replay::Verb::New) {
        std::string prelude = preludeFor(after);
        if (prelude.empty()) {
            // A climb goes on into the new descent: only the whole way here replays it.
            prelude = prelude_ + lines_ + writer_.action(action);
        }
        writer_ = replay::ScriptWriter();
        prelude_ = std::move(prelude);
        lines_.clear();
        ticks_ = 0;
        // New does not stop a climb: its ticks go on counting into the new round.
        climbing_ = climbing_ && after.board().timer4;
        return;
    }
    lines_ += writer_.action(action);
    if (action.verb == replay::Verb::Takeoff && after.board().timer4) {
        climbing_ = true;
        climbTicks_ = 0;
    }
}

std::optional<RoundReport> RoundKeeper::tick(Timer timer, const flight::Events& step,
                                             const flight::Flight& after) {
    const bool sameRound = timer == Timer::Climb && descentTicked_;
    descentTicked_ = timer == Timer::Descent;
    if (!sameRound) {
        writer_.round();
        ++ticks_;
        if (climbing_) {
            ++climbTicks_;
        }
    }
    const flight::Board& b = after.board();
    if (!step.wrote(flight::kRapport) || b.ending == flight::Ending::None) {
        return std::nullopt;
    }
    RoundReport report;
    report.ending = b.ending;
    report.speed = after.vars().vitesse;
    report.fuel = b.fuel;
    report.ticks = ticks_;
    report.climbTicks = climbing_ ? climbTicks_ : 0;
    replay::ScriptWriter pending = writer_;
    report.script = prelude_ + lines_ + pending.pendingRun();
    if (!b.timer4) {
        climbing_ = false;
    }
    return report;
}

}  // namespace logbook
