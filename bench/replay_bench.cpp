// Whole flights through jox-replay, as a process: start it, feed it the script on its standard
// input, read every JSON line it writes through a pipe, and wait for it to exit.
// JOX_REPLAY in the environment names another jox-replay than the one built next to this.

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

extern char** environ;

namespace {

std::string replayPath() {
    const char* chosen = std::getenv("JOX_REPLAY");
    return chosen != nullptr && *chosen != '\0' ? chosen : JOX_REPLAY_PATH;
}

struct Outcome {
    long lines = 0;
    long bytes = 0;
};

void fail(const std::string& why) {
    std::cerr << "jox-bench-replay: " << why << '\n';
    std::abort();
}

// The script is small enough for the pipe's buffer, so writing it all before reading cannot
// block against the child's output.
Outcome play(const std::string& program, const std::string& script) {
    int in[2];
    int out[2];
    if (pipe(in) != 0 || pipe(out) != 0) {
        fail(std::string("pipe: ") + std::strerror(errno));
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    for (int fd : {in[0], in[1], out[0], out[1]}) {
        posix_spawn_file_actions_addclose(&actions, fd);
    }
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        fail(program + ": " + std::strerror(spawned));
    }
    close(in[0]);
    close(out[1]);
    if (write(in[1], script.data(), script.size()) != static_cast<ssize_t>(script.size())) {
        fail("cannot write the script");
    }
    close(in[1]);

    Outcome outcome;
    char buffer[1 << 16];
    while (true) {
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        outcome.bytes += n;
        for (ssize_t i = 0; i < n; ++i) {
            outcome.lines += buffer[i] == '\n';
        }
    }
    close(out[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        fail(program + " failed on the script:\n" + script);
    }
    return outcome;
}

void BM_ReplayFlight(benchmark::State& state, const std::string& script, long expectedLines) {
    const std::string program = replayPath();
    Outcome outcome;
    for (auto _ : state) {
        outcome = play(program, script);
        benchmark::DoNotOptimize(outcome);
    }
    if (outcome.lines != expectedLines) {
        state.SkipWithError("jox-replay printed an unexpected number of ticks");
    }
    state.counters["ticks"] = static_cast<double>(outcome.lines);
    state.counters["output_bytes"] = static_cast<double>(outcome.bytes);
    state.counters["per_tick"] = benchmark::Counter(
        static_cast<double>(outcome.lines),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// A free fall from the start lasts 1522 ticks; with the engine on at the starting thrust the
// craft lands after 3816.
BENCHMARK_CAPTURE(BM_ReplayFlight, free_fall, std::string("run 1522\n"), 1522)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_ReplayFlight, engine_on, std::string("engine on\nrun 3816\n"), 3816)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
