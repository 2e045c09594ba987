#pragma once

#include <QString>
#include <vector>

#include "app/logbook/bests.h"
#include "app/logbook/logentry.h"

namespace logbook {

// The logbook as a table, a header line then one line per flight, oldest first. The columns
// are separated by spaces, and no field holds one, so that scripts can split them: the
// number, the date in ISO 8601 with the local offset, the ending, the touchdown speed in m/s,
// the fuel left, the round's ticks, the climb's ticks ("-" without one), and the bests held
// ("-" for none, else their names joined by commas, such as "most-fuel,softest").
QString logbookTable(const std::vector<LogEntry>& entries);

// One flight's line of the table, without its newline.
QString tableLine(const LogEntry& entry, const PersonalBests& bests);
// The table's header line, without its newline.
QString tableHeader();

}  // namespace logbook
