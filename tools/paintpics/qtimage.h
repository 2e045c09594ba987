#pragma once

#include <QImage>

#include "image.h"

namespace paintpics {

// The drawn pictures as Qt images, which Qt's own writers store. A palette of up to 16
// colours is stored at 4 bits a pixel, a larger one at 8; true colour at 24.
QImage toQImage(const IndexedImage& image);
QImage toQImage(const RgbImage& image);

// A new image of a size the caller has checked; Qt gives a null image when it cannot have
// the memory, which this turns into std::bad_alloc, so that nothing draws into nothing.
QImage newImage(int width, int height, QImage::Format format);
// The same for a conversion.
QImage converted(const QImage& image, QImage::Format format);

}  // namespace paintpics
