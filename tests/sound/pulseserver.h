#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <vector>

namespace soundtest {

// A PulseAudio server of the test's own, in a private runtime folder, with one null sink whose
// monitor can be recorded. The test process is pointed at it through PULSE_SERVER.
class PulseServer {
public:
    ~PulseServer();

    // Starts the server; false with the reason when it cannot run here.
    bool start(QString& why);
    // Kills it at once, as a crashing server goes.
    void kill();

    // Runs a PulseAudio client program against the server; its standard output.
    QString client(const QString& program, const QStringList& arguments) const;

    // Records the null sink's monitor until stopRecording(), as 48 kHz mono 16-bit samples.
    bool startRecording(QString& why);
    std::vector<short> stopRecording();

    QString folder() const { return folder_; }

private:
    QProcessEnvironment environment() const;

    QString folder_;
    QProcess daemon_;
    QProcess recorder_;
};

}  // namespace soundtest
