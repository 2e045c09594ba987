#include "app/logbook/logbook.h"

#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/logbook/entryfile.h"

namespace logbook {

namespace {

const QString kSuffix = QStringLiteral(".flight");
// Numbers another game may take between our look at the folder and our rename.
constexpr int kPlaceAttempts = 100;
constexpr int kLeftoverSeconds = 60;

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

enum class Claim { Done, Taken, Failed };

// Gives `pending` the name `target` unless a file has it already: a hard link is made only
// where no file is, in one step, which a rename cannot promise. Where the folder's file system
// has no hard links, a rename after a look is the next best.
Claim claim(const QString& pending, const QString& target) {
    const QByteArray from = QFile::encodeName(pending);
    const QByteArray to = QFile::encodeName(target);
    if (::link(from.constData(), to.constData()) == 0) {
        ::unlink(from.constData());
        return Claim::Done;
    }
    if (errno == EEXIST) {
        return Claim::Taken;
    }
    if (errno != EPERM && errno != ENOTSUP && errno != ENOSYS) {
        return Claim::Failed;
    }
    if (QFile::exists(target)) {
        return Claim::Taken;
    }
    return ::rename(from.constData(), to.constData()) == 0 ? Claim::Done : Claim::Failed;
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

bool Logbook::write(const QString& path, const LogEntry& entry) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        writeFailed(file.errorString());
        return false;
    }
    if (!writeWhole(file, entryText(entry))) {
        writeFailed(file.errorString());
        return false;
    }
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

QString Logbook::pendingName() const {
    return QStringLiteral("%1/pending-%2-%3.tmp")
        .arg(folder_)
        .arg(QCoreApplication::applicationPid())
        .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
}

// What a game killed between writing its flight and renaming it left: a writer renames its
// file a moment after writing it, so one left for a minute is nobody's.
void Logbook::dropLeftovers() const {
    QDir dir(folder_);
    const QStringList names =
        dir.entryList({QStringLiteral("pending-*.tmp")}, QDir::Files | QDir::Hidden);
    const QDateTime old = QDateTime::currentDateTimeUtc().addSecs(-kLeftoverSeconds);
    for (const QString& name : names) {
        if (QFileInfo(dir.filePath(name)).lastModified().toUTC() < old) {
            dir.remove(name);
        }
    }
}

bool Logbook::place(LogEntry& entry) {
    const QString pending = pendingName();
    for (int attempt = 0; attempt < kPlaceAttempts; ++attempt) {
        entry.number = nextNumber();
        if (!write(pending, entry)) {
            return false;
        }
        switch (claim(pending, folder_ + QLatin1Char('/') + fileName(entry.number))) {
            case Claim::Done:
                return true;
            case Claim::Taken:
                continue;  // another game took the number in between: the next one
            case Claim::Failed:
                QFile::remove(pending);
                writeFailed(QString::fromLocal8Bit(std::strerror(errno)));
                return false;
        }
    }
    QFile::remove(pending);
    writeFailed(QStringLiteral("no number could be given to it"));
    return false;
}

std::optional<Added> Logbook::add(const RoundReport& report, const QDateTime& flown) {
    if (!QDir().mkpath(folder_)) {
        writeFailed(QStringLiteral("the folder cannot be made"));
        return std::nullopt;
    }
    std::vector<LogEntry> entries = read();
    Added added;
    LogEntry& entry = added.entry;
    entry.flown = flown;
    entry.ending = report.ending;
    entry.speed = report.speed;
    entry.fuel = report.fuel;
    entry.ticks = report.ticks;
    entry.climbTicks = report.climbTicks;
    entry.game = QStringLiteral(JOX_VERSION);
    entry.script = report.script;
    if (!place(entry)) {
        return std::nullopt;
    }
    writeFailed_ = false;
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
    dropLeftovers();
    return added;
}

}  // namespace logbook
