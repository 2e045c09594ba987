#pragma once

// Writes flights in the replay script format (`engine on|off`, `slider N`, `takeoff`,
// `run N`, `#` comments), as jox-replay and the window play them, through the same writer the
// window's recorder uses. It keeps track of the controls so as to write only what changes.

#include <ostream>
#include <string>

#include "tools/pilot/plan.h"
#include "script/scriptwriter.h"

namespace pilot {

class FlightFile {
public:
    // The controls as the reset leaves them: the engine off, the slider at 9.
    explicit FlightFile(std::ostream& out);
    ~FlightFile();

    void comment(const std::string& text);
    // A descent from the reset's controls (or from where the file left them).
    void descent(const Plan& plan);
    // A click on "Décollage", which puts the engine on and the slider at 8, then the climb.
    void climb(const Plan& plan);

private:
    void engine(bool on);
    void slider(int position);
    void act(const replay::Command& command);
    void flush();

    std::ostream& out_;
    replay::ScriptWriter writer_;
    bool engine_ = false;
    int slider_;
};

}  // namespace pilot
