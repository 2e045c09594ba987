/*
 * Checks the icon that gameIcon() returns and applyGameIcon() gives to the application, against
 * the drawn pictures on disk or a theme made on the spot. The icon theme's search paths and name
 * are process-wide state, so a base fixture saves them and puts them back. One derived fixture
 * points them at an empty folder to bring out the built-in icon, the other at a temporary theme
 * with a red picture. The icon has to be asked for in the test body, once SetUp has decided which
 * theme can be found.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>

#include "app/start/windowicon.h"

namespace {

// Kept in ascending order, because the list built from it is compared with availableSizes()
// element by element.
const int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// A pixmap holds premultiplied pixels, so the pictures are compared that way.
// Each test picks the icon themes the game finds, and puts the desktop's back after.
class WindowIcon : public ::testing::Test {
protected:
    void SetUp() override {
        paths_ = QIcon::themeSearchPaths();
        theme_ = QIcon::themeName();
    }
    void TearDown() override {
        QIcon::setThemeSearchPaths(paths_);
        QIcon::setThemeName(theme_);
    }
    QStringList paths_;
    QString theme_;
};

// The picture the desktop's icon theme is given for that size, premultiplied as a pixmap is.
QImage installed(int size) {
    return QImage(QStringLiteral(JOX_RESOURCES_DIR "/icon/jox-%1.png").arg(size))
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage premultiplied(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// No theme in reach: the built-in icon.
class BuiltInWindowIcon : public WindowIcon {
protected:
    // The base SetUp runs first so that it saves the desktop's paths and not the empty folder.
    // TearDown puts them back before the member directory is deleted, since a fixture's members
    // are destroyed after TearDown.
    void SetUp() override {
        WindowIcon::SetUp();
        ASSERT_TRUE(empty_.isValid());
        QIcon::setThemeSearchPaths({empty_.path()});
        QIcon::setThemeName(QStringLiteral("hicolor"));
    }
    QTemporaryDir empty_;
};

TEST_F(BuiltInWindowIcon, IsTheDesktopsPictureDrawnForEverySize) {
    const QIcon icon = gameIcon();
    QList<QSize> sizes;
    for (int size : kSizes) {
        sizes.append(QSize(size, size));
        const QImage shown = premultiplied(icon.pixmap(size));
        const QImage drawn = installed(size);
        // An image whose file cannot be read is null. Stopping here names the missing size instead
        // of reporting a difference in pixels.
        ASSERT_FALSE(drawn.isNull()) << size;
        EXPECT_EQ(shown.size(), QSize(size, size));
        EXPECT_TRUE(shown == drawn) << "the " << size << "-pixel icon is not the one drawn for it";
    }
    EXPECT_EQ(icon.availableSizes(), sizes) << "the desktop is offered every drawn size";
    // Only the normal pictures are listed; a disabled one is still produced when asked for, as the
    // test of the disabled look shows.
    EXPECT_TRUE(icon.availableSizes(QIcon::Disabled).isEmpty());
}

TEST_F(BuiltInWindowIcon, OtherSizesComeDownFromTheNextLargerNeverUp) {
    const QIcon icon = gameIcon();
    // A request takes the smallest drawn size that is not below it: 17 lies between 16 and 22, so
    // the 22-pixel picture is shrunk to 17. Above 256 nothing larger exists, so 300 and 1000 both
    // give 256 pixels unscaled.
    const struct {
        int asked;
        int shown;
        int from;  // the drawn size it is scaled from
    } cases[] = {{40, 40, 48}, {17, 17, 22}, {8, 8, 16}, {300, 256, 256}, {1000, 256, 256}};
    for (const auto& c : cases) {
        const QPixmap pixmap = icon.pixmap(c.asked);
        EXPECT_EQ(pixmap.size(), QSize(c.shown, c.shown)) << c.asked;
        EXPECT_EQ(icon.actualSize(QSize(c.asked, c.asked)), QSize(c.shown, c.shown)) << c.asked;
        // The comparison is pixel for pixel, so the expected picture has to be scaled with the
        // same smooth filter from the same drawn size; another source or filter would fail.
        const QImage expected =
            QPixmap::fromImage(installed(c.from))
                .scaled(c.shown, c.shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .toImage()
                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_TRUE(premultiplied(pixmap) == expected) << c.asked;
    }
    // The shorter side decides: 64 by 32 leaves room for a 32-pixel square.
    const QPixmap wide = icon.pixmap(QSize(64, 32));
    EXPECT_EQ(wide.size(), QSize(32, 32)) << "a square icon keeps its shape";
}

TEST_F(BuiltInWindowIcon, DisabledLooksDisabledAndPaintingFillsTheRect) {
    const QIcon icon = gameIcon();
    const QImage normal = premultiplied(icon.pixmap(32));
    const QImage disabled = premultiplied(icon.pixmap(32, QIcon::Disabled));
    ASSERT_EQ(disabled.size(), QSize(32, 32));
    EXPECT_FALSE(disabled == normal) << "the toolkit greys a disabled icon";
    EXPECT_EQ(qAlpha(disabled.pixel(0, 0)), 0) << "and keeps its transparent corners";

    QImage canvas(40, 40, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    // The rect covers pixels 4 to 35 both ways on the 40-pixel canvas, leaving a 4-pixel margin in
    // which (2, 20) is probed.
    icon.paint(&painter, QRect(4, 4, 32, 32));
    painter.end();
    EXPECT_TRUE(canvas.copy(4, 4, 32, 32) == normal) << "the 32-pixel picture, in place";
    EXPECT_EQ(qAlpha(canvas.pixel(2, 20)), 0) << "nothing outside the rect";
}

// A theme of one folder, whose 48-pixel icon of the game is plain red.
class ThemedWindowIcon : public WindowIcon {
protected:
    void SetUp() override {
        WindowIcon::SetUp();
        ASSERT_TRUE(themes_.isValid());
        const QString folder = themes_.path() + QStringLiteral("/hicolor/48x48/apps");
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile index(themes_.path() + QStringLiteral("/hicolor/index.theme"));
        ASSERT_TRUE(index.open(QIODevice::WriteOnly));
        // Directories has to name the subfolder for the icon in it to be found. Size=48 with
        // Type=Fixed declares it for exactly 48 pixels, the size both tests ask for.
        index.write(
            "[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps\n\n"
            "[48x48/apps]\nSize=48\nType=Fixed\n");
        // Closing writes the buffered text to disk, so the index is complete before the theme is
        // looked up.
        index.close();
        QImage red(48, 48, QImage::Format_ARGB32_Premultiplied);
        red.fill(Qt::red);
        ASSERT_TRUE(red.save(folder + QStringLiteral("/org.example.jox.png")));
        QIcon::setThemeSearchPaths({themes_.path()});
        QIcon::setThemeName(QStringLiteral("hicolor"));
    }
    void TearDown() override {
        // The window icon belongs to the whole application, so the one a test has applied is
        // cleared before later tests run.
        QGuiApplication::setWindowIcon(QIcon());
        WindowIcon::TearDown();
    }
    QTemporaryDir themes_;
};

TEST_F(ThemedWindowIcon, TheThemesIconComesFirst) {
    const QImage shown = gameIcon().pixmap(48).toImage();
    EXPECT_EQ(shown.pixel(24, 24), qRgb(255, 0, 0)) << "the theme's icon, not the built-in one";
}

// Letting the theme's index go once the icon is given must not lose the theme's icon, for a
// window shown later or for the same one asking again.
TEST_F(ThemedWindowIcon, StaysTheThemesOnceGiven) {
    applyGameIcon();
    EXPECT_EQ(QIcon::themeSearchPaths(), QStringList{themes_.path()});
    const QIcon given = QGuiApplication::windowIcon();
    ASSERT_FALSE(given.isNull());
    EXPECT_EQ(given.pixmap(48).toImage().pixel(24, 24), qRgb(255, 0, 0));
    // A fresh lookup by name, apart from the icon already held, shows that the theme itself can
    // still be found after applyGameIcon().
    EXPECT_EQ(
        QIcon::fromTheme(QStringLiteral("org.example.jox")).pixmap(48).toImage().pixel(24, 24),
        qRgb(255, 0, 0));
}

}  // namespace
