#include "app/window/logbooklines.h"

#include <QLocale>
#include <algorithm>

namespace {

// The pointer leads into `entries`, so it holds only while that vector is unchanged; null means no
// number was given or no entry bears it.
const logbook::LogEntry* numbered(const std::vector<logbook::LogEntry>& entries,
                                  std::optional<int> number) {
    if (!number) {
        return nullptr;
    }
    const auto found =
        std::find_if(entries.begin(), entries.end(),
                     [&](const logbook::LogEntry& e) { return e.number == *number; });
    return found == entries.end() ? nullptr : &*found;
}

// The locale picks the decimal sign: 0.5 reads "0,50" in French.
QString speedText(float speed) {
    return QLocale().toString(static_cast<double>(speed), 'f', 2);
}

}  // namespace

QString LogbookLines::endingWord(flight::Ending ending) {
    switch (ending) {
        case flight::Ending::Success:
            return tr("réussi");
        case flight::Ending::HeavyDamage:
            return tr("dégâts");
        case flight::Ending::Crash:
            return tr("crash");
        case flight::Ending::Rescue:
            return tr("sauvetage");
        case flight::Ending::BackAlready:
            return tr("retombé");
        case flight::Ending::TakeoffDamage:
            return tr("retombé, dégâts");
        case flight::Ending::TakeoffCrash:
            return tr("retombé, crash");
        // Shares the dash with a value outside the enum.
        case flight::Ending::None:
            break;
    }
    return QStringLiteral("-");
}

QStringList LogbookLines::bests(const std::vector<logbook::LogEntry>& entries,
                                const logbook::PersonalBests& holders) {
    const QString none = tr("pas encore");
    const logbook::LogEntry* fuel = numbered(entries, holders.mostFuel);
    const logbook::LogEntry* soft = numbered(entries, holders.softest);
    const logbook::LogEntry* rescue = numbered(entries, holders.fastestRescue);
    // The inner text is filled in before it goes into the outer line.
    return {
        tr("Le plus de carburant : %1")
            .arg(fuel ? tr("%1 (vol %2)").arg(fuel->fuel).arg(fuel->number) : none),
        tr("Le plus doux : %1")
            .arg(soft ? tr("%1 m/s (vol %2)").arg(speedText(soft->speed)).arg(soft->number) : none),
        tr("Le sauvetage le plus rapide : %1")
            .arg(rescue ? tr("%1 tops (vol %2)").arg(rescue->climbTicks).arg(rescue->number)
                        : none),
    };
}

QStringList LogbookLines::columns(const logbook::LogEntry& entry,
                                  const logbook::PersonalBests& holders) {
    const QString number = QString::number(entry.number);
    // Flight 7 reads "7 *" if it holds a best, else "7".
    return {
        holders.holds(entry.number) ? number + QStringLiteral(" *") : number,
        entry.flown.toLocalTime().toString(QStringLiteral("dd/MM HH:mm")),
        endingWord(entry.ending),
        speedText(entry.speed),
        QString::number(entry.fuel),
    };
}

QStringList LogbookLines::headers() {
    return {tr("vol"), tr("le"), tr("fin"), tr("m/s"), tr("carb.")};
}
