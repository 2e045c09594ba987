#include "tools/common/toolstart.h"

#include <unistd.h>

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

}  // namespace

void outOfMemory() {
    say(toolName);
    say(": out of memory\n");
    ::_exit(kOutOfMemory);
}

void startTool(const char* name) {
    toolName = name;
    std::set_new_handler(outOfMemory);
    std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace tools
