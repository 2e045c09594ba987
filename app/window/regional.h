#pragma once

#include <QLocale>
#include <string>

// The decimal separator of the speed read-out: the locale's decimal symbol when it is a
// single character, "." otherwise. UTF-8.
std::string decimalSeparatorOf(const QLocale& locale);
