#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <string>

#include "script/script.h"
#include "script/scriptwriter.h"

// The file a recording goes to, opened once, by its name's own bytes, before the window
// opens; the recorder writes to this descriptor and never opens the name again, so that what
// was checked is what is written.
class RecordingFile {
public:
    RecordingFile() = default;
    RecordingFile(RecordingFile&& other) noexcept;
    RecordingFile& operator=(RecordingFile&& other) noexcept;
    RecordingFile(const RecordingFile&) = delete;
    RecordingFile& operator=(const RecordingFile&) = delete;
    ~RecordingFile();

    // Opens `path` for a recording. Unless `force` is given, a file that is already there is
    // never emptied and a symbolic link is never followed: only a new file is made, or a pipe
    // or a terminal already there is written to, since writing there destroys nothing. With
    // `force`, whatever `path` names is opened and emptied.
    static RecordingFile open(const std::string& path, bool force);

    bool isOpen() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    // The name's bytes, as given.
    const std::string& name() const { return name_; }
    // Why it could not be opened, in the system's words; empty when it is open.
    const std::string& error() const { return error_; }

    // "cannot write the recording 'NAME': why", the name escaped for a terminal.
    QString cannotWrite(const std::string& why) const;

private:
    int fd_ = -1;
    std::string name_;
    std::string error_;
};

// Writes every flight of this run to a file as a replay script, as it happens: the rounds
// between two actions become a `run` line before the second one, and each action reaches
// the file at once, so that a crash loses at most the rounds since the last one. Only whole
// lines stay in the file: a write cut short is taken back to the last complete line. A file
// that cannot be written is said once, through `complain`, and the game goes on unrecorded.
class Recorder {
public:
    using Complaint = std::function<void(const QString& message)>;

    // Writes the comment line naming the game to `file`, or says why `file` did not open.
    Recorder(RecordingFile file, Complaint complain);
    // Ends the recording as close() would, for the window that is closed.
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

    // The rounds since the last action, and a last comment saying why the recording ends:
    // "# end of the recording: the window is closed". Nothing is written after it.
    void close(const std::string& why);

    bool failed() const { return failed_; }
    bool closed() const { return closed_; }

private:
    void write(const std::string& lines);
    void fail(const std::string& reason);

    RecordingFile file_;
    std::int64_t complete_ = 0;  // the bytes written in whole lines
    replay::ScriptWriter writer_;
    std::uint64_t rounds_ = 0;  // since the recording began
    Complaint complain_;
    bool failed_ = false;
    bool closed_ = false;
};
