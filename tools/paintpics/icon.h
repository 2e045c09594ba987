#pragma once

#include <string>
#include <vector>

#include <QImage>

namespace paintpics {

// The sizes, in pixels, the desktop's icon theme is given a picture of.
const std::vector<int>& iconSizes();

// The program icon at one size: the module standing on yellow ground inside a round patch
// of night sky, on a transparent background. Each size is drawn for itself: the outlines
// snap to its pixel grid and details too small to read at that size are left out.
QImage paintIcon(int size);

// The same design as a scalable picture, for desktops that draw icons at any size.
std::string iconSvg();

}  // namespace paintpics
