#include "scene/pictures.h"
#include "scene/runpicture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>
#include <QThreadPool>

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

// A palette picture as tall as the Moon: every pixel differs from its neighbours in the top
// half, and the bottom half is made of runs of all lengths, some as wide as the picture.
QImage tallPalettePicture() {
    QImage picture(290, 450, QImage::Format_Indexed8);
    QList<QRgb> palette;
    for (int i = 0; i < 256; ++i) {
        palette.append(qRgb(i, 255 - i, (i * 7) % 256));
    }
    picture.setColorTable(palette);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const int index = y < 225 ? x * 3 + y * 5 : (x / (1 + (y % 37) * 8)) * 11 + y;
            picture.setPixel(x, y, static_cast<uint>(index % 256));
        }
    }
    return picture;
}

QImage canvas() {
    QImage image(300, 460, QImage::Format_RGB32);
    image.fill(qRgb(1, 2, 3));
    return image;
}

// Whole, or a few pieces of it, the way a tick repaints them: the same pixels as drawImage,
// moved or scaled as the scaled window draws it.
TEST(Pictures, DrawnInPartsLikeDrawImageDrawsIt) {
    const QImage picture = tallPalettePicture();
    const RunPicture runs(picture);
    ASSERT_TRUE(runs.toImage() == picture);
    QRegion pieces(QRect(0, 0, 1, 1));
    pieces += QRect(40, 100, 35, 60);
    pieces += QRect(7, 220, 283, 9);    // across the two halves
    pieces += QRect(250, 420, 60, 40);  // reaches past the picture's corner
    for (const qreal scale : {1.0, 0.75}) {
        for (const QRegion& area : {QRegion(picture.rect()), pieces}) {
            QImage whole = canvas();
            QImage parts = canvas();
            {
                QPainter painter(&whole);
                painter.translate(3, 4);
                painter.scale(scale, scale);
                painter.setClipRegion(area);
                painter.drawImage(0, 0, picture);
            }
            {
                QPainter painter(&parts);
                painter.translate(3, 4);
                painter.scale(scale, scale);
                painter.setClipRegion(area);
                runs.draw(painter, QPoint(0, 0), area);
            }
            EXPECT_TRUE(parts == whole) << scale << " " << area.boundingRect().width();
        }
    }
}

// A picture that cannot be kept as runs, one with a see-through colour, is drawn as it is.
TEST(Pictures, APictureWithASeeThroughColourIsDrawnAsItIs) {
    QImage picture = tallPalettePicture();
    picture.setColor(0, qRgba(0, 0, 0, 0));
    const RunPicture kept(picture);
    EXPECT_TRUE(kept.toImage() == picture);
    QImage whole = canvas();
    QImage drawn = canvas();
    {
        QPainter painter(&whole);
        painter.drawImage(5, 6, picture);
    }
    {
        QPainter painter(&drawn);
        kept.draw(painter, QPoint(5, 6), QRegion(QRect(5, 6, 290, 450)));
    }
    EXPECT_TRUE(drawn == whole);
}

int threadCount() {
    return static_cast<int>(QDir(QStringLiteral("/proc/self/task"))
                                .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                                .size());
}

// A pooled thread that the toolkit starts stays 30 s unless told otherwise, which makes it
// seen here; drawing it in parts starts none. The pool starts empty: waitForDone ends the
// threads an earlier test left idle.
TEST(Pictures, DrawingATallPictureStartsNoPooledThread) {
    QThreadPool* pool = QThreadPool::globalInstance();
    const int expiry = pool->expiryTimeout();
    pool->setExpiryTimeout(30000);
    pool->waitForDone();
    const QImage picture = tallPalettePicture();
    const RunPicture runs(picture);

    QImage image = canvas();
    const int before = threadCount();
    {
        QPainter painter(&image);
        runs.draw(painter, QPoint(0, 0), QRegion(picture.rect()));
    }
    const int banded = threadCount();
    {
        QPainter painter(&image);
        painter.drawImage(0, 0, picture);
    }
    const int whole = threadCount();
    pool->setExpiryTimeout(expiry);
    pool->waitForDone();
    EXPECT_EQ(banded, before);
    if (whole == banded) {
        GTEST_SKIP() << "the toolkit shares out no fills on this machine";
    }
}

}  // namespace
