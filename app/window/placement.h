#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>

#include <functional>

class QWidget;

// Where a window whose outer frame would be `frame` goes on a screen whose free area is
// `available`: where it is when it is whole there, otherwise moved just enough to be whole;
// a window larger than the area keeps its top-left corner (and so its title bar) inside.
QPoint placeWithin(const QRect& frame, const QRect& available);

// What a window does, before it is placed again, once the frame the desktop draws around it
// is known: a window that scales itself takes the size that fits with that frame.
using Refit = std::function<void(const QMargins& frame)>;

// Keeps the window whole on its screen's free area, frame and title bar included. The desktop
// frames a window only after it is shown, and says how large the frame is later still: the
// window is placed (and refitted) again when it is shown and each time the frame changes.
// A full-screen or maximized window is the desktop's to place.
void keepWholeOnScreen(QWidget* window, Refit refit = {});

// Puts the window at its designed place on its screen, or as near as keeps it whole.
void placeOnScreen(QWidget* window, QPoint designed);
