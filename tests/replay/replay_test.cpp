// The replay tool's output format, through replay::play.

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tools/replay/json.h"
#include "tools/replay/replay.h"
#include "script/script.h"

namespace {

std::vector<std::string> play(const std::string& script) {
    replay::ScriptReader reader;
    EXPECT_TRUE(reader.feed(script) && reader.finish()) << reader.error().message;
    std::ostringstream out;
    replay::play(reader.commands(), out);
    std::vector<std::string> lines;
    std::istringstream split(out.str());
    for (std::string line; std::getline(split, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> keysOf(const std::string& line) {
    std::vector<std::string> keys;
    const std::regex key("\"([a-z_0-9]+)\": ");
    for (std::sregex_iterator it(line.begin(), line.end(), key), end; it != end; ++it) {
        keys.push_back((*it)[1]);
    }
    return keys;
}

TEST(ReplayOutput, PrintBeforeAnyRoundShowsTheResetWindow) {
    // Every value from the reset and the window's layout: dt 0, vitesse 5, poussee the
    // single nearest to 0.1 (0x3dcccccd), the controls where the layout puts them, the
    // flame and cloud hidden by the reset, "V" on the label.
    const std::string expected =
        "{\"round\": 0, \"timer\": \"none\", \"dt\": \"0x0p+0\", \"vitesse\": \"0x1.4p+2\", "
        "\"ypos\": \"0x0p+0\", \"repere\": \"0x0p+0\", \"poussee\": \"0x1.99999ap-4\", "
        "\"fuel\": 2000, \"slider\": 9, \"engine\": false, \"dial\": \"yellow\", "
        "\"jox_top\": 14, \"jox_visible\": true, \"jox_picture\": \"jox\", "
        "\"module_top\": 401, \"module_visible\": true, \"base_visible\": true, "
        "\"flam1_top\": 45, \"flam1_visible\": false, \"lux_top\": 9, \"dot\": null, "
        "\"readout\": \"V\", \"report\": \"\", \"takeoff_button\": false}";
    EXPECT_EQ(play("print\n"), std::vector<std::string>{expected});
}

TEST(ReplayOutput, KeysInTheirOrderOnEveryKindOfLine) {
    const std::vector<std::string> order = {"round",          "timer",        "dt",
                                            "vitesse",        "ypos",         "repere",
                                            "poussee",        "fuel",         "slider",
                                            "engine",         "dial",         "jox_top",
                                            "jox_visible",    "jox_picture",  "module_top",
                                            "module_visible", "base_visible", "flam1_top",
                                            "flam1_visible",  "lux_top",      "dot",
                                            "readout",        "report",       "takeoff_button"};
    // A soft landing on round 1587, idle rounds to 1655, a take-off tick, and a print.
    const auto lines = play("run 1455\nslider 5\nengine on\nrun 200\ntakeoff\nrun 1\nprint\n");
    ASSERT_EQ(lines.size(), 1587u + 1u + 1u);
    for (const std::string& line : {lines[0], lines[1586], lines[1587], lines[1588]}) {
        EXPECT_EQ(keysOf(line), order) << line;
    }
    EXPECT_EQ(lines[1586].rfind("{\"round\": 1587, \"timer\": \"descent\"", 0), 0u);
    EXPECT_EQ(lines[1587].rfind("{\"round\": 1656, \"timer\": \"takeoff\"", 0), 0u);
    EXPECT_EQ(lines[1588].rfind("{\"round\": 1656, \"timer\": \"none\"", 0), 0u);
}

TEST(ReplayOutput, PrintRepeatsTheLastRoundAndIdleRoundsCount) {
    // The free fall lands on round 1522; the other 478 rounds print nothing but count.
    const auto lines = play("run 2000\nprint\nrun 5\nprint\n");
    ASSERT_EQ(lines.size(), 1522u + 2u);
    EXPECT_EQ(lines[1520].rfind("{\"round\": 1521, \"timer\": \"descent\"", 0), 0u);
    EXPECT_EQ(lines[1522].rfind("{\"round\": 2000, \"timer\": \"none\"", 0), 0u);
    EXPECT_EQ(lines[1523].rfind("{\"round\": 2005, \"timer\": \"none\"", 0), 0u);
    // The crash report in plain UTF-8: only what JSON requires is escaped.
    EXPECT_NE(lines[1521].find("\"report\": \"   Dommages irréparables constatés... Retour "
                               "impossible... C'est un crash...\""),
              std::string::npos);
    EXPECT_NE(lines[1521].find("\"dot\": null"), std::string::npos);
    EXPECT_NE(lines[1520].find("\"dot\": [431, 441]"), std::string::npos);
}

TEST(ReplayOutput, HexFloatAsGlibcWritesTheWidenedValue) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.0f, "0x0p+0"},
        {-0.0f, "-0x0p+0"},
        {1.0f, "0x1p+0"},
        {5.0f, "0x1.4p+2"},
        {-20.0f, "-0x1.4p+4"},
        {352.0f, "0x1.6p+8"},
        {0.1f, "0x1.99999ap-4"},
        {0.00001f, "0x1.4f8b58p-17"},
        {FLT_MAX, "0x1.fffffep+127"},
        {FLT_MIN, "0x1p-126"},
        {std::ldexp(1.0f, -149), "0x1p-149"},  // a subnormal float is a normal double
        {std::ldexp(3.0f, -149), "0x1.8p-148"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(replay::hexFloat(c.value), c.text);
    }
}

TEST(ReplayOutput, JsonStringEscapesOnlyWhatJsonRequires) {
    EXPECT_EQ(replay::jsonString("C'est é/ok"), "\"C'est é/ok\"");
    EXPECT_EQ(replay::jsonString("a\"b\\c"), "\"a\\\"b\\\\c\"");
    const std::string control = replay::jsonString(std::string("\x01", 1));
    EXPECT_TRUE(control == "\"\\u0001\"") << control;
}

}  // namespace

namespace {

TEST(ReplayOutput, HexFloatIgnoresTheProcesssLocale) {
    // A window links the same formatter, and the toolkit takes the user's locale for C.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    if (std::setlocale(LC_NUMERIC, "fr_FR.UTF-8") == nullptr) {
        GTEST_SKIP() << "no French locale on this machine";
    }
    const std::string five = replay::hexFloat(5.0f);
    const std::string tenth = replay::hexFloat(-0.1f);
    std::setlocale(LC_NUMERIC, before.c_str());
    EXPECT_EQ(five, "0x1.4p+2");
    EXPECT_EQ(tenth, "-0x1.99999ap-4");
}

}  // namespace
