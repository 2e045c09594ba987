// One whole tick of the real window on the offscreen platform: the descent handler, the mirror
// onto the widgets, and the repaint that Qt does for it, flushed to the backing store.

#include <benchmark/benchmark.h>

#include <QPushButton>
#include <string>

#include "app/clock/gametimer.h"
#include "app/start/application.h"
#include "app/window/form1.h"
#include "bench/paintmeter.h"
#include "bench/windowdriver.h"
#include "flight/fpu.h"
#include "tests/support/controls.h"

namespace {

using jox_test::ui;

void BM_WindowTick(benchmark::State& state) {
    const bool engine = state.range(0) != 0;
    TForm1 form;
    windowdriver::showAndSettle(form);
    windowdriver::newDescent(form, engine);
    long left = windowdriver::descentTicksLeft(form.flight());

    // The meter also proves that the repaint happens inside the timed region: whatever a tick
    // asked to repaint is painted by the time paintNow returns, and nothing is left at the end.
    // A tick that changed no pixel paints nothing, as in the game; but a run in which no tick
    // painted would be measuring nothing.
    PaintMeter meter(&form);
    std::int64_t area = 0;
    std::int64_t paintEvents = 0;
    std::int64_t painted = 0;
    for (auto _ : state) {
        if (left == 0) {
            state.PauseTiming();
            windowdriver::newDescent(form, engine);
            left = windowdriver::descentTicksLeft(form.flight());
            state.ResumeTiming();
        }
        meter.begin();
        ui(form).Timer1->deliverTick();
        windowdriver::paintNow();
        const PaintMeter::Tick tick = meter.end();
        --left;
        area += tick.area;
        paintEvents += tick.paintEvents;
        painted += tick.paintEvents > 0;
    }

    // Anything still to paint now would have been painted outside the timed region.
    meter.begin();
    windowdriver::paintNow();
    const PaintMeter::Tick leftover = meter.end();

    const double n = static_cast<double>(state.iterations());
    state.counters["paint_events"] = static_cast<double>(paintEvents) / n;
    state.counters["repainted_px"] = static_cast<double>(area) / n;
    state.counters["repainted_pct"] =
        100.0 * static_cast<double>(area) / n / static_cast<double>(meter.windowArea());
    // bench/run refuses the figure unless some ticks painted and no paint was left. They are
    // counters rather than an error, which Google Benchmark 1.7 cannot aggregate over
    // repetitions when only some fail.
    state.counters["painted_ticks_pct"] = 100.0 * static_cast<double>(painted) / n;
    state.counters["late_paint_events"] = leftover.paintEvents;
    std::string label = engine ? "engine on at slider 9" : "free fall";
    if (painted == 0 || leftover.paintEvents > 0) {
        label += " REPAINT OUTSIDE THE TICK";
    }
    state.SetLabel(label);
}
BENCHMARK(BM_WindowTick)->ArgName("engine")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    flight::setupArithmetic();
    windowdriver::preferOffscreen();
    JoxApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
