#pragma once

// Lets screen readers read the fuel gauge: its accessible name, and its value as the
// percentage it shows ("75 %"), with the value interface over 0 to 100. Installing twice
// is harmless.
void installGaugeAccessibility();
