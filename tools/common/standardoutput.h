#pragma once

#include <functional>
#include <ostream>

namespace tools {

// The exit status of a tool whose output could not be written.
constexpr int kCannotWrite = 1;

// Runs `write` on a stream to standard output, through a CheckedOutput. A failure there, even
// one the system reports only on the final close, is said as "NAME: cannot write standard
// output: REASON" on standard error. 0 when every byte went out, kCannotWrite otherwise.
int writeStandardOutput(const char* name, const std::function<void(std::ostream&)>& write);

}  // namespace tools
