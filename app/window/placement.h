#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

// Where a window whose outer frame would be `frame` goes on a screen whose free area is
// `available`: where it is when it is whole there, otherwise moved just enough to be whole;
// a window larger than the area keeps its top-left corner (and so its title bar) inside.
QPoint placeWithin(const QRect& frame, const QRect& available);

// Puts the window at its designed place on its screen, or as near as keeps it whole. The
// frame is measured again when the window is first shown, once the desktop has framed it.
void placeOnScreen(QWidget* window, QPoint designed);
