#pragma once

#include <QImage>

#include "image.h"

namespace paintpics {

// The drawn pictures as Qt images, which Qt's own writers store. A palette of up to 16
// colours is stored at 4 bits a pixel, a larger one at 8; true colour at 24.
QImage toQImage(const IndexedImage& image);
QImage toQImage(const RgbImage& image);

}  // namespace paintpics
