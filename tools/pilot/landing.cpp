#include "tools/pilot/landing.h"

#include <algorithm>
#include <vector>

#include "tools/pilot/workers.h"

namespace pilot {

namespace {

constexpr Setting kStrongest = 0;
constexpr Setting kWeakest = 9;  // position 10 brakes nothing and burns nothing: the engine off
constexpr std::size_t kOnsetsAtOnce = 16;

// One branch of the family: the engine off for `off` ticks, then `first` for `firstTicks`,
// then `second` until the ground.
struct Branch {
    int off = 0;
    Setting first = kEngineOff;
    int firstTicks = 0;
    Setting second = kEngineOff;
};

// The branch's settings for `ticks` ticks, with the engine off from tick `stop` on.
Plan planOf(const Branch& b, int stop, int ticks) {
    Plan plan(static_cast<std::size_t>(ticks), kEngineOff);
    for (int t = b.off; t < stop; ++t) {
        plan[static_cast<std::size_t>(t)] = t < b.off + b.firstTicks ? b.first : b.second;
    }
    return plan;
}

// The flights that start their braking on one tick, searched depth first.
class BrakingFrom {
public:
    // `seed`, a flight of the family, is the first one to beat.
    BrakingFrom(const Start& from, const Reach& reach, const std::optional<Found>& seed)
        : from_(from), reach_(reach), seed_(seed) {}

    // The flights whose engine comes on after `off` ticks, at `onset`; with no tick left to
    // burn on, the one flight that falls from there.
    void search(const flight::Flight& onset, int off) {
        if (ended(onset, off, Branch{off, kEngineOff, 0, kEngineOff})) {
            return;
        }
        for (Setting first = kStrongest; first <= kWeakest; ++first) {
            Branch b{off, first, 0, first};
            firstPhase(onset, b);
        }
    }

    const std::optional<Found>& best() const { return best_; }
    const Effort& effort() const { return effort_; }

private:
    // `first` tick after tick; before each, every change to a second position branches off.
    void firstPhase(flight::Flight game, Branch b) {
        int flown = b.off;
        while (!ended(game, flown, b) && !hopeless(game, flown)) {
            if (b.firstTicks > 0) {
                for (Setting second = kStrongest; second <= kWeakest; ++second) {
                    if (second != b.first) {
                        secondPhase(game, flown, Branch{b.off, b.first, b.firstTicks, second});
                    }
                }
            }
            applyDescentSetting(game, b.first);
            game.Timer1Timer();
            ++flown;
            ++b.firstTicks;
            b.second = b.first;
        }
    }

    // `second` from a state the first phase found neither ended nor hopeless.
    void secondPhase(flight::Flight game, int flown, const Branch& b) {
        do {
            applyDescentSetting(game, b.second);
            game.Timer1Timer();
            ++flown;
        } while (!ended(game, flown, b) && !hopeless(game, flown));
    }

    // At the ground or past the ticks the engine may burn on: the rest of the flight is fixed,
    // engine off, and it is flown to its report.
    bool ended(const flight::Flight& game, int flown, const Branch& b) {
        if (!reportsNextTick(game) && mayBurn(from_, flown)) {
            return false;
        }
        flight::Flight rest = game;
        Outcome out = flyDescent(rest, Plan{});
        out.ticks += flown;
        ++effort_.flown;
        if (out.report == flight::reports::kSuccess &&
            (!best_ || betterLanding(out, best_->outcome))) {
            best_ = Found{planOf(b, flown, out.ticks), out};
        }
        return true;
    }

    bool hopeless(const flight::Flight& game, int flown) {
        // Ties are kept: the order of preference goes beyond the fuel.
        int keep = seed_ ? seed_->outcome.fuel : 0;
        if (best_) {
            keep = std::max(keep, best_->outcome.fuel);
        }
        if (reach_.canLand(pointOf(game, from_.tick + flown), game.board().fuel - keep)) {
            return false;
        }
        ++effort_.cut;
        return true;
    }

