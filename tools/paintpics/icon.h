#pragma once

#include "image.h"

namespace paintpics {

// The program icon, 32 x 32 in the sixteen standard colours: the module standing on
// yellow ground under a black sky.
IndexedImage paintIcon();

// The same picture at a whole multiple of its size, each pixel a square block.
IndexedImage scaledUp(const IndexedImage& image, int factor);

}  // namespace paintpics
