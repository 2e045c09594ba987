#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <string>

#include "flight/board.h"

namespace logbook {

// One flight of the logbook: how a round came to its report, and the round itself.
struct LogEntry {
    int number = 0;   // its place in the logbook, counted from 1, never given twice
    QDateTime flown;  // when the report came
    flight::Ending ending = flight::Ending::None;
    float speed = 0.0f;  // vitesse at the report
    int fuel = 0;
    std::uint64_t ticks = 0;       // from the round's New, or the game's start, to the report
    std::uint64_t climbTicks = 0;  // from the last take-off to the report; 0 for a descent's
    QString game;                  // the version of the game that flew it
    std::string script;            // from a fresh game to the report
};

}  // namespace logbook
