#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QString>
#include <QtEndian>

#include <algorithm>
#include <ostream>
#include <string>

#include "scene/pictures.h"

namespace {

constexpr QRgb kWhite = 0xffffffff;
constexpr QRgb kButtonFace = 0xffc0c0c0;

struct Picture {
    const char* name;
    const char* path;
    int width;
    int height;
    int bitsPerPixel;  // as stored in the file
    QRgb key;          // the colour the game makes transparent, or 0 for none
    // The game shows only the top rows of some pictures; the bottom-left pixel of what it
    // shows picks the transparent colour, so it must be the key as well.
    int shownHeight;
};

const Picture kPictures[] = {
    {"lune", ":/pictures/lune.bmp", 290, 450, 8, 0, 440},  // drawn opaque
    {"jox", ":/pictures/jox.bmp", 54, 45, 24, kWhite, 43},
    {"joxa", ":/pictures/joxa.bmp", 54, 31, 24, kWhite, 31},
    {"joxb", ":/pictures/joxb.bmp", 54, 23, 24, kWhite, 18},
    {"crash", ":/pictures/crash.bmp", 63, 45, 24, kWhite, 43},
    {"nuage", ":/pictures/nuage.bmp", 80, 40, 4, kWhite, 28},  // 13 colours
    {"trosk", ":/pictures/trosk.bmp", 46, 45, 24, kButtonFace, 45},
};

void PrintTo(const Picture& p, std::ostream* os) {
    *os << p.path;
}

QImage load(const QString& path) {
    QImage image(path);
    EXPECT_FALSE(image.isNull()) << path.toStdString();
    return image;
}

class BuiltInPicture : public ::testing::TestWithParam<Picture> {};

TEST_P(BuiltInPicture, HasItsSizeDepthAndKeyColour) {
    const Picture& p = GetParam();
    QFile file(p.path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << p.path;
    const QByteArray bytes = file.readAll();
    ASSERT_GE(bytes.size(), 54);
    const auto* raw = reinterpret_cast<const uchar*>(bytes.constData());
    EXPECT_EQ(bytes.left(2), QByteArray("BM"));
    EXPECT_EQ(qFromLittleEndian<quint32>(raw + 14), 40u);  // BITMAPINFOHEADER
    EXPECT_EQ(qFromLittleEndian<qint32>(raw + 18), p.width);
    EXPECT_EQ(qFromLittleEndian<qint32>(raw + 22), p.height);  // positive: bottom-up
    EXPECT_EQ(qFromLittleEndian<quint16>(raw + 28), p.bitsPerPixel);
    EXPECT_EQ(qFromLittleEndian<quint32>(raw + 30), 0u);  // uncompressed

    const QImage image = load(p.path);
    ASSERT_EQ(image.size(), QSize(p.width, p.height));
    EXPECT_EQ(image.format(),
              p.bitsPerPixel == 24 ? QImage::Format_RGB32 : QImage::Format_Indexed8);
    if (p.key != 0) {
        EXPECT_EQ(image.pixel(0, p.height - 1), p.key);
        EXPECT_EQ(image.pixel(0, p.shownHeight - 1), p.key);
    }
    if (p.key == kWhite) {
        // The key is matched exactly, so a pixel that is nearly white would show as a
        // fringe round the craft or the cloud.
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y);
                const int lightest = std::min({qRed(c), qGreen(c), qBlue(c)});
                EXPECT_TRUE(c == kWhite || lightest < 240) << p.path << " at " << x << "," << y;
            }
        }
    }
}

// The game's own reader, told the files are BMP, decodes them as Qt's loader does, and the
// same again, leaving the file's bytes as they were.
TEST_P(BuiltInPicture, ReadsAsQtsOwnLoaderDoesAndTheSameAgain) {
    const Picture& p = GetParam();
    QFile file(p.path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << p.path;
    const QByteArray before = file.readAll();
    const QImage first = readBitmap(QString::fromLatin1(p.path));
    ASSERT_FALSE(first.isNull()) << p.path;
    EXPECT_EQ(first, load(p.path));

    const QImage again = readBitmap(QString::fromLatin1(p.path));
    EXPECT_EQ(again, first);
    ASSERT_TRUE(file.seek(0));
    EXPECT_EQ(file.readAll(), before);
}

INSTANTIATE_TEST_SUITE_P(All, BuiltInPicture, ::testing::ValuesIn(kPictures),
                         [](const auto& info) { return std::string(info.param.name); });

bool isSky(QRgb c) {
    return std::max({qRed(c), qGreen(c), qBlue(c)}) < 48;
}
bool isGround(QRgb c) {
    return qRed(c) >= 96 && qRed(c) == qGreen(c) && qGreen(c) == qBlue(c);
}

TEST(Moon, HorizonLiesBetweenRows424And431AndGroundFillsBelowIt) {
    const QImage moon = load(":/pictures/lune.bmp");
    ASSERT_EQ(moon.size(), QSize(290, 450));
    bool riseNearLeftEdge = false;
    for (int x = 0; x < moon.width(); ++x) {
        EXPECT_TRUE(isSky(moon.pixel(x, 423))) << "column " << x;
        int top = 424;
        while (top < 450 && !isGround(moon.pixel(x, top))) {
            EXPECT_TRUE(isSky(moon.pixel(x, top))) << "column " << x << " row " << top;
            ++top;
        }
        EXPECT_LE(top, 431) << "column " << x;
        for (int y = top; y < 450; ++y) {
            EXPECT_TRUE(isGround(moon.pixel(x, y))) << "column " << x << " row " << y;
        }
        riseNearLeftEdge |= x < 30 && top == 424;
    }
    EXPECT_TRUE(riseNearLeftEdge);
}

bool rowHasInk(const QImage& image, int y) {
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, y) != kWhite) {
            return true;
        }
    }
    return false;
}

