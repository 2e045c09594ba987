#pragma once

// What the altitude column's trail layer holds, read the way a player would see it.

#include <QImage>

#include "scene/paintbox.h"

namespace jox_test {

// No dot at all: the layer is see-through everywhere.
inline bool trailIsEmpty(const PaintBox* box) {
    const QImage& trail = box->trail();
    for (int y = 0; y < trail.height(); ++y) {
        for (int x = 0; x < trail.width(); ++x) {
            if (qAlpha(trail.pixel(x, y)) != 0) {
                return false;
            }
        }
    }
    return true;
}

// A dot drawn last at `top` lies over the trail: on its middle row, black at its left edge
// and white inside. Rows outside the column count as shown, since nothing can be there.
inline bool showsDotAt(const PaintBox* box, int top) {
    const QImage& trail = box->trail();
    const int y = top + 5;
    if (y < 0 || y >= trail.height()) {
        return true;
    }
    return trail.pixel(25, y) == qRgb(255, 255, 255) && trail.pixel(20, y) == qRgb(0, 0, 0);
}

}  // namespace jox_test
