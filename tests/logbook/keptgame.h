#pragma once

// A game played the way the window plays it, with the logbook's keeper told of every action
// and tick, so that a test can fly rounds from a script and look at what was kept.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/logbook/roundkeeper.h"
#include "flight/flight.h"
#include "flight/fpu.h"
#include "script/script.h"
#include "tools/replay/replay.h"

namespace jox_test {

inline std::vector<replay::Command> parse(const std::string& script) {
    replay::ScriptReader reader;
    const bool good = reader.feed(script) && reader.finish();
    EXPECT_TRUE(good) << "line " << reader.error().line << ": " << reader.error().message;
    return reader.takeCommands();
}

class KeptGame {
public:
    KeptGame() {
        flight::setupArithmetic();
        game.FormCreate();
    }

    // Plays `script` as a player would: a hidden take-off button is not clicked.
    void play(const std::string& script) {
        for (const replay::Command& c : parse(script)) {
            perform(c);
        }
    }

    flight::Flight game;
    logbook::RoundKeeper keeper;
    std::vector<logbook::RoundReport> reports;
    std::vector<std::string> rapports;  // the game's own report text for each

private:
    void perform(const replay::Command& c) {
        switch (c.verb) {
            case replay::Verb::EngineOn:
                game.setEngine(true);
                break;
            case replay::Verb::EngineOff:
                game.setEngine(false);
                break;
            case replay::Verb::Slider:
                game.moveSlider(static_cast<int>(c.argument));
                break;
            case replay::Verb::New:
                game.comnewClick();
                break;
            case replay::Verb::Takeoff:
                if (!game.board().comdecollVisible) {
                    return;
                }
                game.comdecollClick();
                break;
            case replay::Verb::Run:
                for (std::int64_t i = 0; i < c.argument; ++i) {
                    round();
                }
                return;
            case replay::Verb::Print:
                return;
        }
        keeper.action(c, game);
    }

    void round() {
        using Timer = logbook::RoundKeeper::Timer;
        if (game.board().timer1) {
            heard(keeper.tick(Timer::Descent, game.Timer1Timer(), game));
        }
        if (game.board().timer4) {
            heard(keeper.tick(Timer::Climb, game.Timer4Timer(), game));
        }
    }

    void heard(std::optional<logbook::RoundReport> report) {
        if (report) {
            reports.push_back(std::move(*report));
            rapports.push_back(game.board().rapport);
        }
    }
};

// The last state line jox-replay's library prints for `script`.
inline std::string lastStateLine(const std::string& script) {
    std::ostringstream out;
    replay::play(parse(script + "print\n"), out);
    std::string text = out.str();
    text.pop_back();
    return text.substr(text.rfind('\n') + 1);
}

// One field's raw value in a state line, such as "42" or "\"text\"".
inline std::string field(const std::string& line, const std::string& key) {
    const std::string start = "\"" + key + "\": ";
    const std::size_t at = line.find(start);
    if (at == std::string::npos) {
        return {};
    }
    const std::size_t from = at + start.size();
    std::size_t end = from;
    if (line[from] == '"') {
        end = line.find('"', from + 1) + 1;
    } else {
        end = line.find_first_of(",}", from);
    }
    return line.substr(from, end - from);
}

// A flight the game ships, by its name in resources/flights.
inline std::string shippedFlight(const std::string& name) {
    std::ifstream file(std::string(JOX_FLIGHTS) + "/" + name);
    EXPECT_TRUE(file.good()) << name;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The landing jox-pilot found: 1399 units left on tick 1550.
inline std::string landingScript() {
    return shippedFlight("landing.txt");
}

}  // namespace jox_test
