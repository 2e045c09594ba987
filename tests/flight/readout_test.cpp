// The speed read-out's number and the rounding of pixel positions and fuel. The table holds
// the general 18-digit reading, worked out by hand; the game's fast read-out is then held to
// that reading over a great many floats.

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "flight/arith.h"
#include "flight/readout.h"
#include "tests/flight/readout_oracle.h"

namespace {

struct Shown {
    long double value;
    const char* text;
};

// Each expected text is worked out by hand: first the value's 18 significant digits, then
// the cut after the first decimal, a second decimal of 5 or more going away from zero.
const Shown kShown[] = {
    {0.25L, "0.3"},
    {-0.25L, "-0.3"},
    {9.96L, "10.0"},
    {-9.96L, "-10.0"},
    {-0.04L, "0.0"},  // no sign on a shown zero
    {0.0L, "0.0"},
    {-0.0L, "0.0"},
    {0.05L, "0.1"},
    {-0.05L, "-0.1"},
    {0.049L, "0.0"},
    {0.95L, "1.0"},
    {5.0L, "5.0"},
    {-20.0L, "-20.0"},
    {-98.95L, "-99.0"},
    // The nearest 64-bit values to 0.35, 1.05 and 12345.55 lie just below them; their 18
    // digits still read ...50000, so the half goes up. 0.15 and 12345.65 lie just above.
    {0.35L, "0.4"},
    {1.05L, "1.1"},
    {12345.55L, "12345.6"},
    {0.15L, "0.2"},
    {12345.65L, "12345.7"},
    // 0.25 less one unit of the 64-bit significand is 0.2499999999999999999864...: its 18
    // digits round up to 0.250000000000000000, shown 0.3. One more 10^-18 below is not.
    {0.25L - 0x1p-66L, "0.3"},
    {0.25L - 1e-18L, "0.2"},
    // All integer digits, no grouping: 10^20 is exact; 2^70 = 1180591620717411303424 keeps
    // its 18 leading digits, 118059162071741130, and zeros after them.
    {1e20L, "100000000000000000000.0"},
    {0x1p70L, "1180591620717411300000.0"},
    {-1e-30L, "0.0"},
    // The speeds the free fall and the engine-on flight end with (exact float values).
    {62.87371826171875L, "62.9"},
    {169.05462646484375L, "169.1"},
};

TEST(Readout, NumberTable) {
    for (const Shown& s : kShown) {
        EXPECT_EQ(jox_test::formatOneDecimal(s.value, "."), s.text) << "value " << s.text;
    }
}

TEST(Readout, UsesTheSeparatorItIsGivenWhateverTheProcessLocale) {
    // A French C locale must not sneak its comma or grouping into the read-out: the
    // separator comes from the caller only.
    ASSERT_NE(std::setlocale(LC_ALL, "fr_FR.UTF-8"), nullptr);
    EXPECT_EQ(jox_test::formatOneDecimal(12345.65L, "."), "12345.7");
    EXPECT_EQ(jox_test::formatOneDecimal(-0.25L, ","), "-0,3");
    EXPECT_EQ(flight::speedReadout(5.0f, ","), "V: 5,0 m/s");
    EXPECT_EQ(flight::speedReadout(-20.0f, "."), "V: -20.0 m/s");
    std::setlocale(LC_ALL, "C");
}

float floatFromBits(std::uint32_t bits) {
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

std::string expected(float value, const std::string& separator) {
    return "V: " + jox_test::formatOneDecimal(value, separator) + " m/s";
}

TEST(Readout, TheFastReadingAgreesWithTheGeneralOneOverManyFloats) {
    int checked = 0;
    auto check = [&checked](float value) {
        ++checked;
        const std::string shown = flight::speedReadout(value, ".");
        if (shown != expected(value, ".")) {
            ADD_FAILURE() << "speed " << static_cast<double>(value) << " (bits " << std::hex <<
                [value] {
                    std::uint32_t bits;
                    std::memcpy(&bits, &value, sizeof bits);
                    return bits;
                }() << std::dec
                          << "): " << shown << ", not " << expected(value, ".");
            return false;
        }
        return true;
    };
    // Every exponent and sign: a stride through all bit patterns.
    for (std::uint64_t bits = 0; bits < (1ull << 32); bits += 40009) {
        if (!check(floatFromBits(static_cast<std::uint32_t>(bits)))) {
            return;
        }
    }
    // The speeds a flight sees, around every half tenth up to 2000 m/s, where the rounding
    // decides: the nearest floats to k/20 and their neighbours.
    for (int k = -40000; k <= 40000; ++k) {
        float f = static_cast<float>(k / 20.0L);
        for (int step = 0; step < 2; ++step) {
            f = std::nextafter(f, -std::numeric_limits<float>::infinity());
        }
        for (int step = 0; step < 5; ++step, f = std::nextafter(f, 1e30f)) {
            if (!check(f)) {
                return;
            }
        }
    }
    EXPECT_GT(checked, 500000);
}

TEST(Readout, TheEdgesOfTheFloats) {
    const float edges[] = {0.0f,
                           -0.0f,
                           std::numeric_limits<float>::denorm_min(),
                           -std::numeric_limits<float>::min(),
                           0.05f,
                           -0.05f,
                           1e17f,
                           std::nextafter(1e17f, 0.0f),
                           -1e17f,
                           9.999999e17f,
                           std::numeric_limits<float>::max(),
                           std::numeric_limits<float>::lowest(),
                           std::numeric_limits<float>::infinity(),
                           -std::numeric_limits<float>::infinity(),
                           std::numeric_limits<float>::quiet_NaN()};
    for (float value : edges) {
        for (const std::string separator : {".", ",", "\u066b", "a separator far too long"}) {
            EXPECT_EQ(flight::speedReadout(value, separator), expected(value, separator))
                << static_cast<double>(value) << " with \"" << separator << "\"";
        }
    }
    EXPECT_EQ(flight::speedReadout(std::numeric_limits<float>::quiet_NaN(), "."), "V: NAN m/s");
    EXPECT_EQ(flight::speedReadout(-std::numeric_limits<float>::infinity(), "."), "V: -INF m/s");
    EXPECT_EQ(flight::speedReadout(0x1p70f, "."), "V: 1180591620717411300000.0 m/s");
}

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    const struct {
        long double value;
        int rounded;
    } cases[] = {
        {2.5L, 2},
        {3.5L, 4},
        {-2.5L, -2},
        {-3.5L, -4},
        {0.5L, 0},
        {-0.5L, 0},
        {1.5L, 2},
        {392.5L, 392},
        {393.5L, 394},
        {2.5000000001L, 3},
        {-2.4999999999L, -2},
        {430.49L, 430},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(flight::roundHalfEven(c.value), c.rounded) << static_cast<double>(c.value);
    }
}

}  // namespace
