#pragma once

#include <QFile>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>

#include "script/script.h"
#include "script/scriptwriter.h"

// Writes every flight of this run to a file as a replay script, as it happens: the rounds
// between two actions become a `run` line before the second one, and each action reaches
// the file at once, so that a crash loses at most the rounds since the last one. A file that
// cannot be written is said once, through `complain`, and the game goes on unrecorded.
class Recorder {
public:
    using Complaint = std::function<void(const QString& message)>;

    // Opens (and empties) `path` and writes the comment line naming the game.
    Recorder(const QString& path, Complaint complain);
    ~Recorder();

    // A tick of the descent or the take-off was delivered.
    void round() {
        writer_.round();
        ++rounds_;
    }
    // The player (or a replay) did something that changes the flight.
    void action(const replay::Command& action);

    // A comment line saying what the flight came to on the round just counted, such as the
    // report of a touchdown, after the rounds up to it: "# round 1522: Dommages ...".
    void note(const std::string& report);

    bool failed() const { return failed_; }

private:
    void write(const std::string& lines);
    void fail(const QString& reason);

    QFile file_;
    replay::ScriptWriter writer_;
    std::uint64_t rounds_ = 0;  // since the recording began
    Complaint complain_;
    bool failed_ = false;
};
