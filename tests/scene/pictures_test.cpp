#include "scene/pictures.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// probe.bmp is a 3 × 2 bitmap: red, green, blue over white, black, (10, 20, 30).
TEST(Pictures, LoadsABuiltInBitmapByName) {
    const QImage probe = loadPicture("probe");
    ASSERT_EQ(probe.size(), QSize(3, 2));
    EXPECT_EQ(probe.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(probe.pixel(1, 0), qRgb(0, 255, 0));
    EXPECT_EQ(probe.pixel(2, 0), qRgb(0, 0, 255));
    EXPECT_EQ(probe.pixel(0, 1), qRgb(255, 255, 255));
    EXPECT_EQ(probe.pixel(1, 1), qRgb(0, 0, 0));
    EXPECT_EQ(probe.pixel(2, 1), qRgb(10, 20, 30));
}

TEST(Pictures, AMissingPictureThrowsNamingIt) {
    try {
        loadPicture("nosuchpicture");
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("nosuchpicture"), std::string::npos)
            << error.what();
    }
}

}  // namespace
