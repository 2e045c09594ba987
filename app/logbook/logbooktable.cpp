/*
 * Lays out flights as lines of text in columns. The header and the flights' lines both go through
 * row(), which keeps them aligned, and logbookTable works out the bests once, over all the
 * entries, before it writes a line.
 */
#include "app/logbook/logbooktable.h"

#include <QStringList>

#include "app/logbook/endings.h"

namespace logbook {

namespace {

// Each column's width; a longer field widens its line rather than being cut.
constexpr int kNumber = 6;
// Fits a date of 10 characters, the 'T', a time of 8 and an offset of 6, such as +02:00.
constexpr int kFlown = 25;
constexpr int kEnding = 14;
constexpr int kSpeed = 7;
constexpr int kFuel = 5;
constexpr int kTicks = 7;
constexpr int kClimb = 6;

// The last column is not padded, so lines end without trailing spaces.
QString row(const QString& number, const QString& flown, const QString& ending,
            const QString& speed, const QString& fuel, const QString& ticks, const QString& climb,
            const QString& bests) {
    return QStringList{number.rightJustified(kNumber), flown.leftJustified(kFlown),
                       ending.leftJustified(kEnding),  speed.rightJustified(kSpeed),
                       fuel.rightJustified(kFuel),     ticks.rightJustified(kTicks),
                       climb.rightJustified(kClimb),   bests}
        .join(QLatin1Char(' '));
}

// A best without a holder equals no number and is left out. Hyphens replace the spaces in names to
// keep the field one word.
QString bestsHeld(const LogEntry& entry, const PersonalBests& bests) {
    QStringList held;
    for (const Best best : kBests) {
        if (bests.holder(best) == entry.number) {
            held << QString::fromLatin1(bestName(best)).replace(QLatin1Char(' '), QLatin1Char('-'));
        }
    }
    return held.isEmpty() ? QStringLiteral("-") : held.join(QLatin1Char(','));
}

}  // namespace

QString tableHeader() {
    return row(QStringLiteral("N"), QStringLiteral("flown"), QStringLiteral("ending"),
               QStringLiteral("speed"), QStringLiteral("fuel"), QStringLiteral("ticks"),
               QStringLiteral("climb"), QStringLiteral("bests"));
}

QString tableLine(const LogEntry& entry, const PersonalBests& bests) {
    // Qt's ISO format writes no offset for a plain local time, hence the conversion below to the
    // same time at a fixed offset.
    const QDateTime local = entry.flown.toLocalTime();
    return row(QString::number(entry.number),
               local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODate),
               QString::fromLatin1(endingName(entry.ending)),
               QString::number(static_cast<double>(entry.speed), 'f', 2),
               QString::number(entry.fuel), QString::number(entry.ticks),
               entry.climbTicks == 0 ? QStringLiteral("-") : QString::number(entry.climbTicks),
               bestsHeld(entry, bests));
}

// The bests are those among `entries`, so a partial list would credit different flights.
QString logbookTable(const std::vector<LogEntry>& entries) {
    const PersonalBests bests = personalBests(entries);
    QString text = tableHeader() + QLatin1Char('\n');
    for (const LogEntry& entry : entries) {
        text += tableLine(entry, bests) + QLatin1Char('\n');
    }
    return text;
}

}  // namespace logbook
