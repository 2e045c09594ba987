/*
 * Runs a private PulseAudio daemon for a test and records what is played into its null sink.
 * start() creates the temporary folder from which environment() derives the socket, cookie and
 * runtime paths, so the client programs and the recorder depend on it having succeeded. The
 * recorder writes raw samples to a file in that folder, which stopRecording() reads back once the
 * recorder has ended. The destructor stops both processes before it removes the folder they write
 * to.
 */
#include "pulseserver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>
#include <cstdlib>
#include <functional>

namespace soundtest {

namespace {

// Allowed separately for the process to start and for it to become ready, so a failing start can
// take about twice as long.
constexpr int kStartMs = 10000;

// Polls every 20 ms. The limit is not checked while ready() itself runs, so a slow check can
// overrun it.
bool waitFor(const std::function<bool()>& ready, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        if (ready()) {
            return true;
        }
        QThread::msleep(20);
    }
    // One last look, for a condition that came true during the final sleep.
    return ready();
}

}  // namespace

PulseServer::~PulseServer() {
    if (recorder_.state() != QProcess::NotRunning) {
        recorder_.kill();
        recorder_.waitForFinished(2000);
    }
    kill();
    // Empty when start() never got as far as making a folder. QDir takes an empty path as the
    // working directory, which must not be removed.
    if (!folder_.isEmpty()) {
        QDir(folder_).removeRecursively();
    }
}

QProcessEnvironment PulseServer::environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), folder_);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder_);
    env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), folder_ + QStringLiteral("/pulse"));
    // Must name the same socket as the native protocol module's argument in start().
    env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + folder_ + "/native");
    env.insert(QStringLiteral("PULSE_COOKIE"), folder_ + QStringLiteral("/cookie"));
    return env;
}

bool PulseServer::start(QString& why) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    if (program.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty()) {
        why = QStringLiteral("pulseaudio and parec are not installed");
        return false;
    }
    QByteArray pattern = QDir::tempPath().toLocal8Bit() + "/jox-pulse-XXXXXX";
    // mkdtemp() replaces the X's in place, so the folder's real name is read from the pattern
    // afterwards.
    if (!mkdtemp(pattern.data())) {
        why = QStringLiteral("no private folder for the server");
        return false;
    }
    folder_ = QString::fromLocal8Bit(pattern);
    const QProcessEnvironment env = environment();
    daemon_.setProcessEnvironment(env);
    daemon_.setStandardOutputFile(folder_ + QStringLiteral("/server.log"));
    daemon_.setStandardErrorFile(folder_ + QStringLiteral("/server.log"));
    // No configuration of the machine's, no shared memory, no D-Bus: a server for this test
    // alone, which runs as root too without being the system-wide one.
    daemon_.start(program,
                  {QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                   QStringLiteral("-n"), QStringLiteral("--system=false"),
                   QStringLiteral("--use-pid-file=no"), QStringLiteral("--disable-shm=yes"),
                   QStringLiteral("--load=module-null-sink sink_name=jox_null rate=48000 "
                                  "channels=1 format=s16le norewinds=1"),
                   QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") +
                       folder_ + QStringLiteral("/native")});
    // A started process may not have its socket or sink yet. The server counts as up once pactl
    // gets an answer over the socket that names the sink.
    const bool up =
        daemon_.waitForStarted(kStartMs) &&
        waitFor([this] { return client("pactl", {"info"}).contains("jox_null"); }, kStartMs);
    if (!up) {
        QFile log(folder_ + QStringLiteral("/server.log"));
        log.open(QIODevice::ReadOnly);
        why = QStringLiteral("the sound server did not start: ") +
              QString::fromLocal8Bit(log.readAll().right(600));
        // The daemon and the folder are left for the destructor to clear away.
        return false;
    }
    // Set in the test process itself and only once the server answers; code here that connects to
    // PulseAudio must do so after this.
    qputenv("PULSE_SERVER", env.value(QStringLiteral("PULSE_SERVER")).toLocal8Bit());
    qputenv("PULSE_COOKIE", env.value(QStringLiteral("PULSE_COOKIE")).toLocal8Bit());
    return true;
}

// Does nothing when the daemon is not running, so the destructor can call it after a test already
// has.
void PulseServer::kill() {
    if (daemon_.state() != QProcess::NotRunning) {
        daemon_.kill();
        daemon_.waitForFinished(5000);
    }
}

// Blocks for up to 5 seconds. A program that cannot start or does not finish in time gives an
// empty string, which callers see as the text they look for being absent.
QString PulseServer::client(const QString& program, const QStringList& arguments) const {
    QProcess process;
    process.setProcessEnvironment(environment());
    process.start(program, arguments);
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

bool PulseServer::startRecording(QString& why) {
    recorder_.setProcessEnvironment(environment());
    recorder_.setStandardOutputFile(folder_ + QStringLiteral("/monitor.raw"));
    recorder_.start(QStringLiteral("parec"),
                    {QStringLiteral("--device=jox_null.monitor"), QStringLiteral("--raw"),
                     QStringLiteral("--format=s16le"), QStringLiteral("--rate=48000"),
                     QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=10")});
    // Waits until the server lists parec's stream, since sounds played before then would be
    // missing from the recording.
    const bool up = recorder_.waitForStarted(kStartMs) &&
                    waitFor(
                        [this] {
                            return client("pactl", {"list", "source-outputs"}).contains("parec");
                        },
                        kStartMs);
    if (!up) {
        why = QStringLiteral("the recorder did not start");
    }
    return up;
}

std::vector<short> PulseServer::stopRecording() {
    // Asks parec to end rather than killing it, and waits, so that the file is complete before it
    // is read.
    recorder_.terminate();
    recorder_.waitForFinished(5000);
    QFile raw(folder_ + QStringLiteral("/monitor.raw"));
    raw.open(QIODevice::ReadOnly);
    const QByteArray bytes = raw.readAll();
    // Two bytes make a sample; an odd byte at the end is dropped.
    std::vector<short> samples(std::size_t(bytes.size() / 2));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Low byte first: 0x34 0x12 gives 0x1234, and 0xFF 0xFF gives -1. Without quint8 a low
        // byte of 0x80 or more could be sign-extended and overwrite the high one.
        samples[i] = short(quint8(bytes[int(2 * i)]) | quint8(bytes[int(2 * i + 1)]) << 8);
    }
    return samples;
}

}  // namespace soundtest
