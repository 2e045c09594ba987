#pragma once

class TForm1;

namespace flight {
class Flight;
}

// Drives the real window without its event loop: the benchmarks deliver the ticks themselves
// and make Qt paint at once, so that a tick's repaint lands inside the tick.
namespace windowdriver {

// Points Qt at the offscreen platform unless the caller chose one; call before the application
// object exists.
void preferOffscreen();

// Sends everything posted so far, the window's update request among it: Qt then paints the
// dirty region and flushes it to the backing store before this returns.
void paintNow();

// Shows the window and lets it paint itself whole, as it does once at start-up.
void showAndSettle(TForm1& form);

// A new descent, with the Motor button down or up, everything it repaints painted.
void newDescent(TForm1& form, bool engine);

// The descent ticks left before the touchdown tick, found on a copy of the flight.
long descentTicksLeft(const flight::Flight& flight);

// Whether the next tick of Timer1 (or Timer4) still moves the craft rather than ending the
// descent (or the climb), tried on a copy of the flight.
bool nextTickMoves(const flight::Flight& flight, bool takeoff);

}  // namespace windowdriver
