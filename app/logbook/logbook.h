#pragma once

#include <QDateTime>
#include <QSet>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "app/logbook/bests.h"
#include "app/logbook/logentry.h"
#include "app/logbook/roundkeeper.h"

class QSaveFile;

namespace logbook {

// A flight just kept, and the bests it took from the flights before it.
struct Added {
    LogEntry entry;
    std::vector<Best> bests;
};

// The logbook on disk: one file per flight in a folder of its own, each written aside and
// renamed into place, so that a reader finds every flight whole or not at all. The rename
// never replaces a file, so that two games at once never give one number twice nor drop
// each other's flights, and a game killed while it writes holds nothing up. A flight file that
// cannot be read, damaged or from a newer game, is renamed aside with the date in its new name,
// never written over. What goes wrong is said once, on standard error and through the complaint;
// the game plays on. Writes `bytes` to an open `file` and puts it in place, or leaves the old file
// as it was and false, with the reason in the file's errorString().
bool writeWhole(QSaveFile& file, const QByteArray& bytes);

class Logbook {
public:
    using Complaint = std::function<void(const QString& message)>;

    // The flights kept besides every personal best: the latest ones.
    static constexpr int kKeptFlights = 1000;

    explicit Logbook(QString folder, Complaint complain = {});

    // "logbook" in the game's data folder, as the desktop names it (XDG_DATA_HOME).
    static QString standardFolder();

    const QString& folder() const { return folder_; }

    // Every flight kept, in their order; unreadable ones are moved aside first.
    std::vector<LogEntry> read();
    // One flight by its number.
    std::optional<LogEntry> find(int number);

    // Keeps `report`, whose report came at `flown`, and drops the oldest flights past the
    // bound. Nothing when it could not be written; that was said.
    std::optional<Added> add(const RoundReport& report, const QDateTime& flown);

    // The name of the file that keeps flight `number`.
    static QString fileName(int number);

private:
    std::optional<LogEntry> readFile(const QString& name, int number);
    void moveAside(const QString& name, const QString& why);
    int nextNumber() const;
    void prune(const std::vector<LogEntry>& entries);
    bool write(const QString& path, const LogEntry& entry);
    bool place(LogEntry& entry);
    QString pendingName() const;
    void dropLeftovers() const;
    void complain(const QString& message);
    void writeFailed(const QString& reason);

    QString folder_;
    Complaint complain_;
    QSet<QString> said_;        // files already said to be unreadable
    bool writeFailed_ = false;  // said since the last flight that was written
};

}  // namespace logbook
