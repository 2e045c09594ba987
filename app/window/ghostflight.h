#pragma once

#include <QObject>
#include <cstdint>
#include <optional>
#include <string>

#include "app/logbook/flighttrace.h"
#include "app/logbook/logbook.h"

class Driver;
class GhostCraft;
class QWidget;

// The ghost of the player's best landing (the one with the most fuel left, or before there is
// one the best landing jox-pilot found): a faint second craft beside the real one that flies
// that landing's descent tick for tick, from each New, so that the player sees where the best
// was at this moment of the round. It follows the driver's ticks and touches nothing of the
// flight: the flight, its recording and the real craft are the same with it or without it.
class GhostFlight : public QObject {
    Q_OBJECT
public:
    // The ghost flies beside `craft`, the descent's lander, in its parent; its landing comes
    // from `book`.
    GhostFlight(Driver& driver, logbook::Logbook& book, QWidget& craft, QObject* parent);

    // Switches the ghost on or off, for this descent and the next ones.
    void toggle();
    bool isOn() const { return on_; }
    // On, and the round is in its descent or on the ground after it: the climb is not the
    // landing's.
    bool isShown() const;

    // A flight was kept: a new most-fuel best is flown from the next New on.
    void kept(const logbook::Added& added);

    // How many of the next descent ticks, up to `limit`, leave the ghost where it stands.
    int stillAhead(int limit) const;

    const GhostCraft& craft() const { return *craft_; }
    // The descent's ticks since the round's New, or since the game's start.
    std::uint64_t tick() const { return tick_; }
    // The landing the ghost flies, tick by tick.
    const logbook::FlightTrace& trace() const { return trace_; }

private:
    void acted(const replay::Command& action);
    void load();
    void take(const std::string& script);
    int topAt(std::uint64_t tick) const;
    bool willShow() const;
    void place();

    Driver& driver_;
    logbook::Logbook& book_;
    GhostCraft* craft_;
    logbook::FlightTrace trace_;
    std::optional<std::string> next_;  // a better landing, flown from the next New
    std::uint64_t tick_ = 0;
    int startTop_ = 0;  // the craft's top at the round's start
    bool on_ = false;
    bool loaded_ = false;
    bool climbing_ = false;
    bool restarting_ = false;  // between New's announcement and its handler's end
};
