// The software extended type against the x87 unit, operation by operation: a large seeded sample
// of random operands and the hard cases of rounding, every result compared bit for bit. Each
// value is read from its own storage (the x87 format's bytes, Boost's significand and exponent),
// not through a conversion that either side could get wrong in the same way.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "flight/fpu.h"
#include "flight/softextended.h"
#include "flight/x87extended.h"

namespace {

using Soft = flight::soft::Extended;
using Hard = flight::x87::Extended;

// Random operands per operation and conversion.
constexpr int kSample = 400000;
constexpr std::uint64_t kSeed = 20261221;
constexpr std::uint64_t kTop = std::uint64_t{1} << 63;

// An extended value as its parts: (-1)^negative * significand * 2^exponent, the significand's
// top bit set unless the value is zero; `special` marks infinities and NaN.
struct Parts {
    bool negative = false;
    std::uint64_t significand = 0;
    int exponent = 0;
    bool special = false;
    bool operator==(const Parts& o) const {
        return negative == o.negative && significand == o.significand && exponent == o.exponent &&
               special == o.special;
    }
};

std::string describe(const Parts& p) {
    char text[80];
    std::snprintf(text, sizeof text, "%s0x%016llx*2^%d%s", p.negative ? "-" : "+",
                  static_cast<unsigned long long>(p.significand), p.exponent,
                  p.special ? " (inf/nan)" : "");
    return text;
}

Parts partsOf(Hard value) {
    // The 80-bit format: 64-bit significand with its leading bit, then sign and biased exponent.
    unsigned char bytes[sizeof(Hard)];
    std::memcpy(bytes, &value, sizeof value);
    Parts p;
    std::memcpy(&p.significand, bytes, 8);
    const unsigned signAndExponent = bytes[8] | (bytes[9] << 8);
    p.negative = (signAndExponent & 0x8000) != 0;
    const int biased = static_cast<int>(signAndExponent & 0x7fff);
    p.special = biased == 0x7fff;
    p.exponent = p.significand == 0 ? 0 : biased - 16383 - 63;
    return p;
}

Parts partsOf(const Soft& value) {
    using Backend = Soft::backend_type;
    static_assert(sizeof(boost::multiprecision::limb_type) == 8, "one 64-bit limb expected");
    const Backend& b = value.backend();
    Parts p;
    p.negative = b.sign();
    if (b.exponent() == Backend::exponent_zero) {
        return p;
    }
    if (b.exponent() == Backend::exponent_infinity || b.exponent() == Backend::exponent_nan) {
        p.special = true;
        p.negative = b.exponent() == Backend::exponent_nan ? p.negative : b.sign();
        return p;
    }
    p.significand = b.bits().limbs()[0];
    p.exponent = b.exponent() - 63;  // Boost keeps the exponent of the leading bit
    return p;
}

// The same number in both types, built from its parts.
struct Pair {
    Soft soft;
    Hard hard;
};

Pair make(bool negative, std::uint64_t significand, int exponent) {
    Soft s = ldexp(Soft(significand), exponent);
    Hard h = std::ldexp(static_cast<Hard>(significand), exponent);
    return {negative ? Soft(-s) : s, negative ? -h : h};
}

// Random operands shaped like the flight's: single-precision values (24 significant bits),
// products of two of them (48), and full 64-bit results of earlier operations.
class Operands {
public:
    explicit Operands(std::uint64_t seed) : rng_(seed) {}

    std::uint64_t bits() { return rng_(); }
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }

    std::uint64_t significand() {
        std::uint64_t m = rng_() | kTop;
        switch (between(0, 3)) {
            case 0:
                return m & ~((std::uint64_t{1} << 40) - 1);  // a float's 24 bits
            case 1:
                return m & ~((std::uint64_t{1} << 16) - 1);  // a product of two floats
            default:
                return m;
        }
    }

    // Exponents from below the smallest float (2^-149 squared) to above the largest squared.
    Pair extended(int lowExponent = -320, int highExponent = 280) {
        return make((rng_() & 1) != 0, significand(), between(lowExponent, highExponent) - 63);
    }

