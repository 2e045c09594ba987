#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>

#include "app/windowicon.h"

namespace {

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

TEST_F(WindowIcon, WithoutAThemeIconIsTheBuiltInOneDrawnForEverySize) {
    const QTemporaryDir empty;
    QIcon::setThemeSearchPaths({empty.path()});
    QIcon::setThemeName(QStringLiteral("hicolor"));
    const QIcon icon = gameIcon();
    for (int size : kSizes) {
        const QImage shown =
            icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage drawn = QImage(QStringLiteral(":/icon/jox-%1.png").arg(size))
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_FALSE(drawn.isNull()) << size;
        EXPECT_EQ(shown.size(), QSize(size, size));
        EXPECT_TRUE(shown == drawn) << "the " << size << "-pixel icon is not the one drawn for it";
    }
}

TEST_F(WindowIcon, TheThemesIconComesFirst) {
    const QTemporaryDir themes;
    const QString folder = themes.path() + QStringLiteral("/hicolor/48x48/apps");
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile index(themes.path() + QStringLiteral("/hicolor/index.theme"));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write(
        "[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps\n\n"
        "[48x48/apps]\nSize=48\nType=Fixed\n");
    index.close();
    QImage red(48, 48, QImage::Format_ARGB32_Premultiplied);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(folder + QStringLiteral("/org.example.jox.png")));
    QIcon::setThemeSearchPaths({themes.path()});
    QIcon::setThemeName(QStringLiteral("hicolor"));
    const QImage shown = gameIcon().pixmap(48).toImage();
    EXPECT_EQ(shown.pixel(24, 24), qRgb(255, 0, 0)) << "the theme's icon, not the built-in one";
}

}  // namespace
