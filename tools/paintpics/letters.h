#pragma once

namespace paintpics {

// The word "JOX" in block letters on a label plane, u across and v down, both within
// -1..1; the letters stand from v = -0.33 to 0.33 and run from u = -0.85 to 0.85.
bool insideJox(double u, double v);

}  // namespace paintpics
