#include "app/sound/output.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <QTimer>

#include "app/sound/wave.h"

namespace sound {

namespace {

QString describe(QAudio::Error error) {
    switch (error) {
        case QAudio::OpenError:
            return QStringLiteral("the sound device cannot be opened");
        case QAudio::IOError:
            return QStringLiteral("the sound device stopped taking samples");
        case QAudio::FatalError:
            return QStringLiteral("the sound server went away");
        case QAudio::UnderrunError:
        case QAudio::NoError:
            break;
    }
    return {};
}

}  // namespace

Output::Output(std::shared_ptr<StreamFeed> feed) : feed_(std::move(feed)) {}

Output::~Output() {
    if (sink_) {
        sink_->stop();
    }
}

void Output::start() {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        feed_->complain(QStringLiteral("no sound device"));
        return;
    }
    QAudioFormat format;
    format.setSampleRate(kRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) {
        feed_->complain(QStringLiteral("the sound device takes no mono 16-bit sound"));
        return;
    }
    sink_ = new QAudioSink(device, format, this);
    sink_->setBufferSize(kBufferFrames * 2);
    connect(sink_, &QAudioSink::stateChanged, this, &Output::onState);
    // The stream is fed here rather than pulled by the sink, which with a buffer this short
    // would wait for more room than the buffer has.
    stream_ = sink_->start();
    onState();
    if (!stream_ || failed_) {
        return;
    }
    feeder_ = new QTimer(this);
    feeder_->setTimerType(Qt::PreciseTimer);
    connect(feeder_, &QTimer::timeout, this, &Output::feed);
    feeder_->start(kFeedMs);
    feed();
}

void Output::feed() {
    if (failed_) {
        return;
    }
    const qsizetype frames = sink_->bytesFree() / 2;
    if (frames <= 0) {
        return;
    }
    buffer_.resize(std::size_t(frames));
    feed_->render(buffer_.data(), buffer_.size());
    stream_->write(reinterpret_cast<const char*>(buffer_.data()), frames * 2);
}

void Output::onState() {
    const QString why = describe(sink_->error());
    if (!why.isEmpty() && !failed_) {
        failed_ = true;
        feed_->complain(why);
        if (feeder_) {
            feeder_->stop();
        }
        sink_->stop();
    }
}

}  // namespace sound

// The module's entry, looked up by name when the game loads it.
extern "C" Q_DECL_EXPORT QObject* joxMakeSoundStream(std::shared_ptr<sound::StreamFeed> feed) {
    return new sound::Output(std::move(feed));
}
