// The flight files: the commands the replay tool reads, written only where a control changes.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tools/pilot/flightfile.h"

namespace {

using pilot::kEngineOff;
using pilot::Plan;

struct FileCase {
    const char* name;
    Plan descent;
    // When false, `climb` is not passed on at all, so an empty climb after a take-off stays a
    // different case from no take-off.
    bool takeoff;
    Plan climb;
    const char* expected;
};

class FlightFileCase : public testing::TestWithParam<FileCase> {};

TEST_P(FlightFileCase, WritesEachChangeBeforeItsTick) {
    const FileCase& c = GetParam();
    std::ostringstream out;
    {
        // The inner scope destroys the file before `out` is read, so that text written as late as
        // its destructor is compared too.
        pilot::FlightFile file(out);
        file.descent(c.descent);
        if (c.takeoff) {
            file.climb(c.climb);
        }
    }
    EXPECT_EQ(out.str(), c.expected);
}

// In the first case the two idle ticks become "run 2", then the slider leaves 9 for 3 before the
// engine comes on, and the equal settings that follow share one run. In "TakeoffAfterBraking" the
// slider stood at 5, but the take-off moves it to 8, so the climb's 0 needs its own command.
INSTANTIATE_TEST_SUITE_P(
    Plans, FlightFileCase,
    testing::Values(
        // The reset leaves the engine off and the slider at 9.
        FileCase{"FallBrakeAndReport",
                 {kEngineOff, kEngineOff, 3, 3, 0, kEngineOff},
                 false,
                 {},
                 "run 2\nslider 3\nengine on\nrun 2\nslider 0\nrun 1\nengine off\nrun 1\n"},
        FileCase{"SliderAlreadyThere", {9, 9, 9}, false, {}, "engine on\nrun 3\n"},
        FileCase{"SliderMovedWithTheEngineOff", {kEngineOff, kEngineOff}, false, {}, "run 2\n"},
        // The take-off puts the slider at 8 and the engine on.
        FileCase{"TakeoffAtItsOwnSlider",
                 {kEngineOff},
                 true,
                 {8, 8, 0, 10},
                 "run 1\ntakeoff\nrun 2\nslider 0\nrun 1\nslider 10\nrun 1\n"},
        FileCase{"TakeoffAfterBraking",
                 {5, kEngineOff},
                 true,
                 {0},
                 "slider 5\nengine on\nrun 1\nengine off\nrun 1\ntakeoff\nslider 0\nrun 1\n"},
        FileCase{"Nothing", {}, false, {}, ""}),
    [](const testing::TestParamInfo<FileCase>& info) { return info.param.name; });

// A comment closes the run before it: three idle ticks come out as "run 2" and "run 1", not "run
// 3". The second descent repeats no engine command, since the engine is still off.
TEST(FlightFile, CommentsGoBetweenCommands) {
    std::ostringstream out;
    {
        pilot::FlightFile file(out);
        file.comment("a landing");
        file.descent({kEngineOff, kEngineOff});
        file.comment("its end");
        file.descent({kEngineOff});
    }
    EXPECT_EQ(out.str(), "# a landing\nrun 2\n# its end\nrun 1\n");
}

}  // namespace
