/*
 * Turns flight steps into sound: the score makes orders from each step, the mixer takes them, and
 * a stream from a separately loaded module fetches the samples through MixerFeed on its own
 * thread. Loading waits for the first audible order, so the pause, the mute and the engine's state
 * are remembered here and given to the mixer when it is made. The mixer and the complaint are
 * shared with the stream, which can outlive this object.
 */
#include "app/sound/gamesound.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibrary>
#include <QMetaObject>
#include <QResource>
#include <QThread>

#include "app/sound/complaint.h"
#include "app/sound/mixer.h"
#include "app/sound/streamfeed.h"
#include "app/sound/track.h"

namespace sound {

namespace {

// How long the end of the game waits for the sound thread to let go of the server.
constexpr unsigned long kFarewellMs = 500;

// The mixer's track and the complaint, as the sound module's stream knows them.
class MixerFeed : public StreamFeed {
public:
    // track_ is built on *mixer_, so mixer_ must stay declared before it: members are initialized
    // in the order of their declaration.
    MixerFeed(std::shared_ptr<Mixer> mixer, std::shared_ptr<Complaint> complaint)
        : mixer_(std::move(mixer)), track_(*mixer_), complaint_(std::move(complaint)) {}
    bool changed() override { return track_.changed(); }
    std::size_t extend(std::int16_t* out, std::size_t frames) override {
        return track_.extend(out, frames);
    }
    std::int64_t end() override { return track_.end(); }
    Span replace(std::int64_t earliest, std::int64_t until, std::int16_t* out) override {
        const Track::Span span = track_.replace(earliest, until, out);
        return {span.from, span.frames};
    }
    // The stream's interface has no optional, so -1 stands for no such frame.
    std::int64_t quietFrom() override { return track_.quietFrom().value_or(-1); }
    void complain(const QString& why) override { complaint_->say(why); }

private:
    std::shared_ptr<Mixer> mixer_;
    Track track_;
    std::shared_ptr<Complaint> complaint_;
};

}  // namespace

GameSound::GameSound(QString folder, QString module)
    : folder_(std::move(folder)),
      module_(module.isEmpty() ? installedModule() : std::move(module)),
      complaint_(std::make_shared<Complaint>()) {}

QString GameSound::installedModule() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/" JOX_SOUND_MODULE);
}

// Without a thread no stream was started, and there is nothing to wait for. Otherwise the wait is
// bounded, so that ending the game takes at most kFarewellMs here.
GameSound::~GameSound() {
    if (!thread_) {
        return;
    }
    thread_->quit();
    if (!thread_->wait(kFarewellMs)) {
        // A server that hangs keeps the thread; the program is ending and takes it along.
        complaint_->say(QStringLiteral("the sound server does not answer"));
        return;
    }
    // Only a finished thread may be deleted: destroying a QThread that still runs brings the
    // program down.
    delete thread_;
}

QByteArray GameSound::load(const QString& file) {
    const QString path = folder_ + QLatin1Char('/') + file;
    // A built-in sound stored uncompressed is played from the sound module's own pages.
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
        // fromRawData() copies nothing, so these bytes hold only while the module that carries
        // them stays loaded.
        return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                       qsizetype(resource.size()));
    }
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly)) {
        return {};
    }
    return input.readAll();
}

void GameSound::open() {
    // The mixer marks the sounds as open even when the module did not load, so a failed load is
    // not tried again at every sound.
    if (mixer_) {
        return;
    }
    // The built-in sounds are the module's own resources, there once it is loaded.
    const MakeStream make = loadModule();
    mixer_ = std::make_shared<Mixer>(loadBank());
    // The mixer is brought up to date before the stream exists, so the first samples already
    // follow the pause, the mute and the engine.
    mixer_->setPaused(paused_);
    mixer_->setMuted(muted_);
    mixer_->apply(engine_);
    if (make != nullptr) {
        startStream(make);
    }
}

// The module stays loaded for as long as the program runs: its stream may outlive this.
MakeStream GameSound::loadModule() {
    QLibrary library(module_);
    // resolve() loads the library if need be. The QLibrary going out of scope does not unload it,
    // so the pointer stays good after the return.
    const auto make = reinterpret_cast<MakeStream>(library.resolve(kMakeStream));
    if (make == nullptr) {
        complaint_->say(
            QStringLiteral("cannot load the sound module (%1)").arg(library.errorString()));
    }
    return make;
}

Bank GameSound::loadBank() {
    Bank bank;
    // One turn more than there are cues: 0 to 5 are the cues, and 6, equal to kCueCount, is the
    // engine's loop.
    for (int i = 0; i <= kCueCount; ++i) {
        const char* file = i < kCueCount ? kCueFiles[std::size_t(i)] : kEngineFile;
        files_[std::size_t(i)] = load(QString::fromLatin1(file));
        const QByteArray& bytes = files_[std::size_t(i)];
        std::string error;
        const Clip clip = bytes.isEmpty()
                              ? Clip()
                              : readWave(reinterpret_cast<const unsigned char*>(bytes.constData()),
                                         std::size_t(bytes.size()), error);
        // The empty clip still goes into the bank: the mixer passes over it and the other sounds
        // play.
        if (clip.empty()) {
            complaint_->say(QStringLiteral("cannot load the sound %1/%2 (%3)")
                                .arg(folder_, QString::fromLatin1(file),
                                     bytes.isEmpty() ? QStringLiteral("no such file")
                                                     : QString::fromStdString(error)));
        }
        (i < kCueCount ? bank.cues[std::size_t(i)] : bank.engine) = clip;
    }
    return bank;
}

void GameSound::startStream(MakeStream make) {
    Stream* stream = make(std::make_shared<MixerFeed>(mixer_, complaint_));
    stream_ = stream;
    thread_ = new QThread;
    thread_->setObjectName(QStringLiteral("jox sound"));
    stream->moveToThread(thread_);
    // The stream lives in the thread, so its deletion is left to that thread as it finishes, not
    // done from here.
    QObject::connect(thread_, &QThread::finished, stream, &QObject::deleteLater);
    thread_->start();
    // Queued, so that start() runs in the sound thread once its event loop turns, and the game
    // does not wait for it.
    QMetaObject::invokeMethod(
        stream, [stream] { stream->start(); }, Qt::QueuedConnection);
}

void GameSound::nudge() {
    if (stream_) {
        stream_->nudge();
    }
}

void GameSound::follow(const flight::Board& board, const flight::Events& step) {
    Orders orders = score_.follow(board, step);
    // While muted, nothing is opened; a later step with something to play does it. On the step
    // that opens, open() applies the previous engine_, and the new orders follow below, so their
    // cues are given once.
    if (!mixer_ && !muted_ && (orders.engine || !orders.cues.empty())) {
        open();
    }
    engine_ = orders;
    // Cues belong to their own step: kept here, they would sound late when open() applies engine_.
    engine_.cues.clear();
    if (mixer_ && mixer_->apply(orders)) {
        nudge();
    }
}

void GameSound::setPaused(bool paused) {
    // Kept even without a mixer, for open() to pass on.
    paused_ = paused;
    if (mixer_ && mixer_->setPaused(paused)) {
        nudge();
    }
}

void GameSound::setMuted(bool muted) {
    muted_ = muted;
    if (mixer_ && mixer_->setMuted(muted)) {
        nudge();
    }
}

}  // namespace sound
