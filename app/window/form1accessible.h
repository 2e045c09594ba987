#pragma once

namespace flight {
class Flight;
}

// The craft's height above the ground, in whole metres, as a screen reader tells the
// altitude: never below 0, the craft resting on the ground.
int altitudeMetres(const flight::Flight& flight);

// What screen readers make of the window: a frame that lists only what says something, the
// altitude column as a value in metres, the logo as a link to the maker's site; and the
// scene's widgets as the scene tells them. Installing twice is harmless; install before the
// window is built.
void installWindowAccessibility();
