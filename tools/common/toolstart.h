#pragma once

namespace tools {

// The exit status of a tool that ran out of memory, the same as for input it cannot take.
constexpr int kOutOfMemory = 2;

// What every command-line tool of ours sets up first, `name` being how its messages begin:
// - a failed allocation, on any thread, ends the program with "NAME: out of memory" and
//   kOutOfMemory instead of an abort on an exception nobody catches;
// - a reader that leaves a pipe makes the next write fail with EPIPE, which the tool reports
//   as it reports any failed write, instead of killing it without a word by SIGPIPE;
// - a standard stream it was started without stays unusable, so that a file the tool opens
//   cannot take its number and receive what was meant for that stream: reading or writing it
//   fails with EBADF as on the closed descriptor.
// `name` must live as long as the program.
void startTool(const char* name);

// Says "NAME: out of memory" on standard error and ends the program with kOutOfMemory, without
// allocating anything: for a tool that catches std::bad_alloc thrown by a library itself.
[[noreturn]] void outOfMemory();

}  // namespace tools
