// jox-repaint-area: flies the real window offscreen through whole flights and reports, for
// every tick, the area Qt repainted (the union of the paint events' regions, in window
// coordinates) as a share of the window. The blinking light ticks once a second of game time
// (every 64th tick), as it does in the running game.
//
//   jox-repaint-area [--by-widget] [--trace TICKS]
//
// prints one line per flight: name, ticks, mean and largest repainted share, the worst tick.
// --by-widget adds what each widget painted over all flights; --trace lists, on standard error,
// every paint event of the first TICKS ticks of the free fall.

#include <QPushButton>
#include <QSlider>
#include <QString>
#include <QStringList>
#include <QToolButton>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "app/clock/gametimer.h"
#include "app/start/application.h"
#include "app/window/form1.h"
#include "bench/paintmeter.h"
#include "bench/windowdriver.h"
#include "flight/fpu.h"
#include "tests/support/controls.h"

namespace {

using jox_test::ui;

constexpr int kTicksPerBlink = 64;

struct Summary {
    long ticks = 0;
    std::int64_t total = 0;
    std::int64_t largest = 0;
    long largestAt = 0;
    QRect largestBounds;
    long unpainted = 0;
};

void print(const char* name, const Summary& s, std::int64_t windowArea) {
    const double mean = s.ticks > 0 ? static_cast<double>(s.total) / s.ticks : 0.0;
    std::printf(
        "%s ticks=%ld mean_px=%.0f mean_pct=%.3f max_px=%lld max_pct=%.3f worst_tick=%ld "
        "worst_bounds=%dx%d+%d+%d unpainted_ticks=%ld\n",
        name, s.ticks, mean, 100.0 * mean / windowArea, static_cast<long long>(s.largest),
        100.0 * static_cast<double>(s.largest) / windowArea, s.largestAt, s.largestBounds.width(),
        s.largestBounds.height(), s.largestBounds.x(), s.largestBounds.y(), s.unpainted);
}

// Ticks `timer` while `moving` says the next tick still moves the craft, one summary over all
// those ticks.
template <typename Moving>
Summary fly(TForm1& form, GameTimer* timer, PaintMeter& meter, Moving moving, long traceTicks = 0) {
    Summary s;
    while (moving()) {
        meter.setTracing(s.ticks < traceTicks);
        if (s.ticks < traceTicks) {
            std::fprintf(stderr, "tick %ld\n", s.ticks + 1);
        }
        meter.begin();
        if (s.ticks > 0 && s.ticks % kTicksPerBlink == 0) {
            ui(form).Timer2->deliverTick();
        }
        timer->deliverTick();
        windowdriver::paintNow();
        const PaintMeter::Tick tick = meter.end();
        meter.setTracing(false);
        ++s.ticks;
        s.total += tick.area;
        s.unpainted += tick.paintEvents == 0;
        if (tick.area > s.largest) {
            s.largest = tick.area;
            s.largestAt = s.ticks;
            s.largestBounds = tick.bounds;
        }
    }
    return s;
}

Summary descent(TForm1& form, PaintMeter& meter, long traceTicks = 0) {
    long left = windowdriver::descentTicksLeft(form.flight());
    return fly(
        form, ui(form).Timer1, meter, [&left] { return left-- > 0; }, traceTicks);
}

// One tick alone, as a summary of its own: the touchdown, the take-off click.
template <typename Action>
Summary single(PaintMeter& meter, Action action) {
    Summary s;
    meter.begin();
    action();
    windowdriver::paintNow();
    const PaintMeter::Tick tick = meter.end();
    s.ticks = 1;
    s.total = s.largest = tick.area;
    s.largestAt = 1;
    s.largestBounds = tick.bounds;
    s.unpainted = tick.paintEvents == 0;
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    flight::setupArithmetic();
    windowdriver::preferOffscreen();
    JoxApplication app(argc, argv);
    bool byWidget = false;
    long traceTicks = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--by-widget") == 0) {
            byWidget = true;
        } else if (std::strcmp(argv[i], "--trace") == 0 && i + 1 < argc) {
            traceTicks = std::atol(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: jox-repaint-area [--by-widget] [--trace TICKS]\n");
            return 2;
        }
    }

    TForm1 form;
    windowdriver::showAndSettle(form);
    PaintMeter meter(&form, byWidget);
    const std::int64_t windowArea = meter.windowArea();
    std::printf("window %dx%d area=%lld\n", form.width(), form.height(),
                static_cast<long long>(windowArea));

    // The first descent, as the game starts it: nobody touches anything.
    print("free_fall", descent(form, meter, traceTicks), windowArea);
    print("touchdown_crash", single(meter, [&] { ui(form).Timer1->deliverTick(); }), windowArea);

    // The engine on at the starting thrust, all the way down.
    windowdriver::newDescent(form, true);
    print("engine_on", descent(form, meter), windowArea);

    // A soft landing (full thrust near the ground only), then the climb.
    windowdriver::newDescent(form, false);
    ui(form).power->setValue(0);
    windowdriver::paintNow();
    const Summary landing = fly(form, ui(form).Timer1, meter, [&] {
        const flight::Vars& v = form.flight().vars();
        ui(form).mot->setChecked(v.ypos > 340 && v.vitesse > 3);
        return windowdriver::nextTickMoves(form.flight(), false);
    });
    print("soft_landing", landing, windowArea);
    ui(form).mot->setChecked(false);
    print("touchdown_soft", single(meter, [&] { ui(form).Timer1->deliverTick(); }), windowArea);
    if (ui(form).comdecoll->isVisible()) {
        print("takeoff_click", single(meter, [&] { ui(form).comdecoll->click(); }), windowArea);
        // The climb ends on the tick that stops Timer4; that tick moves nothing.
        const Summary climb = fly(form, ui(form).Timer4, meter,
                                  [&] { return windowdriver::nextTickMoves(form.flight(), true); });
        print("takeoff_climb", climb, windowArea);
    }

    if (byWidget) {
        std::vector<std::pair<std::int64_t, QString>> rows;
        for (auto it = meter.areaByWidget().cbegin(); it != meter.areaByWidget().cend(); ++it) {
            rows.emplace_back(it.value(), it.key());
        }
        std::sort(rows.rbegin(), rows.rend());
        std::printf("painted area by widget, all flights above, own region (may overlap):\n");
        for (const auto& [area, name] : rows) {
            std::printf("  %-14s %12lld px\n", qPrintable(name), static_cast<long long>(area));
        }
    }
    return 0;
}
