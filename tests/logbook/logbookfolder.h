/*
 * Gives the logbook tests a temporary home, a logbook in a folder of it, and helpers that make
 * reports and times and handle raw files. SetUp runs before each test body, and the home is
 * deleted with the fixture, so no flight passes from one test to the next.
 */
#pragma once

// Every logbook test works in a folder of its own, with XDG_DATA_HOME pointing there too, so
// that nothing reads or writes the home of whoever runs the tests.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>
#include <string>

#include "app/logbook/entryfile.h"
#include "app/logbook/logbook.h"
#include "app/logbook/roundkeeper.h"

namespace jox_test {

class LogbookFolder : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes the test framework skip the test body.
        ASSERT_TRUE(home_.isValid());
        qputenv("XDG_DATA_HOME", home_.path().toLocal8Bit());
    }

    QString home() const { return home_.path(); }
    // Where the game keeps its logbook under XDG_DATA_HOME.
    QString gameFolder() const { return home() + QStringLiteral("/JOX/logbook"); }
    QString folder() const { return home() + QStringLiteral("/logbook"); }

    // The callback keeps the pointer, so the list must outlive the book.
    logbook::Logbook book(QStringList* said = nullptr) const {
        return logbook::Logbook(folder(), [said](const QString& message) {
            if (said != nullptr) {
                said->append(message);
            }
        });
    }

    QStringList files(const QString& in) const {
        return QDir(in).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

private:
    QTemporaryDir home_;
};

// Takes minutes 0 to 59; from 60 on the time is invalid.
inline QDateTime at(int minute) {
    return QDateTime(QDate(2024, 5, 1), QTime(12, minute), QTimeZone::utc());
}

// The climb is part of ticks, not added to it.
inline logbook::RoundReport report(flight::Ending ending, float speed, int fuel,
                                   std::uint64_t ticks, std::uint64_t climb = 0) {
    logbook::RoundReport r;
    r.ending = ending;
    r.speed = speed;
    r.fuel = fuel;
    r.ticks = ticks;
    r.climbTicks = climb;
    r.script = "run " + std::to_string(ticks) + "\n";
    return r;
}

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Returns a value, which rules out ASSERT_TRUE.
inline QByteArray readFile(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

}  // namespace jox_test
