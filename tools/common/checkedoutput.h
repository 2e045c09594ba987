#pragma once

#include <streambuf>
#include <vector>

namespace tools {

// A stream buffer over a file descriptor that remembers why writing failed: a full disk, a
// closed descriptor, a reader that left a pipe while SIGPIPE is ignored. A descriptor that is
// non-blocking is waited for, as a blocking one would be. After the first failure it takes
// nothing more, so that the stream using it goes bad at once.
class CheckedOutput : public std::streambuf {
public:
    explicit CheckedOutput(int fd);
    ~CheckedOutput() override;

    // Writes what is buffered and closes the descriptor if anything was ever written to it,
    // so that a failure the system reports only on close is seen too. True when every byte
    // went out; error() is then 0.
    bool close();
    // The errno of the first failure, or 0.
    int error() const { return error_; }

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    bool drain();

    int fd_;
    std::vector<char> buffer_;
    int error_ = 0;
    bool wrote_ = false;
    bool closed_ = false;
};

}  // namespace tools
