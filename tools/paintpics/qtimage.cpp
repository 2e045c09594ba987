/*
 * Copies the painters' pixel grids into Qt images and stamps them with one fixed density. Indexed
 * pictures keep their palette and indices, while true-colour ones are set pixel by pixel. Images
 * are made through newImage, so a failed allocation throws before a pixel is written.
 */
#include "qtimage.h"

#include <new>
#include <stdexcept>

namespace paintpics {
namespace {

// 96 dots per inch, the density the game's layout is drawn for.
constexpr int kDotsPerMetre = 3780;

QImage withDensity(QImage image) {
    // Qt counts dots per metre: 96 / 0.0254 is about 3779.5, rounded to 3780.
    image.setDotsPerMeterX(kDotsPerMetre);
    image.setDotsPerMeterY(kDotsPerMetre);
    return image;
}

QImage present(QImage image) {
    // Qt also gives a null image for a width or height of zero, so such a size ends in bad_alloc
    // too.
    if (image.isNull()) {
        throw std::bad_alloc();
    }
    return image;
}

}  // namespace

QImage newImage(int width, int height, QImage::Format format) {
    return present(QImage(width, height, format));
}

QImage converted(const QImage& image, QImage::Format format) {
    return present(image.convertToFormat(format));
}

QImage toQImage(const IndexedImage& image) {
    if (image.palette.empty() || image.palette.size() > 256) {
        throw std::invalid_argument("a palette holds 1 to 256 colours");
    }
    QImage out = newImage(image.width, image.height, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (const Rgb& c : image.palette) {
        table.push_back(qRgb(c.r, c.g, c.b));
    }
    out.setColorTable(table);
    for (int y = 0; y < image.height; ++y) {
        // Qt pads rows to a multiple of four bytes, 292 for the 290-pixel moon, so the pointer is
        // fetched anew for each row.
        uchar* line = out.scanLine(y);
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t i = image.at(x, y);
            // Writing through the raw pointer bypasses Qt's own checks; with the moon's 88
            // colours, 87 is the last index let through.
            if (i >= image.palette.size()) {
                throw std::invalid_argument("pixel index outside the palette");
            }
            line[x] = i;
        }
    }
    return withDensity(out);
}

QImage toQImage(const RgbImage& image) {
    QImage out = newImage(image.width, image.height, QImage::Format_RGB32);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const Rgb& c = image.at(x, y);
            out.setPixel(x, y, qRgb(c.r, c.g, c.b));
        }
    }
    return withDensity(out);
}

}  // namespace paintpics