    // A second operand near the first's magnitude, so that additions round and cancel.
    Pair near(const Pair& first, int maxShift) {
        const Parts p = partsOf(first.hard);
        return make((rng_() & 1) != 0, significand(), p.exponent - between(-4, maxShift));
    }

private:
    std::mt19937_64 rng_;
};

// Collects mismatches; the first few are printed in full.
class Tally {
public:
    explicit Tally(std::string what) : what_(std::move(what)) {}
    ~Tally() = default;

    void check(const Parts& soft, const Parts& hard, const std::string& operands) {
        ++checked_;
        if (soft == hard) {
            return;
        }
        if (++failed_ <= 5) {
            ADD_FAILURE() << what_ << " of " << operands << ": software " << describe(soft)
                          << ", x87 " << describe(hard);
        }
    }

    void finish() const {
        EXPECT_EQ(failed_, 0) << what_ << ": " << failed_ << " of " << checked_ << " differ";
        std::printf("%-28s %8ld compared, %ld differ\n", what_.c_str(), checked_, failed_);
    }

private:
    std::string what_;
    long checked_ = 0;
    long failed_ = 0;
};

std::string show(Hard a) {
    char text[48];
    std::snprintf(text, sizeof text, "%La", a);
    return text;
}

std::string show(Hard a, Hard b) {
    return show(a) + ", " + show(b);
}

class ExtendedAgreement : public ::testing::Test {
protected:
    void SetUp() override { flight::setupArithmetic(); }
};

struct Binary {
    const char* name;
    std::function<Soft(const Soft&, const Soft&)> soft;
    std::function<Hard(Hard, Hard)> hard;
};

const Binary kBinaries[] = {
    {"addition", [](const Soft& a, const Soft& b) { return a + b; },
     [](Hard a, Hard b) { return a + b; }},
    {"subtraction", [](const Soft& a, const Soft& b) { return a - b; },
     [](Hard a, Hard b) { return a - b; }},
    {"multiplication", [](const Soft& a, const Soft& b) { return a * b; },
     [](Hard a, Hard b) { return a * b; }},
    {"division", [](const Soft& a, const Soft& b) { return a / b; },
     [](Hard a, Hard b) { return a / b; }},
};

void checkBinary(Tally& tally, const Binary& op, const Pair& a, const Pair& b) {
    ASSERT_EQ(partsOf(a.soft), partsOf(a.hard)) << show(a.hard);
    ASSERT_EQ(partsOf(b.soft), partsOf(b.hard)) << show(b.hard);
    tally.check(partsOf(op.soft(a.soft, b.soft)), partsOf(op.hard(a.hard, b.hard)),
                show(a.hard, b.hard));
}

TEST_F(ExtendedAgreement, RandomOperandsOfEveryArithmeticOperation) {
    for (const Binary& op : kBinaries) {
        Tally tally(std::string("random ") + op.name);
        Operands rng(kSeed);
        for (int i = 0; i < kSample; ++i) {
            const Pair a = rng.extended();
            // Half the pairs far apart, half close together, where the sum rounds and cancels.
            const Pair b = i % 2 == 0 ? rng.extended() : rng.near(a, 70);
            checkBinary(tally, op, a, b);
        }
        tally.finish();
    }
}

TEST_F(ExtendedAgreement, OperandsOfSingleAndIntegerOrigin) {
    // What the flight's expressions start from: floats, small integers and the step increment.
    for (const Binary& op : kBinaries) {
        Tally tally(std::string("from floats, ") + op.name);
        Operands rng(kSeed + 1);
        const Pair increment{flight::soft::kStepIncrement, flight::x87::kStepIncrement};
        for (int i = 0; i < kSample / 4; ++i) {
            auto single = [&rng]() {
                const std::uint64_t m = (rng.bits() | kTop) & ~((std::uint64_t{1} << 40) - 1);
                return make((rng.bits() & 1) != 0, m, rng.between(-40, 12) - 63);
            };
            const Pair a = single();
            const int kind = rng.between(0, 3);
            const Pair b = kind == 0   ? single()
                           : kind == 1 ? make(false, rng.between(1, 2000), 0)
                           : kind == 2 ? make(false, 5, 0)
                                       : increment;
            checkBinary(tally, op, a, b);
            checkBinary(tally, op, b, a);
        }
        tally.finish();
    }
}

