#include "app/window/ghostflight.h"

#include <QWidget>
#include <algorithm>

#include "app/logbook/bests.h"
#include "app/play/driver.h"
#include "app/window/chartcurves.h"
#include "scene/ghostcraft.h"
#include "scene/pictures.h"

GhostFlight::GhostFlight(Driver& driver, logbook::Logbook& book, QWidget& craft, QObject* parent)
    : QObject(parent), driver_(driver), book_(book), craft_(new GhostCraft(craft.parentWidget())) {
    craft_->setObjectName(QStringLiteral("ghost"));
    craft_->setPicture(loadPicture(QStringLiteral("jox")));
    // The craft's box shows what it shows of the picture.
    craft_->resize(craft.size());
    craft_->move(GhostCraft::leftBeside(craft.geometry()), craft.y());
    startTop_ = craft.y();
    // Over the scene, under the craft and all that stands over it: the dust cloud, the signs.
    craft_->stackUnder(&craft);
    craft_->hide();

    // New is announced before the ticks slept through in the round it ends are run, and the
    // timers count their quiet ticks inside its handler: until it is done, the ghost answers
    // for the round that begins, and it counts from that round's first tick once New is made.
    connect(&driver_, &Driver::descentStarting, this, [this] {
        restarting_ = true;
        if (next_) {
            take(*next_);
            next_.reset();
        }
    });
    connect(&driver_, &Driver::acted, this, &GhostFlight::acted);
    connect(&driver_, &Driver::flightTicked, this, [this](Tick which, const flight::Events&) {
        if (which == Tick::Timer1) {
            ++tick_;
            place();
        }
    });
    // The ghost moves on ticks the flight alone would sleep through: those are woken for, so
    // that it stands at its tick's top whenever the scene is painted. Counting the ticks as
    // they are delivered is exact at every paint on its own, since the slept ticks are run
    // before any tick that shows; but a ghost that moves while the craft stands still would
    // otherwise wait for the craft's next move to be seen moving.
    driver_.setDescentAlsoMoves([this](int limit) { return stillAhead(limit); });
}

void GhostFlight::acted(const replay::Command& action) {
    if (action.verb == replay::Verb::New) {
        startTop_ = driver_.flight().board().joxTop;
        restarting_ = false;
        climbing_ = false;
        tick_ = 0;
        place();
    } else if (action.verb == replay::Verb::Takeoff && driver_.flight().board().timer4) {
        climbing_ = true;
        place();
    }
}

void GhostFlight::toggle() {
    on_ = !on_;
    if (on_ && !loaded_) {
        load();
    }
    place();
}

// The player's best landing as the logbook holds it, else the pilot's.
void GhostFlight::load() {
    loaded_ = true;
    const std::vector<logbook::LogEntry> entries = book_.read();
    const logbook::PersonalBests bests = logbook::personalBests(entries);
    if (bests.mostFuel) {
        for (const logbook::LogEntry& e : entries) {
            if (e.number == *bests.mostFuel) {
                take(e.script);
                return;
            }
        }
    }
    trace_ = logbook::traceRound(shippedBestLanding());
}

void GhostFlight::take(const std::string& script) {
    trace_ = logbook::traceRound(scriptCommands(script));
}

void GhostFlight::kept(const logbook::Added& added) {
    if (std::find(added.bests.begin(), added.bests.end(), logbook::Best::MostFuel) ==
        added.bests.end()) {
        return;
    }
    if (loaded_) {
        next_ = added.entry.script;  // the ghost of this round stays the one it began with
    }
}

bool GhostFlight::isShown() const {
    return on_ && !trace_.samples.empty() && !climbing_;
}

// Every round begins where the craft stands at its start, which is not where a fresh game's
// stands: New puts the craft at the scene's very top. From the first tick on, the landing's
// own tops; after its touchdown the ghost stays where it came down.
int GhostFlight::topAt(std::uint64_t tick) const {
    if (tick == 0) {
        // Inside New the flight already stands where the round begins.
        return restarting_ ? driver_.flight().board().joxTop : startTop_;
    }
    const std::size_t last = trace_.samples.size() - 1;
    return trace_.samples[std::min<std::uint64_t>(tick, last)].craftTop;
}

// What the ghost will show once the driver's current step is over: inside New, the round that
// begins, from its start.
bool GhostFlight::willShow() const {
    return on_ && !trace_.samples.empty() && (restarting_ || !climbing_);
}

int GhostFlight::stillAhead(int limit) const {
    if (!willShow()) {
        return limit;
    }
    const std::uint64_t now = restarting_ ? 0 : tick_;
    const int top = topAt(now);
    int still = 0;
    while (still < limit && topAt(now + static_cast<std::uint64_t>(still) + 1) == top) {
        ++still;
    }
    return still;
}

void GhostFlight::place() {
    if (!isShown()) {
        craft_->hide();
        return;
    }
    craft_->setTop(topAt(tick_));
    craft_->show();
}
