#pragma once

#include <QSize>

// How much a window must shrink to be whole on a screen smaller than it.

// A desktop's frame as it is guessed before the window is first shown: borders and a title
// bar a little larger than most desktops draw.
constexpr QSize kFrameGuess{12, 40};

// The scale at which a window of `window` pixels, with `frame` added around it by the desktop,
// is whole in `available`: 1 when it already is, otherwise the largest hundredth below that
// fits, but never below a quarter, where the controls could no longer be read or hit.
double fitScale(QSize window, QSize frame, QSize available);

// The size of a window of `window` pixels shown at `scale`, no pixel of it left out.
QSize scaledSize(QSize window, double scale);
