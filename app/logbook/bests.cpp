/*
 * Finds, for each kind of best, the flight that holds it in a list of entries. personalBests()
 * walks the list once per kind and lets beats() decide whether an entry replaces the holder so
 * far; beats() first asks counts() whether the entry's ending qualifies. The result keeps flight
 * numbers, not pointers into the list.
 */
#include "app/logbook/bests.h"

#include "app/logbook/endings.h"

namespace logbook {

namespace {

bool counts(const LogEntry& entry, Best best) {
    switch (best) {
        case Best::MostFuel:
            return entry.ending == flight::Ending::Success;
        case Best::Softest:
            return isLanding(entry.ending);
        case Best::FastestRescue:
            return entry.ending == flight::Ending::Rescue;
    }
    return false;
}

std::optional<int>& slot(PersonalBests& bests, Best best) {
    switch (best) {
        case Best::MostFuel:
            return bests.mostFuel;
        case Best::Softest:
            return bests.softest;
        case Best::FastestRescue:
            break;
    }
    return bests.fastestRescue;
}

}  // namespace

std::optional<int> PersonalBests::holder(Best best) const {
    // slot() needs an object it may modify, hence the copy. The optional is returned by value, so
    // nothing refers to the copy afterwards.
    PersonalBests copy = *this;
    return slot(copy, best);
}

bool PersonalBests::holds(int number) const {
    // An empty optional equals no number, so a best without a holder matches no flight.
    return mostFuel == number || softest == number || fastestRescue == number;
}

bool beats(const LogEntry& entry, const LogEntry* holder, Best best) {
    if (!counts(entry, best)) {
        return false;
    }
    if (holder == nullptr) {
        return true;
    }
    // The comparisons are strict so that a tie keeps the earlier flight: with fuel 40, 55, 55 the
    // second entry stays the holder.
    switch (best) {
        case Best::MostFuel:
            return entry.fuel > holder->fuel;
        case Best::Softest:
            return entry.speed < holder->speed;
        case Best::FastestRescue:
            return entry.climbTicks < holder->climbTicks;
    }
    return false;
}

PersonalBests personalBests(const std::vector<LogEntry>& entries) {
    PersonalBests bests;
    for (const Best best : kBests) {
        const LogEntry* holder = nullptr;
        for (const LogEntry& entry : entries) {
            if (beats(entry, holder, best)) {
                holder = &entry;
            }
        }
        if (holder != nullptr) {
            slot(bests, best) = holder->number;
        }
    }
    return bests;
}

const char* bestName(Best best) {
    switch (best) {
        case Best::MostFuel:
            return "most fuel";
        case Best::Softest:
            return "softest";
        case Best::FastestRescue:
            return "fastest rescue";
    }
    return "";
}

}  // namespace logbook
