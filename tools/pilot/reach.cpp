#include "tools/pilot/reach.h"

#include <algorithm>
#include <cmath>

#include "flight/arith.h"
#include "flight/flight.h"
#include "flight/layout.h"

namespace pilot {

using Real = Exact;

namespace {

constexpr Real kGravity = 5.0L;
constexpr Real kSoftSpeed = 5.0L;
// The descent is judged once the top of the craft, rounded, is at the ground line 400: from
// ypos 392.5 on (7 + 392.5 rounds to the even 400).
constexpr Real kGroundHeight = 400 - flight::layout::pic.top - 0.5L;

// The slacks that cover single precision, for flights with speeds below 256 m/s and heights
// within 2048 pixels of the scene's top. Each step rounds the speed twice, by at most
// 2^-24 * 256 each time, and the height once, by at most 2^-24 * 2048; a speed error made on
// tick i moves the height by that error times dt on every later tick.
constexpr Real kSpeedPerTick = 2 * 256.0L / 16777216.0L;
constexpr Real kHeightPerTick = 2048.0L / 16777216.0L;

// A fuel unit buys a tenth of a m/s of braking; the single-precision thrust may exceed the
// tenth by a relative 2^-24.
Real thrustFor(int units) {
    return static_cast<Real>(units) / 10.0L * (1.0L + 1e-7L);
}

// The height of the rendezvous: the dot's top above the line, repere < R, means
// (440 * 4 + ypos) / 5 < R.
Real meetingHeight() {
    return 5.0L * static_cast<Real>(flight::Flight::rendezvousLine()) -
           flight::layout::pic.height * 4;
}

}  // namespace

Reach::Reach(int ticks)
    : dt_(static_cast<std::size_t>(ticks) + 1),
      s_(dt_.size()),
      g_(dt_.size()),
      h_(dt_.size()),
      q_(dt_.size()),
      last_(ticks) {
    float dt = 0.0f;
    for (std::size_t i = 1; i < dt_.size(); ++i) {
        // The step factor as the game computes it, in the flight's own arithmetic.
        dt = flight::store(flight::Real(dt) + flight::kStepIncrement);
        dt_[i] = dt;
        s_[i] = s_[i - 1] + dt_[i];
        g_[i] = g_[i - 1] + kGravity * dt_[i];
        h_[i] = h_[i - 1] + g_[i] * dt_[i];
        q_[i] = q_[i - 1] + static_cast<Real>(i) * dt_[i];
    }
}

Real Reach::speedSlack(int n, int N) const {
    return (N - n) * kSpeedPerTick;
}

Real Reach::heightSlack(int n, int N) const {
    const Real carried = (q_[N] - q_[n]) - n * (s_[N] - s_[n]);  // sum of (i - n) dt over (n, N]
    return (N - n) * kHeightPerTick + kSpeedPerTick * carried;
}

// The last N from `from` on for which `holds`, true up to some N and false after it; from - 1
// when it never holds, last_ when it holds to the end of the tables.
template <typename Holds>
int Reach::lastWhere(int from, Holds holds) const {
    if (from > last_ || !holds(from)) {
        return from - 1;
    }
    int good = from;
    int bad = last_ + 1;
    while (bad - good > 1) {
        const int mid = good + (bad - good) / 2;
        (holds(mid) ? good : bad) = mid;
    }
    return good;
}

// A soft touchdown judged after step N needs the speed brought to 5, so at least
// R = speed + (G[N] - G[n]) - 5 of braking, and the height reached. The highest speeds, and so
// the greatest height, come from braking at full thrust on the last ticks only, taking the
// fraction on the first of them: the braking done by tick i is then max(0, R - (N - i)).
bool Reach::canLand(const Point& p, int units) const {
    const int n = p.tick;
    if (p.height >= kGroundHeight) {
        return p.speed <= kSoftSpeed;  // down already: the next tick judges this speed
    }
    const Real budget = thrustFor(units);
    auto braking = [&](int N) {
        return std::max(Real(0), p.speed + (g_[N] - g_[n]) - kSoftSpeed - speedSlack(n, N));
    };
    auto fall = [&](int N) {
        return p.height + (p.speed - g_[n]) * (s_[N] - s_[n]) + (h_[N] - h_[n]);
    };
    // The braking needed only grows with N (the pull outgrows the slack): past `last` the
    // budget does not suffice.
    const int last = lastWhere(n + 1, [&](int N) { return braking(N) <= budget; });
    if (last < n + 1) {
        return false;
    }
    if (last >= last_) {
        return true;  // beyond the tables nothing is proven
    }
    // The lowest point the craft can reach by step N grows with N: a craft that can be there
    // at 5 m/s after step N can brake by one more tick's pull and be further down after N + 1
    // (and before the braking starts it only falls faster). So the latest touchdown the budget
    // allows is the one to look at.
    const Real r = braking(last);
    if (r > last - n) {
        return false;  // it cannot brake that much in time
    }
    const int from = std::max(n + 1, static_cast<int>(std::floor(last - r)) + 1);
    const Real braked = (r - last) * (s_[last] - s_[from - 1]) + (q_[last] - q_[from - 1]);
    return fall(last) - braked + heightSlack(n, last) >= kGroundHeight;
}

// The highest climb spends the budget at full thrust from the first tick on.
bool Reach::canMeet(const Point& p, int units) const {
    if (units < 0) {
        return false;
    }
    const Real budget = thrustFor(units);
    const Real whole = std::floor(budget);
    return mayMeet(p, {Burn{static_cast<int>(whole), 1.0L}, Burn{1, budget - whole}});
}

// The braking D grows by `thrust` a tick along each burn, so that the speed and the height at
// the end of a burn have closed forms in the prefix sums. Along a burn the speed changes by
// 5 dt - thrust a tick, which only grows: the speed is highest at the burn's ends, and when
// both are upward the craft rises all along. After the last burn it only slows down, so its
// highest point, slack included, is where the slackened speed stops rising.
bool Reach::mayMeet(const Point& p, const std::vector<Burn>& burns) const {
    const int n = p.tick;
    const Real target = meetingHeight();
    auto speedAt = [&](int N, Real braked) { return p.speed + (g_[N] - g_[n]) - braked; };
    int at = n;
    Real braked = 0;
    Real height = p.height;
    for (const Burn& b : burns) {
        const int end = at + b.ticks;
        if (end > last_) {
            return true;  // beyond the tables nothing is proven
        }
        const Real ds = s_[end] - s_[at];
        const Real climb = (p.speed - g_[n] - braked) * ds + (h_[end] - h_[at]) -
                           b.thrust * ((q_[end] - q_[at]) - at * ds);
        if (speedAt(at, braked) >= 0 || speedAt(end, braked + b.thrust * b.ticks) >= 0) {
            return true;  // not rising all along: no simple bound
        }
        height += climb;
        braked += b.thrust * b.ticks;
        at = end;
        if (height - heightSlack(n, at) < target) {
            return true;
        }
    }
    auto rising = [&](int N) {
        return (speedAt(N, braked) - speedSlack(n, N)) * dt_[N] <= kHeightPerTick;
    };
    const int top = lastWhere(at + 1, rising);
    if (top >= last_) {
        return true;
    }
    if (top > at) {
        const Real ds = s_[top] - s_[at];
        height += (p.speed - g_[n] - braked) * ds + (h_[top] - h_[at]);
    }
    return height - heightSlack(n, top) < target;
}

namespace {

// The least budget for which `can` holds, by bisection: `can` grows with the budget.
template <typename Can>
int least(int fuel, Can can) {
    if (!can(fuel)) {
        return -1;
    }
    int low = -1;  // cannot
    int high = fuel;
    while (high - low > 1) {
        const int mid = low + (high - low) / 2;
        (can(mid) ? high : low) = mid;
    }
    return high;
}

}  // namespace

int Reach::leastToLand(const Point& p, int fuel) const {
    return least(fuel, [&](int units) { return canLand(p, units); });
}

int Reach::leastToMeet(const Point& p, int fuel) const {
    return least(fuel, [&](int units) { return canMeet(p, units); });
}

}  // namespace pilot
