#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <memory>

#include "app/sound/cue.h"
#include "app/sound/score.h"
#include "app/sound/streamfeed.h"
#include "flight/board.h"
#include "flight/events.h"

class QThread;

namespace sound {

struct Bank;
class Complaint;
class Mixer;

// The game's sounds. Creating it costs nothing: the sounds are loaded and the stream opened
// on open(), or by the first sound that is to be heard. From then on nothing it does waits for
// the sound server, and whatever goes wrong there leaves the game silent, said once on
// standard error.
class GameSound {
public:
    // The sounds come from `folder`: the game's own, built into its sound module, unless told
    // otherwise; the stream from the sound module at `module`, the game's own beside it unless
    // told otherwise.
    explicit GameSound(QString folder = QStringLiteral(":/sounds"), QString module = QString());
    ~GameSound();
    GameSound(const GameSound&) = delete;
    GameSound& operator=(const GameSound&) = delete;

    // Loads the sounds and starts the stream, once.
    void open();
    bool isOpen() const { return mixer_ != nullptr; }

    // After every flight handler: what the board now shows and what that handler did.
    void follow(const flight::Board& board, const flight::Events& step);

    // The pause and the help hold every sound where it is, until the flight goes on.
    void setPaused(bool paused);
    void setMuted(bool muted);
    bool muted() const { return muted_; }

    // Where the game's own sound module is: installed, or in the build tree, it lies at the
    // same place from the program.
    static QString installedModule();

private:
    MakeStream loadModule();
    Bank loadBank();
    QByteArray load(const QString& file);
    void startStream(MakeStream make);
    // What the mixer now plays must be heard at once.
    void nudge();

    QString folder_;
    QString module_;
    Score score_;
    Orders engine_;  // the engine as the last step left it, for a stream opened later
    bool paused_ = false;
    bool muted_ = false;
    std::array<QByteArray, kCueCount + 1> files_;
    std::shared_ptr<Complaint> complaint_;
    std::shared_ptr<Mixer> mixer_;
    Stream* stream_ = nullptr;  // owned by its thread
    QThread* thread_ = nullptr;
};

}  // namespace sound
