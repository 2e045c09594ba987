#pragma once

#include "bytes.h"
#include "image.h"

namespace paintpics {

// A palettised PNG (colour type 3) of 4 or 8 bits per pixel. The pixel data goes into
// "stored" deflate blocks: the icons are tiny, and any decoder reads them.
Bytes encodePngIndexed(const IndexedImage& image, int bitsPerPixel);

}  // namespace paintpics
