/*
 * Compares decimalSeparatorOf with the symbol expected for four locales; the Arabic one takes two
 * bytes in UTF-8, so a result cut to one char would fail.
 */
#include <gtest/gtest.h>

#include "app/window/regional.h"

namespace {

TEST(Regional, TakesTheLocalesDecimalSymbol) {
    const struct {
        const char* locale;
        const char* separator;  // UTF-8
    } cases[] = {
        {"en_US", "."},
        {"fr_FR", ","},
        {"de_DE", ","},
        {"ar_EG", "\xd9\xab"},  // the Arabic decimal separator, U+066B
    };
    for (const auto& c : cases) {
        EXPECT_EQ(decimalSeparatorOf(QLocale(QLatin1String(c.locale))), c.separator) << c.locale;
    }
}

}  // namespace
