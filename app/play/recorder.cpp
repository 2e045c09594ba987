#include "app/play/recorder.h"

#include <QCoreApplication>
#include <algorithm>

Recorder::Recorder(const QString& path, Complaint complain)
    : file_(path), complain_(std::move(complain)) {
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        fail(file_.errorString());
        return;
    }
    write(replay::commentLine("JOX " JOX_VERSION ", a flight recording"));
}

Recorder::~Recorder() {
    // Closing the window keeps the rounds flown since the last action too.
    write(writer_.pendingRun());
}

void Recorder::action(const replay::Command& action) {
    write(writer_.action(action));
}

void Recorder::note(const std::string& report) {
    const std::size_t start = std::min(report.find_first_not_of(' '), report.size());
    write(writer_.pendingRun() +
          replay::commentLine("round " + std::to_string(rounds_) + ": " + report.substr(start)));
}

void Recorder::write(const std::string& lines) {
    if (failed_ || lines.empty()) {
        return;
    }
    const qint64 size = static_cast<qint64>(lines.size());
    if (file_.write(lines.data(), size) != size || !file_.flush()) {
        fail(file_.errorString());
    }
}

void Recorder::fail(const QString& reason) {
    failed_ = true;
    complain_(QCoreApplication::translate("Recorder", "Cannot write the recording '%1': %2")
                  .arg(file_.fileName(), reason));
}
