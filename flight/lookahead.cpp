#include "flight/lookahead.h"

namespace flight {

namespace {

// A step shows nothing new when it draws nothing but the dot already on top of the trail.
bool drawsNothingNew(const Events& step, const Dot* shownDot) {
    return !step.joxDrawn && !step.stagesDrawn && !step.columnWiped &&
           (!step.dot || (shownDot != nullptr && *step.dot == *shownDot));
}

}  // namespace

int quietSteps(const Flight& flight, Step step, int limit) {
    const Events& last = flight.lastStep();
    // A wiped column holds no dot, whatever the wiping handler drew before the wipe.
    const Dot* shownDot = last.dot && !last.columnWiped ? &*last.dot : nullptr;
    Flight ahead = flight;
    int quiet = 0;
    while (quiet < limit) {
        const Events& next = (ahead.*step)();
        if (!drawsNothingNew(next, shownDot) || ahead.board() != flight.board()) {
            break;
        }
        ++quiet;
    }
    return quiet;
}

}  // namespace flight
