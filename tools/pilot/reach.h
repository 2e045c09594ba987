#pragma once

// What no flight can do, whatever the player does. The flight rules are relaxed into exact
// arithmetic with every rounding to single precision covered by a slack, and the thrust may
// take any value from none to full on every tick. A flight the relaxation calls impossible is
// impossible in the game; the searches prune with it and the pilot quotes it as the bound on
// how much better than its flights any flight could be.

#include <vector>

namespace pilot {

// The relaxation's own arithmetic, whatever type the flight computes in: its roundings are far
// below the slack.
using Exact = long double;

// A flight in progress: the ticks its timer has run since dt was last zero, and its state.
struct Point {
    int tick = 0;
    Exact speed = 0;   // vitesse
    Exact height = 0;  // ypos
};

// A stretch of constant thrust: `thrust` m/s of braking on each of `ticks` ticks.
struct Burn {
    int ticks = 0;
    Exact thrust = 0;
};

class Reach {
public:
    // Tables of the step factor for `ticks` ticks, beyond which nothing is proven impossible;
    // dt follows the same sequence in the descent
    // and in every climb, whatever the player does.
    explicit Reach(int ticks = 4000);

    // Whether a descent could still be judged soft ("Alunissage réussi...") burning at most
    // `units` of fuel from here on.
    bool canLand(const Point& p, int units) const;

    // Whether a climb could still end in the rendezvous zone burning at most `units`.
    bool canMeet(const Point& p, int units) const;

    // Whether a climb flying `burns` and then coasting could end in the rendezvous zone; false
    // only when it certainly cannot.
    bool mayMeet(const Point& p, const std::vector<Burn>& burns) const;

    // The least fuel any continuation must burn for that, or -1 when `fuel` does not suffice.
    int leastToLand(const Point& p, int fuel) const;
    int leastToMeet(const Point& p, int fuel) const;

    // How far single precision can take a flight from its exact course between ticks n and N.
    Exact speedSlack(int n, int N) const;
    Exact heightSlack(int n, int N) const;

    // The step factor dt on tick `tick` (1 for the first tick after dt was zero).
    Exact dt(int tick) const { return dt_[static_cast<std::size_t>(tick)]; }

private:
    template <typename Holds>
    int lastWhere(int from, Holds holds) const;

    // Prefix sums over ticks 1..i: S of dt, G of the pull 5 dt, H of G dt, Q of i dt.
    std::vector<Exact> dt_, s_, g_, h_, q_;
    int last_ = 0;
};

}  // namespace pilot