TEST(Craft, FootPadsFillTheTwoRowsTheGameCutsOff) {
    const QImage jox = load(":/pictures/jox.bmp");
    ASSERT_EQ(jox.height(), 45);
    EXPECT_TRUE(rowHasInk(jox, 43));
    EXPECT_TRUE(rowHasInk(jox, 44));
    EXPECT_EQ(jox.pixel(0, 44), kWhite);
}

// At take-off the game shows the descent stage 24 rows below the top of the ascent stage,
// the ascent stage in front; together they must be the whole module.
TEST(Craft, StagesStackedAsAtTakeOffMakeTheWholeModule) {
    const QImage jox = load(":/pictures/jox.bmp");
    const QImage ascent = load(":/pictures/joxa.bmp");
    const QImage descent = load(":/pictures/joxb.bmp");
    QImage stacked(jox.size(), QImage::Format_RGB32);
    stacked.fill(kWhite);
    const struct {
        const QImage& stage;
        int top;
    } layers[] = {{descent, 24}, {ascent, 0}};
    for (const auto& layer : layers) {
        for (int y = 0; y < layer.stage.height() && layer.top + y < stacked.height(); ++y) {
            for (int x = 0; x < layer.stage.width(); ++x) {
                if (layer.stage.pixel(x, y) != kWhite) {
                    stacked.setPixel(x, layer.top + y, layer.stage.pixel(x, y));
                }
            }
        }
    }
    int differing = 0;
    for (int y = 0; y < jox.height(); ++y) {
        for (int x = 0; x < jox.width(); ++x) {
            differing += stacked.pixel(x, y) != jox.pixel(x, y);
        }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_TRUE(rowHasInk(ascent, 0) || rowHasInk(ascent, 1));
    EXPECT_TRUE(rowHasInk(descent, 0));
}

class BuiltInIcon : public ::testing::TestWithParam<int> {};

// Each size shows the module on its ground in a round sky, the corners left transparent for
// the desktop's background, the edge of the sky blended into it.
TEST_P(BuiltInIcon, IsARoundPictureOnATransparentBackground) {
    const int size = GetParam();
    const QImage icon = load(QStringLiteral(":/icon/jox-%1.bmp").arg(size));
    ASSERT_EQ(icon.size(), QSize(size, size));
    ASSERT_TRUE(icon.hasAlphaChannel());
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)}) {
        EXPECT_EQ(qAlpha(icon.pixel(corner)), 0) << corner.x() << "," << corner.y();
    }
    double cover = 0;
    int blended = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int alpha = qAlpha(icon.pixel(x, y));
            cover += alpha / 255.0;
            blended += alpha > 0 && alpha < 255;
        }
    }
    // A disc filling its square covers pi/4 of it.
    EXPECT_NEAR(cover / (size * size), 0.74, 0.03);
    EXPECT_GT(blended, 0);
    const QRgb sky = icon.pixel(size / 2, size / 8);
    const QRgb ground = icon.pixel(size / 2, size - size / 8);
    EXPECT_LT(std::max({qRed(sky), qGreen(sky), qBlue(sky)}), 64) << "the sky is dark";
    EXPECT_GT(qRed(ground), 150) << "the ground is yellow";
    EXPECT_GT(qGreen(ground), 120) << "the ground is yellow";
    EXPECT_LT(qBlue(ground), 80) << "the ground is yellow";
}

// A picture blown up from a smaller one is made of uniform blocks; a size drawn for itself
// is not.
TEST_P(BuiltInIcon, IsDrawnForItsSizeNotEnlarged) {
    const int size = GetParam();
    const QImage icon = load(QStringLiteral(":/icon/jox-%1.bmp").arg(size));
    int unevenBlocks = 0;
    for (int y = 0; y + 1 < size; y += 2) {
        for (int x = 0; x + 1 < size; x += 2) {
            const QRgb c = icon.pixel(x, y);
            unevenBlocks += icon.pixel(x + 1, y) != c || icon.pixel(x, y + 1) != c ||
                            icon.pixel(x + 1, y + 1) != c;
        }
    }
    EXPECT_GT(unevenBlocks, size / 2);
}

INSTANTIATE_TEST_SUITE_P(EverySize, BuiltInIcon,
                         ::testing::Values(16, 22, 24, 32, 48, 64, 128, 256));

}  // namespace
