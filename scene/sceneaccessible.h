#pragma once

class QWidget;

// What screen readers make of the scene's widgets: the fuel gauge is a progress bar, a named
// shape, picture or drawing area is a graphic, and a panel is a group of controls. Installing
// twice is harmless; install before the first of them is asked for its accessible face.
void installSceneAccessibility();

// Whether a screen reader should pass `widget` over: a shape, a picture or a drawing area
// without a name is decoration, and tells a player who cannot see it nothing.
bool saysNothing(const QWidget* widget);
