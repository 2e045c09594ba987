#include "app/play/driver.h"

#include <algorithm>

#include "app/play/handlerguard.h"
#include "app/play/replayer.h"

namespace {

void runIf(GameTimer& timer, bool running) {
    if (running) {
        timer.start();  // keeps the phase of a running timer
    } else {
        timer.stop();
    }
}

const char* handlerName(replay::Verb verb) {
    switch (verb) {
        case replay::Verb::EngineOn:
        case replay::Verb::EngineOff:
            return "motClick";
        case replay::Verb::Slider:
            return "onpowchange";
        case replay::Verb::New:
            return "comnewClick";
        case replay::Verb::Takeoff:
            return "comdecollClick";
        case replay::Verb::Run:
        case replay::Verb::Print:
            break;
    }
    return "replay";
}

}  // namespace

Driver::Driver(QObject* parent)
    : QObject(parent),
      timers_{new GameTimer(QStringLiteral("Timer1"), 1, this),
              new GameTimer(QStringLiteral("Timer2"), 1000, this),
              new GameTimer(QStringLiteral("Timer3"), 3000, this),
              new GameTimer(QStringLiteral("Timer4"), 1, this)} {}

Driver::~Driver() = default;

GameTimer& Driver::timer(Tick which) const {
    return *timers_[static_cast<int>(which)];
}

void Driver::setDecimalSeparator(const std::string& separator) {
    separator_ = separator;
    flight_.setDecimalSeparator(separator);
}

// The descent and the climb tell their timers how many of their next ticks would show
// nothing new; a replay acts on whatever round its script says, so it is woken for each.
void Driver::sleepThroughQuietTicks() {
    timer(Tick::Timer1).setQuietAhead([this](int limit) {
        return quietAhead(Tick::Timer1, limit);
    });
    timer(Tick::Timer4).setQuietAhead([this](int limit) {
        return quietAhead(Tick::Timer4, limit);
    });
}

int Driver::quietAhead(Tick which, int limit) const {
    const flight::Board& b = flight_.board();
    if (replaying() || (b.timer1 && b.timer4)) {
        return 0;
    }
    if (which == Tick::Timer4) {
        return flight::quietSteps(flight_, &flight::Flight::Timer4Timer, limit);
    }
    const int quiet = flight::quietSteps(flight_, &flight::Flight::Timer1Timer, limit);
    return quiet > 0 && descentAlsoMoves_ ? std::min(quiet, descentAlsoMoves_(quiet)) : quiet;
}

void Driver::setDescentAlsoMoves(std::function<int(int limit)> stillAhead) {
    descentAlsoMoves_ = std::move(stillAhead);
}

// The descent runs from the start, without any action of the player; the light blinks for
// ever. Their first wakes come on the grid, before the reset has anything to sleep through.
void Driver::create() {
    timer(Tick::Timer1).start();
    timer(Tick::Timer2).start();
    runHandler("FormCreate", [this] { show(flight_.FormCreate()); });
    sleepThroughQuietTicks();
}

void Driver::upToDate() {
    timer(Tick::Timer1).catchUp();
    timer(Tick::Timer4).catchUp();
}

bool Driver::changes(const replay::Command& action) const {
    const flight::Board& b = flight_.board();
    switch (action.verb) {
        case replay::Verb::EngineOn:
            return !b.engine;
        case replay::Verb::EngineOff:
            return b.engine;
        case replay::Verb::Slider:
            return action.argument != b.slider;
        case replay::Verb::New:
            return true;
        case replay::Verb::Takeoff:
            return b.comdecollVisible;  // a hidden button cannot be clicked
        case replay::Verb::Run:
        case replay::Verb::Print:
            break;
    }
    return false;
}

void Driver::act(const replay::Command& action, Hand hand) {
    if (!changes(action)) {
        return;
    }
    if (action.verb == replay::Verb::New) {
        // After the pause's end: its timers count their quiet ticks from the flight New ends.
        emit descentStarting();
    }
    upToDate();  // the action comes after every tick that was due before it
    runHandler(handlerName(action.verb), [this, &action] { perform(action); });
    // The recording keeps the replay's actions and the player's alike, so that a replayed
    // flight the player took over is recorded whole.
    if (hand == Hand::Player && replayer_ != nullptr) {
        replayer_->input();
    }
    if (recorder_) {
        recorder_->action(action);
    }
    emit acted(action);
}

