/*
 * Reads the shipped script, puts a New in front of it and hands it to the driver as a replay, then
 * reports through playingChanged() when the demonstration starts and ends. A script that cannot be
 * opened or parsed throws out of flight(), before startReplay() is entered.
 */
#include "app/play/showme.h"

#include <QFile>
#include <stdexcept>

#include "app/play/driver.h"

namespace {

// The flight the pilot found: the landing, the take-off and the climb to the rescue.
constexpr const char* kFlight = ":/flights/landing-and-climb.txt";

}  // namespace

ShowMe::ShowMe(Driver& driver) : QObject(&driver), driver_(driver) {
    // set() emits only on a change, so an ended replay passes unnoticed when no demonstration is
    // on.
    connect(&driver, &Driver::replayEnded, this, [this] { set(false); });
}

std::vector<replay::Command> ShowMe::flight() {
    QFile file(QString::fromLatin1(kFlight));
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("the demonstration flight is missing from the resources");
    }
    const QByteArray bytes = file.readAll();
    replay::ScriptReader reader;
    if (!reader.feed(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))) ||
        !reader.finish()) {
        throw std::runtime_error("the demonstration flight does not read: line " +
                                 std::to_string(reader.error().line) + ": " +
                                 reader.error().message);
    }
    std::vector<replay::Command> commands{replay::Command{replay::Verb::New}};
    for (const replay::Command& c : reader.commands()) {
        commands.push_back(c);
    }
    return commands;
}

void ShowMe::start() {
    driver_.run("showme", [this] {
        // The state is then read back from the driver, not assumed: a replay can be over before
        // this returns.
        driver_.startReplay(flight());
        set(driver_.replaying());
    });
}

void ShowMe::set(bool on) {
    if (on != on_) {
        on_ = on;
        emit playingChanged(on);
    }
}
