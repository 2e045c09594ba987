// One tick of the flight rules alone, without a window: a descent tick and a take-off tick, in
// the arithmetic the flight library was built with (jox-bench-flight-soft: the software type).
// Every measured tick is a real one: the flight is put back to its starting point, outside the
// timed region, just before the tick that would end the flight.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "flight/flight.h"
#include "flight/fpu.h"

namespace {

// Which arithmetic the ticks were timed with.
constexpr const char* kArithmetic = JOX_SOFT_EXTENDED ? "software extended" : "x87";

// Ticks before the flight's end, with `tick` the handler and `running` whether its timer
// still runs: the tick that stops the timer moves nothing and is not counted.
template <typename Tick, typename Running>
long movingTicks(flight::Flight f, Tick tick, Running running) {
    long ticks = 0;
    while (true) {
        tick(f);
        if (!running(f)) {
            return ticks;
        }
        ++ticks;
    }
}

void fail(const char* why) {
    std::cerr << "jox-bench-flight: " << why << '\n';
    std::abort();
}

flight::Flight newDescent(bool engine) {
    flight::Flight f;
    f.FormCreate();
    f.setEngine(engine);
    return f;
}

// A soft landing: full thrust, but only near the ground and while falling faster than 3 m/s.
// Then the take-off button, so that the returned flight is about to climb.
flight::Flight readyToClimb() {
    flight::Flight f;
    f.FormCreate();
    f.moveSlider(0);
    while (f.board().timer1) {
        f.setEngine(f.vars().ypos > 340 && f.vars().vitesse > 3);
        f.Timer1Timer();
    }
    if (!f.board().comdecollVisible) {
        fail("the soft landing crashed: no take-off offered");
    }
    f.comdecollClick();
    if (!f.board().timer4) {
        fail("the take-off did not start");
    }
    return f;
}

void BM_DescentTick(benchmark::State& state) {
    const flight::Flight start = newDescent(state.range(0) != 0);
    const long flightTicks = movingTicks(
        start, [](flight::Flight& f) { f.Timer1Timer(); },
        [](const flight::Flight& f) { return f.board().timer1; });
    flight::Flight f = start;
    long left = flightTicks;
    for (auto _ : state) {
        if (left == 0) {
            state.PauseTiming();
            f = start;
            left = flightTicks;
            state.ResumeTiming();
        }
        f.Timer1Timer();
        --left;
        benchmark::DoNotOptimize(f);
        benchmark::ClobberMemory();
    }
    state.counters["flight_ticks"] = static_cast<double>(flightTicks);
    state.SetLabel(std::string(state.range(0) != 0 ? "engine on at slider 9" : "free fall") + ", " +
                   kArithmetic);
}
BENCHMARK(BM_DescentTick)->ArgName("engine")->Arg(0)->Arg(1);

void BM_TakeoffTick(benchmark::State& state) {
    const flight::Flight start = readyToClimb();
    const long climbTicks = movingTicks(
        start, [](flight::Flight& f) { f.Timer4Timer(); },
        [](const flight::Flight& f) { return f.board().timer4; });
    if (climbTicks < 10) {
        fail("the take-off ended at once");
    }
    flight::Flight f = start;
    long left = climbTicks;
    for (auto _ : state) {
        if (left == 0) {
            state.PauseTiming();
            f = start;
            left = climbTicks;
            state.ResumeTiming();
        }
        f.Timer4Timer();
        --left;
        benchmark::DoNotOptimize(f);
        benchmark::ClobberMemory();
    }
    state.counters["flight_ticks"] = static_cast<double>(climbTicks);
    state.SetLabel(kArithmetic);
}
BENCHMARK(BM_TakeoffTick);

}  // namespace

int main(int argc, char** argv) {
    // The game sets the floating-point unit up before anything else; so do we, or we would
    // time a different arithmetic.
    flight::setupArithmetic();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