void Driver::perform(const replay::Command& action) {
    switch (action.verb) {
        case replay::Verb::EngineOn:
            show(flight_.setEngine(true));
            break;
        case replay::Verb::EngineOff:
            show(flight_.setEngine(false));
            break;
        case replay::Verb::Slider:
            show(flight_.moveSlider(static_cast<int>(action.argument)));
            break;
        case replay::Verb::New:
            show(flight_.comnewClick());
            break;
        case replay::Verb::Takeoff:
            show(flight_.comdecollClick());
            break;
        case replay::Verb::Run:
        case replay::Verb::Print:
            break;
    }
}

void Driver::tick(Tick which) {
    switch (which) {
        case Tick::Timer1:
            flightTick("Timer1Timer", &flight::Flight::Timer1Timer);
            break;
        case Tick::Timer4:
            flightTick("Timer4Timer", &flight::Flight::Timer4Timer);
            break;
        case Tick::Timer2:
            upToDate();
            runHandler("Timer2Timer", [this] { show(flight_.Timer2Timer()); });
            break;
        case Tick::Timer3:
            upToDate();
            runHandler("Timer3Timer", [this] { show(flight_.Timer3Timer()); });
            break;
    }
}

// A tick of the descent or the take-off. It was delivered, so it counts as a round for the
// recording and the replay even when its handler failed.
void Driver::flightTick(const char* name, flight::Step handler) {
    bool reported = false;
    runHandler(name, [this, handler, &reported] {
        const flight::Events& step = (flight_.*handler)();
        reported = step.wrote(flight::kRapport);
        show(step);
    });
    if (recorder_) {
        recorder_->round();
        if (reported && !flight_.board().rapport.empty()) {
            recorder_->note(flight_.board().rapport);
        }
    }
    emit flightTicked(handler == &flight::Flight::Timer1Timer ? Tick::Timer1 : Tick::Timer4,
                      flight_.lastStep());
    if (replayer_ != nullptr) {
        replayer_->round();
    }
}

void Driver::run(const char* name, const std::function<void()>& handler) {
    upToDate();
    runHandler(name, handler);
}

void Driver::show(const flight::Events& step) {
    if (mirror_) {
        mirror_(step);
    }
    followTimers(step);
    emit stepped(step);
}

void Driver::followTimers(const flight::Events& step) {
    const flight::Board& b = flight_.board();
    if (step.wrote(flight::kNuage)) {
        // Timer3's tick only hides the cloud: while it is hidden, the timer keeps its phase
        // without waking the game three times a minute for nothing.
        timer(Tick::Timer3).setIdle(!b.nuageVisible);
    }
    if (step.wrote(flight::kTimers)) {
        runIf(timer(Tick::Timer1), b.timer1);
        runIf(timer(Tick::Timer3), b.timer3);
        runIf(timer(Tick::Timer4), b.timer4);
    }
}

void Driver::hold() {
    if (holds_++ > 0) {
        return;
    }
    for (GameTimer* timer : timers_) {
        timer->hold();
    }
    if (replayer_ != nullptr) {
        replayer_->hold();
    }
}

void Driver::release() {
    if (holds_ == 0 || --holds_ > 0) {
        return;
    }
    for (GameTimer* timer : timers_) {
        timer->release();
    }
    if (replayer_ != nullptr) {
        replayer_->release();
    }
}

void Driver::startRecording(RecordingFile file, Recorder::Complaint complain) {
    recorder_ = std::make_unique<Recorder>(std::move(file), std::move(complain));
}

void Driver::stopRecording(const std::string& why) {
    upToDate();  // the rounds flown up to now belong to the recording
    if (recorder_) {
        recorder_->close(why);
    }
    recorder_.reset();
}

void Driver::startReplay(std::vector<replay::Command> script) {
    upToDate();
    if (replayer_ != nullptr) {
        replayer_->stop();
    }
    delete replayer_;
    replayer_ = new Replayer(*this, std::move(script), this);
    connect(replayer_, &Replayer::ended, this, &Driver::replayEnded);
    if (held()) {
        replayer_->hold();
    }
    replayer_->begin();
}

void Driver::startReplayAfresh(std::vector<replay::Command> script) {
    upToDate();
    runHandler("FormCreate", [this] {
        flight_ = flight::Flight();
        flight_.setDecimalSeparator(separator_);
        // Every control is shown anew, as the fresh game has it.
        flight::Events whole = flight_.FormCreate();
        whole.written = ~std::uint32_t{0};
        whole.columnWiped = true;
        whole.joxDrawn = flight_.board().joxPicture;
        show(whole);
    });
    startReplay(std::move(script));
}

bool Driver::replaying() const {
    return replayer_ != nullptr && replayer_->playing();
}
