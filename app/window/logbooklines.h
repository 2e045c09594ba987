#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <vector>

#include "app/logbook/bests.h"
#include "app/logbook/logentry.h"

// What the logbook's view says of the flights, in the game's words.
class LogbookLines {
    Q_DECLARE_TR_FUNCTIONS(LogbookLines)
public:
    // How a flight ended, in a word or two: "réussi", "crash", "sauvetage" ...
    static QString endingWord(flight::Ending ending);
    // The three personal bests, one line each, with the flight that holds it.
    static QStringList bests(const std::vector<logbook::LogEntry>& entries,
                             const logbook::PersonalBests& holders);
    // A flight's columns in the list: its number (a star for a best it holds), when it was
    // flown, how it ended, the touchdown speed and the fuel left.
    static QStringList columns(const logbook::LogEntry& entry,
                               const logbook::PersonalBests& holders);
    static QStringList headers();
};
