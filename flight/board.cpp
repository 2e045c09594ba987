#include "flight/board.h"

#include <tuple>

namespace flight {

namespace {

auto fields(const Board& b) {
    return std::tie(b.joxTop, b.joxVisible, b.joxPicture, b.moduleTop, b.moduleVisible,
                    b.moduleDrawn, b.baseVisible, b.baseDrawn, b.flam1Top, b.flam1Visible, b.luxTop,
                    b.luxVisible, b.nuageVisible, b.limiteHeight, b.fuel, b.dial, b.slider,
                    b.engine, b.label1, b.rapport, b.ending, b.comdecollVisible, b.timer1, b.timer3,
                    b.timer4);
}

// A field added to the board must join the comparison above; the size catches a forgotten one.
static_assert(sizeof(Board) == 128, "compare every field of Board in fields()");

}  // namespace

bool Board::operator==(const Board& other) const {
    return fields(*this) == fields(other);
}

}  // namespace flight
