#include "script/scriptfile.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "script/quote.h"

namespace replay {

namespace {

std::string cannotRead(const std::string& name, int error) {
    const std::string what = name.empty() ? "standard input" : "'" + escaped(name) + "'";
    return "cannot read " + what + ": " + std::strerror(error);
}

// A descriptor left non-blocking by whoever passed it says "nothing yet" rather than wait:
// waits until there is something to read, or its end, or an error the next read reports.
// 0, or the errno of a wait that failed.
int awaitInput(int fd) {
    pollfd wanted{fd, POLLIN, 0};
    while (::poll(&wanted, 1, -1) < 0) {
        if (errno != EINTR) {
            return errno;
        }
    }
    return 0;
}

}  // namespace

LoadedScript loadScript(int fd, const std::string& name) {
    ScriptReader reader;
    char buffer[65536];
    while (true) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            const int failed = awaitInput(fd);
            if (failed != 0) {
                return {{}, cannotRead(name, failed)};
            }
            continue;
        }
        if (got < 0) {
            return {{}, cannotRead(name, errno)};
        }
        if (got == 0 ? !reader.finish()
                     : !reader.feed(std::string_view(buffer, static_cast<std::size_t>(got)))) {
            const ScriptError& e = reader.error();
            const std::string where = name.empty() ? "" : escaped(name) + ": ";
            return {{}, where + "line " + std::to_string(e.line) + ": " + e.message};
        }
        if (got == 0) {
            return {reader.takeCommands(), {}};
        }
    }
}

LoadedScript loadScript(const std::string& path) {
    if (path == "-") {
        return loadScript(STDIN_FILENO, "");
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return {{}, cannotRead(path, errno)};
    }
    LoadedScript script = loadScript(fd, path);
    ::close(fd);
    return script;
}

}  // namespace replay
