#pragma once

// Runs independent jobs on a few threads. Each job writes only its own result, so the outcome
// does not depend on how many threads ran or in which order the jobs finished.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <system_error>
#include <thread>
#include <vector>

#include "flight/fpu.h"

namespace pilot {

// The machine's cores, at least one.
inline int coreCount() {
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

// Calls job(i) for every i in [0, count) on up to `threads` threads.
template <typename Job>
void runJobs(std::size_t count, int threads, Job job) {
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        flight::setupArithmetic();  // the flight arithmetic's mode, on every thread
        for (std::size_t i = next++; i < count; i = next++) {
            job(i);
        }
    };
    const std::size_t wanted = std::min(count, static_cast<std::size_t>(std::max(threads, 1)));
    std::vector<std::thread> pool;
    pool.reserve(wanted);
    try {
        for (std::size_t t = 1; t < wanted; ++t) {
            pool.emplace_back(work);
        }
    } catch (const std::system_error&) {
        // The system has no more threads to give: the ones started share the jobs, with the
        // same outcome, only later.
    }
    work();
    for (std::thread& t : pool) {
        t.join();
    }
}

}  // namespace pilot
