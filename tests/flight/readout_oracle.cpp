#include "tests/flight/readout_oracle.h"

#include <charconv>
#include <cmath>

namespace jox_test {

namespace {

constexpr int kSignificantDigits = 18;

// Adds one unit to the last digit of a decimal string, carrying to the left.
void incrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

// The magnitude times ten, rounded to a whole number, as decimal digits.
std::string tenthsOf(long double magnitude) {
    if (magnitude == 0.0L) {
        return "0";
    }
    // to_chars, unlike printf, ignores the C locale, which the window sets from the
    // user's environment: "5.00000000000000000e+00" whatever the regional settings.
    char buffer[64];
    const std::to_chars_result written =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific,
                      kSignificantDigits - 1);
    std::string mantissa;
    const char* p = buffer;
    for (; p != written.ptr && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') {
            mantissa += *p;
        }
    }
    // to_chars writes no terminator: the exponent ends at written.ptr, and atoi would read on
    // into whatever the buffer held before. from_chars takes no '+'.
    int exponent = 0;
    if (p != written.ptr) {
        const char* digits = p + 1;
        if (digits != written.ptr && *digits == '+') {
            ++digits;
        }
        std::from_chars(digits, written.ptr, exponent);
    }
    // mantissa[i] has the weight 10^(exponent - i); tenths have weight 10^-1.
    const int kept = exponent + 2;  // digits down to and including the first decimal
    if (kept < 0) {
        return "0";  // below 0.01: the second decimal is a zero
    }
    std::string tenths;
    int roundDigit = 0;
    if (kept >= static_cast<int>(mantissa.size())) {
        tenths = mantissa + std::string(kept - mantissa.size(), '0');
    } else {
        tenths = mantissa.substr(0, kept);
        roundDigit = mantissa[kept] - '0';
    }
    if (roundDigit >= 5) {
        incrementDigits(tenths);
    }
    return tenths.empty() ? "0" : tenths;
}

}  // namespace

std::string formatOneDecimal(long double value, const std::string& separator) {
    if (std::isnan(value)) {
        return "NAN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "INF" : "-INF";
    }
    std::string tenths = tenthsOf(std::fabs(value));
    if (tenths.size() < 2) {
        tenths.insert(tenths.begin(), 2 - tenths.size(), '0');
    }
    const bool allZero = tenths.find_first_not_of('0') == std::string::npos;
    std::string text;
    if (value < 0 && !allZero) {
        text += '-';
    }
    text.append(tenths, 0, tenths.size() - 1);
    text += separator;
    text += tenths.back();
    return text;
}

}  // namespace jox_test
