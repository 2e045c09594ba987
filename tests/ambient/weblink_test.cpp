/*
 * Checks how a web address is completed and handed to the browser, with a StandInBrowser
 * collecting what was opened. Completion is checked on strings alone, opening by both the return
 * value and the collected URLs.
 */
#include "ambient/weblink.h"

#include <gtest/gtest.h>

#include <QUrl>

#include "browser.h"

namespace {

TEST(WebLink, PutsTheSchemeInFrontOnlyWhenItIsMissing) {
    struct Case {
        QString address;
        QString opened;
    } cases[] = {
        {"jox.example.org", "http://jox.example.org"},
        {"http://jox.example.org/page", "http://jox.example.org/page"},
        {"HTTP://Jox.Example.org", "HTTP://Jox.Example.org"},
        {"Jox.Example.org/Path", "http://Jox.Example.org/Path"},  // keeps its own case
        {"jox.example.org/?from=http://", "jox.example.org/?from=http://"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ambient::browserAddress(c.address), c.opened) << c.address.toStdString();
    }
}

TEST(WebLink, OpensTheMakersPageInTheBrowser) {
    StandInBrowser browser;
    EXPECT_TRUE(ambient::openurl(QString::fromLatin1(ambient::kMakerAddress)));
    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_EQ(browser.opened[0], QUrl("http://jox.example.org"));
}

TEST(WebLink, RefusesAnAddressThatDoesNotFit) {
    StandInBrowser browser;
    const QString page = "jox.example.org/";
    // The page is 16 characters, so 232 letters make 248, or 255 with the scheme; one letter more
    // makes 256 and is refused.
    const QString fits = page + QString("a").repeated(255 - 7 - page.size());  // with "http://"
    const QString tooLong = fits + "g";
    EXPECT_TRUE(ambient::openurl(fits));
    EXPECT_FALSE(ambient::openurl(tooLong));
    EXPECT_TRUE(ambient::browserAddress(tooLong).isEmpty());
    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_EQ(browser.opened[0].toString().size(), 255);
}

}  // namespace
