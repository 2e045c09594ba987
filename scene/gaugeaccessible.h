#pragma once

// Lets screen readers read the fuel gauge as the progress bar it is: its value is the
// percentage it shows ("75 %"), over 0 to 100, and nobody can set it. Installing twice is
// harmless; install before the first gauge is asked for its accessible face.
void installGaugeAccessibility();
