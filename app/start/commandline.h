#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "app/play/recorder.h"
#include "script/script.h"

// What the command line asks of this run of the game. File names are the command line's
// own bytes, whatever the locale makes of them.
struct LaunchOptions {
    RecordingFile recording;              // not open: no recording
    std::string replayPath;               // empty: no replay
    std::vector<replay::Command> replay;  // the checked script of --replay
    bool muted = false;                   // --mute
};

// Reads the command line before the application object exists, so that --help, --version
// and a bad script answer without a display, and a recording that cannot be made is refused
// before any window opens. Returns the exit status when the program is to
// end at once (after printing what it has to say), or nothing when the game is to start.
// The toolkit's own options (-platform, -display, -session, ...) are let through for it.
std::optional<int> readCommandLine(int argc, char** argv, LaunchOptions& options);
