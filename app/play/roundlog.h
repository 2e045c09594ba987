#pragma once

#include <QObject>

#include "app/logbook/logbook.h"
#include "app/logbook/roundkeeper.h"
#include "app/play/driver.h"

// Keeps every round the player flies in the logbook, as the driver plays it: its commands and
// its ticks, and the report it came to. A round the game flew by itself to its report (a
// replay, Show me) is the game's, not the player's, and is not kept; one the player took over
// is.
class RoundLog : public QObject {
    Q_OBJECT
public:
    RoundLog(Driver& driver, logbook::Logbook::Complaint complain, QObject* parent = nullptr);

    logbook::Logbook& book() { return book_; }

signals:
    // A round was kept, and took these bests.
    void kept(const logbook::Added& added);

private:
    void ticked(Tick which, const flight::Events& step);

    Driver& driver_;
    logbook::RoundKeeper keeper_;
    logbook::Logbook book_;
};
