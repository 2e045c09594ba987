#pragma once

#include <optional>
#include <vector>

#include "app/logbook/logentry.h"

namespace logbook {

enum class Best {
    MostFuel,       // the most fuel left on a soft landing (a success)
    Softest,        // the lowest speed of a descent's touchdown that was not a crash
    FastestRescue,  // the fewest ticks from the last take-off to the rescue
};

constexpr Best kBests[] = {Best::MostFuel, Best::Softest, Best::FastestRescue};

// The numbers of the flights that hold each best. Of two equal flights the earlier keeps it.
struct PersonalBests {
    std::optional<int> mostFuel;
    std::optional<int> softest;
    std::optional<int> fastestRescue;

    std::optional<int> holder(Best best) const;
    bool holds(int number) const;
};

// The bests among `entries`, taken in their order.
PersonalBests personalBests(const std::vector<LogEntry>& entries);

// Whether `entry` does better at `best` than `holder`; flights that do not count for it never do.
bool beats(const LogEntry& entry, const LogEntry* holder, Best best);

// A best in a word or two, for the table and the window: "most fuel", "softest", "fastest rescue".
const char* bestName(Best best);

}  // namespace logbook
