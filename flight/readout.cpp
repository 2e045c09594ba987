#include "flight/readout.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "flight/arith.h"

namespace flight {

namespace {

constexpr int kSignificantDigits = 18;
constexpr std::size_t kLongestSeparator = 16;

// The tenths of a magnitude below 10^17, rounded as the 18-digit reading does. For a float
// the answer can be taken straight from ten times the speed: that product is exact in
// extended precision (24 + 4 bits), and a float that is not exactly on a half tenth lies at
// least 2^-25 of its value away from one, far more than the 10^-17 by which the 18-digit
// rounding could move it. Nearest with halves to even, as the extended type rounds; a half
// then goes away from zero.
unsigned long long tenthsOf(Real tenfold) {
    auto tenths = static_cast<unsigned long long>(nearestWhole(tenfold));
    if (tenfold - static_cast<Real>(tenths) == Real(0.5f)) {
        ++tenths;
    }
    return tenths;
}

// The tenths of a magnitude of 10^17 or more, which a float only reaches as a whole number:
// its first 18 significant digits, zeros for the rest of its integer digits, and a tenth of
// 0. to_chars, unlike printf, ignores the C locale, which the window sets from the user's
// environment. The magnitude is a float's, so any long double holds it exactly.
std::string largeTenths(long double magnitude) {
    char buffer[64];
    const std::to_chars_result written =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific,
                      kSignificantDigits - 1);
    std::string digits;
    const char* p = buffer;
    for (; p != written.ptr && *p != 'e'; ++p) {
        if (*p != '.') {
            digits += *p;
        }
    }
    // "e+XX": to_chars writes no terminator, and from_chars takes no '+'.
    int exponent = 0;
    std::from_chars(std::min<const char*>(p + 2, written.ptr), written.ptr, exponent);
    digits.resize(static_cast<std::size_t>(exponent) + 1, '0');
    digits += '0';
    return digits;
}

std::string compose(bool negative, const std::string& tenths, const std::string& separator) {
    std::string text = negative ? "V: -" : "V: ";
    text.append(tenths, 0, tenths.size() - 1);
    text += separator;
    text += tenths.back();
    text += " m/s";
    return text;
}

}  // namespace

std::string speedReadout(float vitesse, const std::string& separator) {
    if (std::isnan(vitesse)) {
        return "V: NAN m/s";
    }
    if (std::isinf(vitesse)) {
        return vitesse > 0 ? "V: INF m/s" : "V: -INF m/s";
    }
    const float magnitude = std::fabs(vitesse);
    const Real tenfold = static_cast<Real>(magnitude) * Real(10);
    if (!(tenfold < Real(1000000000000000000LL))) {
        return compose(vitesse < 0, largeTenths(magnitude), separator);
    }
    unsigned long long tenths = tenthsOf(tenfold);
    const bool negative = vitesse < 0 && tenths != 0;  // never "-0.0"
    if (separator.size() > kLongestSeparator) {
        std::string digits = std::to_string(tenths);
        digits.insert(0, digits.size() < 2 ? 1 : 0, '0');
        return compose(negative, digits, separator);
    }
    // Written on every tick: straight into a buffer, digits from the right.
    char digits[24];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + tenths % 10);
        tenths /= 10;
    } while (tenths != 0);
    if (count < 2) {
        digits[count++] = '0';
    }
    char text[3 + 1 + sizeof digits + kLongestSeparator + 4];
    char* out = std::copy_n("V: ", 3, text);
    if (negative) {
        *out++ = '-';
    }
    for (int i = count - 1; i > 0; --i) {
        *out++ = digits[i];
    }
    out = std::copy(separator.begin(), separator.end(), out);
    *out++ = digits[0];
    out = std::copy_n(" m/s", 4, out);
    return std::string(text, out);
}

}  // namespace flight
