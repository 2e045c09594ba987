// What each handler reports it did, against what it really did to the board: the window shows
// only the controls a step reports written, so a field changed without its report would stay
// wrong on the screen.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "flight/flight.h"
#include "tests/flight/pilot.h"

using flight::Board;
using flight::Events;
using jox_test::Pilot;

namespace {

// The controls whose fields differ between two boards.
std::uint32_t changedControls(const Board& a, const Board& b) {
    using namespace flight;
    // One bit for each control, in the same layout as Events::written, so the two can be masked
    // against each other.
    std::uint32_t changed = 0;
    auto mark = [&changed](bool differs, std::uint32_t control) {
        changed |= differs ? control : 0;
    };
    // The picture of jox isn't compared here: it is reported through joxDrawn rather than a bit,
    // and Witness::step checks it apart.
    mark(a.joxTop != b.joxTop || a.joxVisible != b.joxVisible, kJox);
    mark(a.moduleTop != b.moduleTop || a.moduleVisible != b.moduleVisible, kModule);
    mark(a.baseVisible != b.baseVisible, kBase);
    mark(a.flam1Top != b.flam1Top || a.flam1Visible != b.flam1Visible, kFlam1);
    mark(a.luxTop != b.luxTop || a.luxVisible != b.luxVisible, kLux);
    mark(a.nuageVisible != b.nuageVisible, kNuage);
    mark(a.limiteHeight != b.limiteHeight, kLimite);
    // Fuel and dial share one bit, as the three timers do below, so a change in either calls for
    // the same report.
    mark(a.fuel != b.fuel || a.dial != b.dial, kGauge);
    mark(a.slider != b.slider, kPower);
    mark(a.engine != b.engine, kMot);
    mark(a.label1 != b.label1, kLabel1);
    mark(a.rapport != b.rapport, kRapport);
    mark(a.comdecollVisible != b.comdecollVisible, kComdecoll);
    mark(a.timer1 != b.timer1 || a.timer3 != b.timer3 || a.timer4 != b.timer4, kTimers);
    return changed;
}

// Runs one handler and holds its report to what it changed.
class Witness {
public:
    // Only missing reports fail: a handler may report a control it wrote with the same value. If
    // kJox and kLux changed and only kJox was reported, kLux is left over and the step fails.
    void step(const char* name, const std::function<const Events&()>& handler) {
        // Must be a copy, to keep the state from before the handler runs.
        const Board before = p.board();
        const Events step = handler();
        const Board& after = p.board();
        const std::uint32_t unreported = changedControls(before, after) & ~step.written;
        EXPECT_EQ(unreported, 0u) << name << " changed controls it did not report";
        const bool newPicture = after.joxPicture != before.joxPicture;
        // Reads as an implication: if the picture changed, the step must have drawn the new one.
        EXPECT_TRUE(!newPicture || step.joxDrawn == after.joxPicture)
            << name << " changed the picture of jox without drawing it";
        const bool newStages = after.moduleDrawn != before.moduleDrawn;
        EXPECT_TRUE(!newStages || step.stagesDrawn) << name << " did not draw the stages";
        ++steps;
    }
    // The count is an upper limit, since the loop ends once neither flight timer runs. A free fall
    // from the reset stops after 1522 of the 2000 ticks asked for.
    void ticks(int count) {
        for (int i = 0; i < count && (p.board().timer1 || p.board().timer4); ++i) {
            if (p.board().timer1) {
                // The return type is spelled out because a lambda would otherwise return Events by
                // value, and the reference handed on would point to a destroyed temporary.
                step("Timer1Timer", [this]() -> const Events& { return p.game.Timer1Timer(); });
            } else {
                step("Timer4Timer", [this]() -> const Events& { return p.game.Timer4Timer(); });
            }
        }
    }

    Pilot p;
    int steps = 0;
};

TEST(Events, EveryHandlerReportsEveryControlItChanged) {
    Witness w;
    auto engine = [&w](bool down) {
        w.step("setEngine", [&w, down]() -> const Events& { return w.p.game.setEngine(down); });
    };
    auto slider = [&w](int position) {
        w.step("moveSlider",
               [&w, position]() -> const Events& { return w.p.game.moveSlider(position); });
    };
    auto takeoff = [&w] {
        w.step("comdecollClick", [&w]() -> const Events& { return w.p.game.comdecollClick(); });
    };
    auto renew = [&w] {
        w.step("comnewClick", [&w]() -> const Events& { return w.p.game.comnewClick(); });
    };
    // Calls both handlers directly, whether or not their timers are on.
    auto blink = [&w] {
        w.step("Timer2Timer", [&w]() -> const Events& { return w.p.game.Timer2Timer(); });
        w.step("Timer3Timer", [&w]() -> const Events& { return w.p.game.Timer3Timer(); });
    };

    // A free fall to a crash, then a braked descent to a soft landing, a take-off that climbs
    // to the rendezvous, one that falls back wrecked, and a tank run dry.
    w.ticks(2000);
    blink();
    renew();
    w.ticks(1455);
    slider(5);
    engine(true);
    w.ticks(2000);
    // The take-off below needs a landed, intact craft, so there is no point in going on without
    // this report.
    ASSERT_EQ(w.p.board().rapport, jox_test::kSuccess);
    blink();
    takeoff();
    slider(0);
    w.ticks(3000);
    renew();
    w.p.landSoftly();
    takeoff();
    // Position 10 gives no thrust, which is what brings this take-off back down.
    slider(10);
    w.ticks(10000);
    renew();
    slider(0);
    engine(true);
    // At position 0 a tick burns 10, so the 2000 units are gone after 200 ticks and the last 50
    // run on an empty tank.
    w.ticks(250);
    engine(false);
    blink();
    // Beyond the positions 0 to 10, so the report is also checked for a value off the scale.
    slider(20);
    w.step("onpowchange", [&w]() -> const Events& { return w.p.game.onpowchange(); });
    w.step("FormCreate", [&w]() -> const Events& { return w.p.game.FormCreate(); });
    // Guards against a hollow pass: if a flight ended early or never started, few steps would be
    // checked and nothing else would show it.
    EXPECT_GT(w.steps, 5000);
}

TEST(Events, TheDotAndTheWipeAreReportedWhereTheyHappen) {
    Pilot p;
    const Events first = p.game.Timer1Timer();
    EXPECT_EQ(first.dot, (flight::Dot{352, 362}));
    EXPECT_FALSE(first.columnWiped);
    EXPECT_FALSE(first.joxDrawn) << "a descent step draws no picture";

    const Events renewed = p.game.comnewClick();
    EXPECT_TRUE(renewed.columnWiped);
    EXPECT_EQ(renewed.joxDrawn, flight::Picture::Jox) << "New draws the intact craft again";

    const Events blink = p.game.Timer2Timer();
    EXPECT_FALSE(blink.dot);
    // An exact match, so a control reported without need fails here, which Witness would let
    // through.
    EXPECT_EQ(blink.written, flight::kLux);
}

}  // namespace