    const Start& from_;
    const Reach& reach_;
    const std::optional<Found>& seed_;
    std::optional<Found> best_;  // found by this search
    Effort effort_;
};

// A first soft landing to measure the others against: for each slider position, the latest
// onset of a single braking that lands softly. Looked for from the free fall's end backwards,
// and given up for a position once its braking lifts the craft.
std::optional<Found> seed(const std::vector<flight::Flight>& fall, const Start& from,
                          Effort& effort) {
    std::optional<Found> best;
    for (Setting s = kStrongest; s <= kWeakest; ++s) {
        for (int off = static_cast<int>(fall.size()) - 1; off >= 0; --off) {
            if (!mayBurn(from, off)) {
                continue;
            }
            flight::Flight game = fall[static_cast<std::size_t>(off)];
            Plan plan(static_cast<std::size_t>(off), kEngineOff);
            bool rose = false;
            while (!reportsNextTick(game) && mayBurn(from, static_cast<int>(plan.size()))) {
                plan.push_back(s);
                applyDescentSetting(game, s);
                game.Timer1Timer();
                if (game.vars().vitesse < 0) {
                    rose = true;
                    break;
                }
            }
            if (rose) {
                break;
            }
            Outcome out = flyDescent(game, Plan{});
            out.ticks += static_cast<int>(plan.size());
            ++effort.flown;
            if (out.report == flight::reports::kSuccess) {
                if (!best || betterLanding(out, best->outcome)) {
                    plan.resize(static_cast<std::size_t>(out.ticks), kEngineOff);
                    best = Found{plan, out};
                }
                break;
            }
        }
    }
    return best;
}

// The best of `found`, the first of equals, and `also` if it is better still.
std::optional<Found> bestOf(const std::vector<std::optional<Found>>& found,
                            const std::optional<Found>& also) {
    std::optional<Found> best;
    for (const std::optional<Found>& f : found) {
        if (f && (!best || betterLanding(f->outcome, best->outcome))) {
            best = f;
        }
    }
    if (also && (!best || betterLanding(also->outcome, best->outcome))) {
        best = also;
    }
    return best;
}

}  // namespace

Point pointOf(const flight::Flight& game, int tick) {
    return Point{tick, game.vars().vitesse, game.vars().ypos};
}

std::optional<Found> searchLanding(const Start& from, const Reach& reach, int threads,
                                   Effort& effort) {
    // The free fall, tick by tick: every branch starts from one of these states.
    std::vector<flight::Flight> fall{from.game};
    while (!reportsNextTick(fall.back()) && fall.back().board().timer1) {
        fall.push_back(fall.back());
        applyDescentSetting(fall.back(), kEngineOff);
        fall.back().Timer1Timer();
    }
    std::vector<std::optional<Found>> found(fall.size());
    std::vector<Effort> spent(fall.size());
    auto searchOnsets = [&](std::size_t begin, std::size_t end, const std::optional<Found>& s) {
        runJobs(end - begin, threads, [&](std::size_t i) {
            const std::size_t off = begin + i;
            BrakingFrom job(from, reach, s);
            // Past the last tick the engine may burn on, only the free fall all along is left:
            // it is searched from the free fall's end.
            if ((mayBurn(from, static_cast<int>(off)) && !reportsNextTick(fall[off])) ||
                off + 1 == fall.size()) {
                job.search(fall[off], static_cast<int>(off));
            }
            found[off] = job.best();
            spent[off] = job.effort();
        });
    };
    // The onsets from the latest back, a few at a time: the good landings brake late, and the
    // best landing so far makes the bar for the earlier onsets. It starts at the best single
    // braking.
    std::optional<Found> bar = seed(fall, from, effort);
    for (std::size_t end = fall.size(); end > 0;) {
        const std::size_t begin = end > kOnsetsAtOnce ? end - kOnsetsAtOnce : 0;
        searchOnsets(begin, end, bar);
        bar = bestOf(found, bar);
        end = begin;
    }
    for (const Effort& e : spent) {
        effort += e;
    }
    // The seed flights are found again by their own branches: only the searches' finds
    // compete, in the order of their onsets.
    return bestOf(found, std::nullopt);
}

}  // namespace pilot
