// What every tool sets up before it starts: running out of memory, on any thread, is a
// message and a status, and SIGPIPE no longer ends the program.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <new>
#include <thread>
#include <vector>

#include "tools/common/toolstart.h"

namespace {

// More than any machine can give: the allocation fails at once, whatever the memory free.
constexpr std::size_t kTooMuch = std::numeric_limits<std::size_t>::max() / 4;

void allocate() {
    std::vector<char> huge(kTooMuch);
    std::printf("%d\n", huge[0]);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kOwnAllocator = true;  // AddressSanitizer's allocator reports a failure itself
#else
constexpr bool kOwnAllocator = false;
#endif

TEST(ToolStartDeathTest, AFailedAllocationIsSaidAndEndsWithStatusTwo) {
    if (kOwnAllocator) {
        GTEST_SKIP() << "the sanitizer's allocator handles failed allocations";
    }
    const struct {
        const char* where;
        void (*run)();
    } cases[] = {
        {"main thread", [] { allocate(); }},
        {"other thread", [] { std::thread(allocate).join(); }},
    };
    for (const auto& c : cases) {
        EXPECT_EXIT(
            {
                tools::startTool("jox-test");
                c.run();
            },
            testing::ExitedWithCode(tools::kOutOfMemory), "^jox-test: out of memory\n$")
            << c.where;
    }
}

TEST(ToolStartDeathTest, ABrokenPipeIsAFailedWriteNotADeath) {
    EXPECT_EXIT(
        {
            tools::startTool("jox-test");
            int ends[2];
            if (::pipe(ends) != 0) {
                std::_Exit(3);
            }
            ::close(ends[0]);
            const bool failed = ::write(ends[1], "x", 1) < 0 && errno == EPIPE;
            std::_Exit(failed ? 0 : 4);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
