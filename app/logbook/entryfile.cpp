/*
 * Turns a logbook entry into the text of a flight file and back. The text is a title line, a block
 * of "# key: value" lines, the replay script and a closing line. readEntry() checks the title, the
 * format and the closing line before it reads the fields and the script; the first check that
 * fails fills the EntryError and ends the reading without an entry.
 */
#include "app/logbook/entryfile.h"

#include <QHash>
#include <QList>
#include <limits>

#include "app/logbook/endings.h"
#include "script/script.h"

namespace logbook {

namespace {

const QByteArray kTitle = "# JOX logbook, flight ";
const QByteArray kEnd = "# end of the flight";
const QByteArray kHeaderStart = "# ";

QByteArray header(const char* key, const QByteArray& value) {
    return kHeaderStart + key + ": " + value + "\n";
}

// Returns false so that a check can report and leave in one statement. It sets the message alone,
// so a `newer` flag set beforehand survives.
bool fail(EntryError& error, const QString& message) {
    error.message = message;
    return false;
}

// The "# key: value" lines after the title, up to the first line that is not one.
QHash<QByteArray, QByteArray> headerFields(const QList<QByteArray>& lines, int& next) {
    QHash<QByteArray, QByteArray> fields;
    // Starts at 1 to pass over the title, and leaves `next` at the line where the script begins.
    for (next = 1; next < lines.size(); ++next) {
        const QByteArray& line = lines[next];
        const int colon = line.indexOf(": ");
        if (!line.startsWith(kHeaderStart) || colon < 0) {
            break;
        }
        // In "# fuel: 120" the colon is at 6, so the key is the 4 characters from 2 and the value
        // starts at 8. A repeated key keeps its last value.
        fields.insert(line.mid(2, colon - 2), line.mid(colon + 2));
    }
    return fields;
}

// Parses at the widest unsigned type and checks the range before narrowing, so a number too large
// for T is refused instead of wrapping. `value` is left alone on failure.
template <typename T>
bool number(const QByteArray& text, T& value) {
    bool ok = false;
    const qulonglong n = text.toULongLong(&ok);
    if (!ok || n > static_cast<qulonglong>(std::numeric_limits<T>::max())) {
        return false;
    }
    value = static_cast<T>(n);
    return true;
}

bool readFields(const QHash<QByteArray, QByteArray>& fields, LogEntry& entry, EntryError& error) {
    for (const char* key : {"flown", "ending", "speed", "fuel", "ticks", "climb-ticks"}) {
        if (!fields.contains(key)) {
            return fail(error, QStringLiteral("no '%1' in its header").arg(QLatin1String(key)));
        }
    }
    entry.flown = QDateTime::fromString(QString::fromLatin1(fields["flown"]), Qt::ISODateWithMs);
    if (!entry.flown.isValid()) {
        return fail(error, QStringLiteral("a bad date"));
    }
    // "none" is refused here too, since endingNamed() gives nothing for it.
    const std::optional<flight::Ending> ending = endingNamed(fields["ending"].toStdString());
    if (!ending) {
        return fail(error, QStringLiteral("an unknown ending"));
    }
    entry.ending = *ending;
    bool ok = false;
    entry.speed = fields["speed"].toFloat(&ok);
    if (!ok || !number(fields["fuel"], entry.fuel) || !number(fields["ticks"], entry.ticks) ||
        !number(fields["climb-ticks"], entry.climbTicks)) {
        return fail(error, QStringLiteral("a bad number in its header"));
    }
    // "game" is not among the required keys: without it the entry gets an empty string.
    entry.game = QString::fromUtf8(fields.value("game"));
    return true;
}

bool readScript(const QList<QByteArray>& lines, int from, LogEntry& entry, EntryError& error) {
    std::string script;
    for (int i = from; i < lines.size(); ++i) {
        // Splitting the text took the newlines off; they go back on so that the script is stored
        // as it was written.
        script += lines[i].toStdString() + "\n";
    }
    replay::ScriptReader reader;
    if (!reader.feed(script) || !reader.finish()) {
        // The reader counts from the script's first line, the entry from its title.
        return fail(error, QStringLiteral("line %1: %2")
                               .arg(static_cast<qulonglong>(reader.error().line) + from)
                               .arg(QString::fromStdString(reader.error().message)));
    }
    entry.script = std::move(script);
    return true;
}

}  // namespace

QByteArray entryText(const LogEntry& entry) {
    QByteArray text = kTitle + QByteArray::number(entry.number) + "\n";
    text += header("format", QByteArray::number(kFormat));
    text += header("flown", entry.flown.toUTC().toString(Qt::ISODateWithMs).toLatin1());
    text += header("ending", endingName(entry.ending));
    // Nine significant digits give the single-precision speed back exactly.
    text += header("speed", QByteArray::number(entry.speed, 'g', 9));
    text += header("fuel", QByteArray::number(entry.fuel));
    text += header("ticks", QByteArray::number(static_cast<qulonglong>(entry.ticks)));
    text += header("climb-ticks", QByteArray::number(static_cast<qulonglong>(entry.climbTicks)));
    text += header("game", entry.game.toUtf8());
    // A script that is not empty has to end with a newline, or the closing line would join its
    // last line and readEntry() would call the file cut short.
    text += QByteArray::fromStdString(entry.script);
    return text + kEnd + "\n";
}

std::optional<LogEntry> readEntry(const QByteArray& text, int number, EntryError& error) {
    error = EntryError{};
    QList<QByteArray> lines = text.split('\n');
    if (!lines[0].startsWith(kTitle)) {
        fail(error, QStringLiteral("it is not a flight of the logbook"));
        return std::nullopt;
    }
    int next = 0;
    const QHash<QByteArray, QByteArray> fields = headerFields(lines, next);
    int format = 0;
    // The parameter `number` hides the function of that name, hence the qualified call. A missing
    // format reads as empty text and is refused here.
    if (!logbook::number(fields.value("format"), format) || format < 1) {
        fail(error, QStringLiteral("no format in its header"));
        return std::nullopt;
    }
    // Comes before the closing line and the fields are checked, so a newer file is reported as
    // newer even if those have changed.
    if (format > kFormat) {
        error.newer = true;
        fail(error, QStringLiteral("it is of format %1, from a newer game").arg(format));
        return std::nullopt;
    }
    // A whole file ends with the closing line and its newline, so that a cut one is told.
    if (lines.size() < next + 2 || !lines.takeLast().isEmpty() || lines.takeLast() != kEnd) {
        fail(error, QStringLiteral("it is cut short"));
        return std::nullopt;
    }
    LogEntry entry;
    // The number is the caller's; the one in the title is not compared with it. By now the closing
    // line and the empty piece after it are off `lines`, so everything from `next` on is script.
    entry.number = number;
    if (!readFields(fields, entry, error) || !readScript(lines, next, entry, error)) {
        return std::nullopt;
    }
    return entry;
}

}  // namespace logbook
