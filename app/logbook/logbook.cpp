#include "app/logbook/logbook.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>
#include <cstdio>

#include "app/logbook/entryfile.h"

namespace logbook {

namespace {

const QString kSuffix = QStringLiteral(".flight");
// Another game holds the lock only while it writes one small file.
constexpr int kLockWaitMs = 10000;

// A flight file's number, from its name: digits and the suffix, nothing else.
std::optional<int> numberOf(const QString& name) {
    static const QRegularExpression pattern(QStringLiteral("^([0-9]{1,9})\\.flight$"));
    const QRegularExpressionMatch match = pattern.match(name);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    return match.captured(1).toInt();
}

// The number a name starts with, for the files moved aside too, whose numbers stay given.
int leadingNumber(const QString& name) {
    static const QRegularExpression pattern(QStringLiteral("^([0-9]{1,9})\\."));
    const QRegularExpressionMatch match = pattern.match(name);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

}  // namespace

bool writeWhole(QSaveFile& file, const QByteArray& bytes) {
    // The commit does not look at what its own flush of the buffer did: on a full disk it
    // would put a cut file in place. The flush is asked for first, and a failed one cancels.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
    }
    return file.commit();
}

Logbook::Logbook(QString folder, Complaint complain)
    : folder_(std::move(folder)), complain_(std::move(complain)) {}

QString Logbook::standardFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/logbook");
}

QString Logbook::fileName(int number) {
    return QStringLiteral("%1").arg(number, 6, 10, QLatin1Char('0')) + kSuffix;
}

void Logbook::complain(const QString& message) {
    std::fprintf(stderr, "jox: %s\n", qUtf8Printable(message));
    std::fflush(stderr);
    if (complain_) {
        complain_(message);
    }
}

std::vector<LogEntry> Logbook::read() {
    std::vector<std::pair<int, QString>> files;
    const QStringList names = QDir(folder_).entryList(QDir::Files | QDir::Hidden);
    for (const QString& name : names) {
        if (const std::optional<int> number = numberOf(name)) {
            files.emplace_back(*number, name);
        }
    }
    std::sort(files.begin(), files.end());
    std::vector<LogEntry> entries;
    for (const auto& [number, name] : files) {
        if (std::optional<LogEntry> entry = readFile(name, number)) {
            entries.push_back(std::move(*entry));
        }
    }
    return entries;
}

std::optional<LogEntry> Logbook::find(int number) {
    if (number < 1 || !QFile::exists(folder_ + QLatin1Char('/') + fileName(number))) {
        return std::nullopt;
    }
    return readFile(fileName(number), number);
}

std::optional<LogEntry> Logbook::readFile(const QString& name, int number) {
    QFile file(folder_ + QLatin1Char('/') + name);
    if (!file.open(QIODevice::ReadOnly)) {
        if (file.exists()) {
            moveAside(name, file.errorString());
        }
        return std::nullopt;  // else another game dropped it since the folder was listed
    }
    EntryError error;
    std::optional<LogEntry> entry = readEntry(file.readAll(), number, error);
    if (!entry) {
        moveAside(name, error.message);
    }
    return entry;
}

void Logbook::moveAside(const QString& name, const QString& why) {
    const QString aside =
        name + QStringLiteral(".unreadable-") +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH-mm-ss"));
    QDir dir(folder_);
    const bool moved = dir.rename(name, aside);
    if (!moved && !dir.exists(name)) {
        return;  // another game moved it first, and said so
    }
    if (said_.contains(name)) {
        return;
    }
    said_.insert(name);
    complain(moved ? QStringLiteral("the logbook's flight '%1' cannot be read (%2): kept aside "
                                    "as '%3'")
                         .arg(dir.filePath(name), why, aside)
                   : QStringLiteral("the logbook's flight '%1' cannot be read (%2), nor moved "
                                    "aside: it is left out")
                         .arg(dir.filePath(name), why));
}

int Logbook::nextNumber() const {
    int last = 0;
    const QStringList names = QDir(folder_).entryList(QDir::Files | QDir::Hidden);
    for (const QString& name : names) {
        last = std::max(last, leadingNumber(name));
    }
    return last + 1;
}

void Logbook::writeFailed(const QString& reason) {
    if (!writeFailed_) {
        writeFailed_ = true;
        complain(
            QStringLiteral("cannot keep this flight in the logbook '%1': %2").arg(folder_, reason));
    }
}

bool Logbook::write(const LogEntry& entry) {
    QSaveFile file(folder_ + QLatin1Char('/') + fileName(entry.number));
    if (!file.open(QIODevice::WriteOnly)) {
        writeFailed(file.errorString());
        return false;
    }
    if (!writeWhole(file, entryText(entry))) {
        writeFailed(file.errorString());
        return false;
    }
    writeFailed_ = false;
    return true;
}

void Logbook::prune(const std::vector<LogEntry>& entries) {
    const std::ptrdiff_t older = static_cast<std::ptrdiff_t>(entries.size()) - kKeptFlights;
    if (older <= 0) {
        return;
    }
    const PersonalBests bests = personalBests(entries);
    for (auto entry = entries.begin(); entry != entries.begin() + older; ++entry) {
        if (!bests.holds(entry->number)) {
            QFile::remove(folder_ + QLatin1Char('/') + fileName(entry->number));
        }
    }
}

std::optional<Added> Logbook::add(const RoundReport& report, const QDateTime& flown) {
    if (!QDir().mkpath(folder_)) {
        writeFailed(QStringLiteral("the folder cannot be made"));
        return std::nullopt;
    }
    QLockFile lock(folder_ + QStringLiteral("/.lock"));
    // Only a lock whose game is gone is stale: a slow writer keeps its turn.
    lock.setStaleLockTime(0);
    if (!lock.tryLock(kLockWaitMs)) {
        writeFailed(lock.error() == QLockFile::LockFailedError
                        ? QStringLiteral("another game keeps it locked")
                        : QStringLiteral("its lock file cannot be made"));
        return std::nullopt;
    }
    std::vector<LogEntry> entries = read();
    Added added;
    LogEntry& entry = added.entry;
    entry.number = nextNumber();
    entry.flown = flown;
    entry.ending = report.ending;
    entry.speed = report.speed;
    entry.fuel = report.fuel;
    entry.ticks = report.ticks;
    entry.climbTicks = report.climbTicks;
    entry.game = QStringLiteral(JOX_VERSION);
    entry.script = report.script;
    if (!write(entry)) {
        return std::nullopt;
    }
    const PersonalBests before = personalBests(entries);
    for (const Best best : kBests) {
        const std::optional<int> holder = before.holder(best);
        const auto held = std::find_if(entries.begin(), entries.end(), [&](const LogEntry& e) {
            return holder && e.number == *holder;
        });
        if (beats(entry, held == entries.end() ? nullptr : &*held, best)) {
            added.bests.push_back(best);
        }
    }
    entries.push_back(entry);
    prune(entries);
    return added;
}

}  // namespace logbook
