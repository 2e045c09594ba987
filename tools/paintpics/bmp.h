#pragma once

#include "bytes.h"
#include "image.h"

namespace paintpics {

// Windows bitmaps with a BITMAPINFOHEADER, rows stored bottom-up, uncompressed.
Bytes encodeBmp24(const RgbImage& image);

// bitsPerPixel is 4 or 8; the palette is written with exactly as many entries as it has.
Bytes encodeBmpIndexed(const IndexedImage& image, int bitsPerPixel);

}  // namespace paintpics
