#pragma once

#include <string>
#include <vector>

#include "script/script.h"

namespace replay {

// A whole script, or why there is none.
struct LoadedScript {
    std::vector<Command> commands;
    // Empty for a good script. Otherwise one line without the program's name, such as
    // "flight.txt: line 3: unknown command 'fly'" or "line 3: ..." for standard input.
    std::string error;
};

// Reads and checks a whole script from the file at `path`, or from standard input when
// `path` is "-". Nothing of a bad script is kept.
LoadedScript loadScript(const std::string& path);

// The same from an open descriptor, named `name` in messages (empty for standard input).
LoadedScript loadScript(int fd, const std::string& name);

}  // namespace replay
