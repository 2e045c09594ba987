#include "tools/common/toolstart.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <new>

namespace tools {

namespace {

const char* toolName = "jox";

void say(const char* text) {
    std::size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t put = ::write(STDERR_FILENO, text, left);
        if (put <= 0) {
            return;  // nowhere to say it: the status alone tells
        }
        text += put;
        left -= static_cast<std::size_t>(put);
    }
}

// /dev/null opened the wrong way round on each closed standard descriptor: standard input
// for writing only, the outputs for reading only.
void holdClosedStandardStreams() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) {
            continue;
        }
        const int held = ::open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
        if (held >= 0 && held != fd) {
            ::dup2(held, fd);
            ::close(held);
        }
    }
}

}  // namespace

void outOfMemory() {
    say(toolName);
    say(": out of memory\n");
    ::_exit(kOutOfMemory);
}

void startTool(const char* name) {
    toolName = name;
    holdClosedStandardStreams();
    std::set_new_handler(outOfMemory);
    std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace tools