TEST_F(ExtendedAgreement, TiesAndResultsNearPowersOfTwo) {
    Tally tally("hard cases, + - * /");
    Operands rng(kSeed + 2);
    for (int i = 0; i < kSample / 200; ++i) {
        const int e = rng.between(-200, 200);
        const std::uint64_t m = rng.bits() | kTop;
        const Pair a = make(false, m, e);
        const Pair power = make(false, kTop, e);
        // Exact halves of the last place, a hair above and below them, and operands 2^60 to
        // 2^70 times smaller, which land next to, on or below the half of the last place.
        for (int shift = 60; shift <= 70; ++shift) {
            for (std::uint64_t tail : {kTop, kTop + 1, ~std::uint64_t{0}, rng.bits() | kTop}) {
                const Pair small = make(false, tail, e - shift);
                const Pair minus = make(true, tail, e - shift);
                for (const Binary* op : {&kBinaries[0], &kBinaries[1]}) {
                    checkBinary(tally, *op, a, small);
                    checkBinary(tally, *op, a, minus);
                    checkBinary(tally, *op, power, small);
                    checkBinary(tally, *op, power, minus);
                }
            }
        }
        // Products of 33 and 32 significant bits: 64 or 65 bits, the odd 65-bit ones exact
        // halves of the last place.
        const std::uint64_t m33 = (rng.bits() >> 31) | (std::uint64_t{1} << 32) | 1;
        const std::uint64_t m32 = (rng.bits() >> 32) | (std::uint64_t{1} << 31) | 1;
        checkBinary(tally, kBinaries[2], make(false, m33 << 31, e - 31),
                    make(rng.bits() & 1, m32 << 32, -e - 32));
        // Quotients that are exact, and the powers of two next to 1 from both sides.
        const std::uint64_t q = (rng.bits() >> 40) | 1;
        const std::uint64_t d = (rng.bits() >> 41) | 1;
        checkBinary(tally, kBinaries[3], make(false, q * d, e), make(false, d, 0));
        checkBinary(tally, kBinaries[3], make(false, ~std::uint64_t{0}, e),
                    make(false, ~std::uint64_t{0} - 1, e));
        checkBinary(tally, kBinaries[3], make(false, kTop, e), make(false, kTop + 1, e));
    }
    tally.finish();
}

// x rounded to a float in one step. The x87 store rounds straight from 64 bits.
void checkNarrowing(Tally& tally, const Pair& x) {
    const float soft = flight::soft::narrow(x.soft);
    const float hard = flight::x87::narrow(x.hard);
    tally.check(partsOf(static_cast<Hard>(soft)), partsOf(static_cast<Hard>(hard)), show(x.hard));
}

TEST_F(ExtendedAgreement, NarrowingToSingleRoundsOnce) {
    Tally tally("narrowing to float");
    Operands rng(kSeed + 3);
    for (int i = 0; i < kSample; ++i) {
        // From below the smallest subnormal float to beyond the largest float.
        checkNarrowing(tally, rng.extended(-152, 129));
    }
    for (int i = 0; i < kSample / 4; ++i) {
        // Exact halves between two floats, and values a few 64-bit places off them, where a
        // detour through double would round twice: a float's 24 bits, then a 1, then zeros.
        const bool negative = (rng.bits() & 1) != 0;
        const std::uint64_t tie =
            ((rng.bits() | kTop) & ~((std::uint64_t{1} << 40) - 1)) | (std::uint64_t{1} << 39);
        const int e = rng.between(-175, 127) - 63;
        for (const std::uint64_t m : {tie, tie + 1, tie - 1, tie + (std::uint64_t{1} << 11),
                                      tie - (std::uint64_t{1} << 11)}) {
            checkNarrowing(tally, make(negative, m, e));
        }
    }
    // The edges: the largest float and half a place above it, the smallest subnormal and the
    // halves around it, and the smallest normal float.
    const std::uint64_t maxFloat = std::uint64_t{0xffffff} << 40;
    for (const auto& [m, e] : std::vector<std::pair<std::uint64_t, int>>{
             {maxFloat, 127 - 63},
             {maxFloat | (std::uint64_t{1} << 39), 127 - 63},
             {(maxFloat | (std::uint64_t{1} << 39)) - 1, 127 - 63},
             {kTop, 128 - 63},
             {kTop, -149 - 63},
             {kTop, -150 - 63},
             {kTop + 1, -150 - 63},
             {kTop, -151 - 63},
             {kTop | (kTop >> 1), -150 - 63},
             {kTop, -126 - 63},
             {~std::uint64_t{0}, -127 - 63},
         }) {
        checkNarrowing(tally, make(false, m, e));
        checkNarrowing(tally, make(true, m, e));
    }
    tally.finish();
}

