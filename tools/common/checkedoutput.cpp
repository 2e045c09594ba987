#include "tools/common/checkedoutput.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace tools {

namespace {

// A descriptor left non-blocking by whoever passed it says "not now" while its reader is
// slow: waits until it takes more, or until the next write can report why it will not.
// 0, or the errno of a wait that failed.
int awaitRoom(int fd) {
    pollfd wanted{fd, POLLOUT, 0};
    while (::poll(&wanted, 1, -1) < 0) {
        if (errno != EINTR) {
            return errno;
        }
    }
    return 0;
}

}  // namespace

CheckedOutput::CheckedOutput(int fd) : fd_(fd), buffer_(65536) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

CheckedOutput::~CheckedOutput() {
    if (!closed_) {
        drain();
    }
}

bool CheckedOutput::drain() {
    const char* at = pbase();
    while (error_ == 0 && at < pptr()) {
        const ssize_t put = ::write(fd_, at, static_cast<std::size_t>(pptr() - at));
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            error_ = awaitRoom(fd_);
            continue;
        }
        if (put <= 0) {
            error_ = put < 0 ? errno : EIO;
            break;
        }
        wrote_ = true;
        at += put;
    }
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return error_ == 0;
}

CheckedOutput::int_type CheckedOutput::overflow(int_type c) {
    if (!drain()) {
        return traits_type::eof();
    }
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int CheckedOutput::sync() {
    return drain() ? 0 : -1;
}

bool CheckedOutput::close() {
    drain();
    if (!closed_ && wrote_ && ::close(fd_) != 0 && error_ == 0 && errno != EINTR) {
        error_ = errno;
    }
    closed_ = true;
    return error_ == 0;
}

}  // namespace tools
