#include "tools/pilot/climb.h"

#include <algorithm>
#include <vector>

#include "tools/pilot/workers.h"

namespace pilot {

namespace {

// Two stretches of thrust, then none.
struct TwoBurns {
    Setting first = kNoThrust;
    int firstTicks = 0;
    Setting second = kNoThrust;
    int secondTicks = 0;

    Plan plan() const {
        Plan p(static_cast<std::size_t>(firstTicks), first);
        p.insert(p.end(), static_cast<std::size_t>(secondTicks), second);
        return p;
    }
};

// No climb of the family is longer than that: the rescue comes within a few thousand ticks.
constexpr int kTickLimit = 100000;

int unitsOf(Setting s) {
    return kNoThrust - s;
}

// The thrust of a slider position, rounded up past its single-precision value.
Exact thrustOf(Setting s) {
    return unitsOf(s) / 10.0L * (1.0L + 1e-7L);
}

// Every climb of the family that burns exactly `units` within `ticks` ticks.
std::vector<TwoBurns> burningExactly(int units, int ticks) {
    std::vector<TwoBurns> out;
    if (units == 0) {
        out.push_back(TwoBurns{});  // the climb the take-off's speed alone makes
    }
    for (Setting first = 0; first < kNoThrust; ++first) {
        const int c1 = unitsOf(first);
        for (int d1 = 1; d1 * c1 <= units && d1 <= ticks; ++d1) {
            const int rest = units - d1 * c1;
            if (rest == 0) {
                out.push_back(TwoBurns{first, d1, kNoThrust, 0});
                continue;
            }
            for (Setting second = 0; second < kNoThrust; ++second) {
                const int c2 = unitsOf(second);
                if (second != first && rest % c2 == 0 && d1 + rest / c2 <= ticks) {
                    out.push_back(TwoBurns{first, d1, second, rest / c2});
                }
            }
        }
    }
    return out;
}

}  // namespace

flight::Flight takenOff(const flight::Flight& landed) {
    flight::Flight game = landed;
    game.comdecollClick();
    return game;
}

std::optional<Found> searchClimb(const Start& from, const Reach& reach, int threads, Effort& effort,
                                 int& bound) {
    const flight::Flight& start = from.game;
    const int fuel = start.board().fuel;
    const Point launch = pointOf(start, from.tick);
    bound = reach.leastToMeet(launch, fuel);
    if (!start.board().timer4 || bound < 0) {
        return std::nullopt;
    }
    // The ticks the engine may burn on, and so the most a climb of the family can burn.
    const int window = static_cast<int>(
        std::min<long long>(static_cast<long long>(from.lastBurn) - from.tick, kTickLimit));
    for (int units = bound; units <= std::min<long long>(fuel, 10LL * window); ++units) {
        const std::vector<TwoBurns> level = burningExactly(units, window);
        std::vector<std::optional<Found>> found(level.size());
        std::vector<char> flown(level.size(), 0);
        runJobs(level.size(), threads, [&](std::size_t i) {
            const TwoBurns& b = level[i];
            if (!reach.mayMeet(launch, {Burn{b.firstTicks, thrustOf(b.first)},
                                        Burn{b.secondTicks, thrustOf(b.second)}})) {
                return;
            }
            flown[i] = 1;
            flight::Flight game = start;
            Found f{b.plan(), flyClimb(game, b.plan())};
            if (f.outcome.report == flight::reports::kRescue) {
                found[i] = f;
            }
        });
        std::optional<Found> best;
        for (std::size_t i = 0; i < level.size(); ++i) {
            effort.flown += flown[i];
            effort.cut += 1 - flown[i];
            if (found[i] && (!best || betterClimb(found[i]->outcome, best->outcome))) {
                best = found[i];
            }
        }
        if (best) {
            return best;
        }
    }
    return std::nullopt;
}

}  // namespace pilot
