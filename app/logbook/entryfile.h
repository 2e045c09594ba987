#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "app/logbook/logentry.h"

namespace logbook {

// The flight files' format; a file of a later one is from a newer game.
constexpr int kFormat = 1;

// The text of a flight file: a header of "# key: value" comment lines, the script, and a
// last line that says the file is whole. Being comments, the header leaves the file a script
// that jox-replay and --replay play as it stands.
QByteArray entryText(const LogEntry& entry);

// Why a flight file could not be read.
struct EntryError {
    bool newer = false;  // from a newer game rather than damaged
    QString message;
};

// Reads a flight file's text; `number` is the one its name gives.
std::optional<LogEntry> readEntry(const QByteArray& text, int number, EntryError& error);

}  // namespace logbook
