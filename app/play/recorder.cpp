/*
 * Opens the file a flight is recorded to and appends the flight to it as script lines and
 * comments. A RecordingFile owns one descriptor, or carries the reason it has none; a Recorder
 * takes it over, writes a heading, then sends each action, note and closing line through one write
 * function. The first failure is told through the complaint, and from then on nothing more is
 * written, while the game plays on.
 */
#include "app/play/recorder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "script/quote.h"

namespace {

constexpr int kWriteFlags = O_WRONLY | O_CLOEXEC;

// A file that only passes on what is written to it: a pipe, a terminal, /dev/null.
bool passesOn(mode_t mode) {
    return S_ISFIFO(mode) || S_ISCHR(mode) || S_ISSOCK(mode);
}

}  // namespace

RecordingFile::RecordingFile(RecordingFile&& other) noexcept
    : fd_(other.fd_), name_(std::move(other.name_)), error_(std::move(other.error_)) {
    // The source gives up the descriptor, so that only one destructor closes it.
    other.fd_ = -1;
}

RecordingFile& RecordingFile::operator=(RecordingFile&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = other.fd_;
        name_ = std::move(other.name_);
        error_ = std::move(other.error_);
        other.fd_ = -1;
    }
    return *this;
}

RecordingFile::~RecordingFile() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

RecordingFile RecordingFile::open(const std::string& path, bool force) {
    RecordingFile file;
    file.name_ = path;
    if (force) {
        file.fd_ = ::open(path.c_str(), kWriteFlags | O_CREAT | O_TRUNC, 0666);
    } else {
        // O_EXCL lets the open succeed only when it creates the file; whatever already stands at
        // the path is then examined with lstat, which sees a link itself and not its target.
        file.fd_ = ::open(path.c_str(), kWriteFlags | O_CREAT | O_EXCL | O_NOFOLLOW, 0666);
        struct stat there {};
        if (file.fd_ < 0 && errno == EEXIST && ::lstat(path.c_str(), &there) == 0) {
            if (S_ISDIR(there.st_mode)) {
                file.error_ = std::strerror(EISDIR);
                return file;
            }
            if (S_ISLNK(there.st_mode)) {
                file.error_ = "it is a symbolic link (--force follows it)";
                return file;
            }
            if (!passesOn(there.st_mode)) {
                file.error_ = "the file exists (--force overwrites it)";
                return file;
            }
            // Opened without O_CREAT: a file put there meanwhile is not written over.
            file.fd_ = ::open(path.c_str(), kWriteFlags | O_NOFOLLOW);
            // The path may lead elsewhere since lstat, so the descriptor actually opened is
            // checked again.
            if (file.fd_ >= 0 && (::fstat(file.fd_, &there) != 0 || !passesOn(there.st_mode))) {
                ::close(file.fd_);
                file.fd_ = -1;
                file.error_ = "the file exists (--force overwrites it)";
                return file;
            }
        } else if (file.fd_ < 0 && errno == ELOOP) {
            file.error_ = "it is a symbolic link (--force follows it)";
            return file;
        }
    }
    if (file.fd_ < 0) {
        file.error_ = std::strerror(errno);
    }
    return file;
}

QString RecordingFile::cannotWrite(const std::string& why) const {
    return QCoreApplication::translate("Recorder", "cannot write the recording '%1': %2")
        .arg(QString::fromStdString(replay::escaped(name_)), QString::fromStdString(why));
}

Recorder::Recorder(RecordingFile file, Complaint complain)
    : file_(std::move(file)), complain_(std::move(complain)) {
    if (!file_.isOpen()) {
        fail(file_.error());
        return;
    }
    write(replay::commentLine("JOX " JOX_VERSION ", a flight recording"));
}

Recorder::~Recorder() {
    close("the window is closed");
}

void Recorder::action(const replay::Command& action) {
    write(writer_.action(action));
}

void Recorder::note(const std::string& report) {
    // A report of spaces alone gives npos, which min brings down to the size, so substr returns an
    // empty text instead of throwing.
    const std::size_t start = std::min(report.find_first_not_of(' '), report.size());
    write(writer_.pendingRun() +
          replay::commentLine("round " + std::to_string(rounds_) + ": " + report.substr(start)));
}

void Recorder::close(const std::string& why) {
    // The first reason stands: after Driver::stopRecording closes with its own, the destructor's
    // call ends here.
    if (closed_) {
        return;
    }
    write(writer_.pendingRun() + replay::commentLine("end of the recording: " + why));
    // Set after the last line, which write would otherwise drop.
    closed_ = true;
}

// Whole lines only: `lines` is one or more of them, written as one piece; when the piece
// does not all go in, what went in of it is taken back.
void Recorder::write(const std::string& lines) {
    if (failed_ || closed_ || lines.empty()) {
        return;
    }
    std::size_t done = 0;
    while (done < lines.size()) {
        const ssize_t wrote = ::write(file_.fd(), lines.data() + done, lines.size() - done);
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        if (wrote <= 0) {
            // Kept before ftruncate can change errno; a write of 0 bytes sets none, so it counts
            // as a full disk.
            const int error = wrote < 0 ? errno : ENOSPC;
            // With 100 bytes complete and 25 of a 40-byte piece written, the file is cut from 125
            // back to 100. A pipe cannot be cut, so the seek is skipped.
            if (done > 0 && ::ftruncate(file_.fd(), complete_) == 0) {
                ::lseek(file_.fd(), complete_, SEEK_SET);
            }
            fail(std::strerror(error));
            return;
        }
        done += static_cast<std::size_t>(wrote);
    }
    complete_ += static_cast<std::int64_t>(done);
}

void Recorder::fail(const std::string& reason) {
    failed_ = true;
    complain_(file_.cannotWrite(reason));
}
