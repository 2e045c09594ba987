/*
 * Gives a locale's decimal symbol as UTF-8, counting code points, not UTF-16 units.
 */
#include "app/window/regional.h"

std::string decimalSeparatorOf(const QLocale& locale) {
    const QString symbol = locale.decimalPoint();
    if (symbol.toUcs4().size() != 1) {
        return ".";
    }
    return symbol.toStdString();
}
