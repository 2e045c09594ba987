/*
 * Passes the driver's actions and ticks to the round keeper, puts the report a tick may bring into
 * the logbook, and emits kept() when the book returns a result.
 */
#include "app/play/roundlog.h"

#include <QDateTime>

RoundLog::RoundLog(Driver& driver, logbook::Logbook::Complaint complain, QObject* parent)
    : QObject(parent),
      driver_(driver),
      book_(logbook::Logbook::standardFolder(), std::move(complain)) {
    connect(&driver_, &Driver::acted, this,
            [this](const replay::Command& action) { keeper_.action(action, driver_.flight()); });
    connect(&driver_, &Driver::flightTicked, this, &RoundLog::ticked);
}

void RoundLog::ticked(Tick which, const flight::Events& step) {
    using Timer = logbook::RoundKeeper::Timer;
    const std::optional<logbook::RoundReport> report =
        keeper_.tick(which == Tick::Timer1 ? Timer::Descent : Timer::Climb, step, driver_.flight());
    // The keeper has already had the tick: it is fed during a replay too, so that a round taken
    // over midway has its beginning.
    if (!report || driver_.replaying()) {
        return;
    }
    if (const std::optional<logbook::Added> added =
            book_.add(*report, QDateTime::currentDateTimeUtc())) {
        emit kept(*added);
    }
}