TEST_F(ExtendedAgreement, WideningFromSingleAndInteger) {
    Tally tally("from float and integer");
    Operands rng(kSeed + 4);
    auto fromFloat = [&tally](float f) {
        tally.check(partsOf(Soft(f)), partsOf(static_cast<Hard>(f)), show(f));
    };
    for (int i = 0; i < kSample; ++i) {
        const auto pattern = static_cast<std::uint32_t>(rng.bits());
        float f;
        std::memcpy(&f, &pattern, sizeof f);
        if (std::isfinite(f)) {
            fromFloat(f);
        }
    }
    for (const float f : {0.0f, -0.0f, std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::min(), std::numeric_limits<float>::max(),
                          -std::numeric_limits<float>::max(), 0.1f, 5.0f, -20.0f}) {
        fromFloat(f);
    }
    for (int i = 0; i < kSample / 4; ++i) {
        // The fuel and positions are ints, the read-out's tenths up to 10^18.
        const auto n = static_cast<int>(rng.bits());
        const auto tenths = static_cast<long long>(rng.bits() % 1000000000000000000ULL);
        tally.check(partsOf(Soft(n)), partsOf(static_cast<Hard>(n)), std::to_string(n));
        tally.check(partsOf(Soft(tenths)), partsOf(static_cast<Hard>(tenths)),
                    std::to_string(tenths));
    }
    for (const int n :
         {0, 1, -1, 2000, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        tally.check(partsOf(Soft(n)), partsOf(static_cast<Hard>(n)), std::to_string(n));
    }
    tally.finish();
}

void checkWhole(Tally& tally, const Pair& x) {
    const long long soft = flight::soft::nearestWhole(x.soft);
    const long long hard = flight::x87::nearestWhole(x.hard);
    tally.check(partsOf(static_cast<Hard>(soft)), partsOf(static_cast<Hard>(hard)), show(x.hard));
}

TEST_F(ExtendedAgreement, RoundingToWholeNumbersHalvesToEven) {
    Tally tally("rounding to a whole number");
    Operands rng(kSeed + 5);
    for (int i = 0; i < kSample; ++i) {
        checkWhole(tally, rng.extended(-70, 61));
    }
    for (int i = 0; i < kSample / 4; ++i) {
        // k + 1/2 exactly, for even and odd k of every size, and one 64-bit place off it.
        const int bits = rng.between(1, 62);
        const std::uint64_t k = rng.bits() >> (64 - bits);
        const bool negative = (rng.bits() & 1) != 0;
        const Pair half = make(negative, (2 * k + 1) << (62 - bits), -(63 - bits));
        const Parts p = partsOf(half.hard);
        checkWhole(tally, half);
        checkWhole(tally, make(negative, p.significand + 1, p.exponent));
        checkWhole(tally, make(negative, p.significand - 1, p.exponent));
    }
    tally.finish();
}

TEST_F(ExtendedAgreement, ComparisonsAndTheStepIncrement) {
    EXPECT_EQ(partsOf(flight::soft::kStepIncrement), partsOf(flight::x87::kStepIncrement));
    Tally tally("comparisons");
    Operands rng(kSeed + 6);
    for (int i = 0; i < kSample / 4; ++i) {
        const Pair a = rng.extended();
        const Pair b = i % 3 == 0 ? a : rng.near(a, 2);
        const int soft = (a.soft < b.soft) | (a.soft == b.soft) << 1 | (a.soft > b.soft) << 2;
        const int hard = (a.hard < b.hard) | (a.hard == b.hard) << 1 | (a.hard > b.hard) << 2;
        tally.check(Parts{false, static_cast<std::uint64_t>(soft), 0},
                    Parts{false, static_cast<std::uint64_t>(hard), 0}, show(a.hard, b.hard));
    }
    tally.finish();
}

}  // namespace
