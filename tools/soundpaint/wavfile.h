#pragma once

#include <string>

#include "synth.h"

namespace soundpaint {

// Writes the signal as a mono 16-bit PCM WAV file at kRate; false if the file cannot be
// written.
bool writeWav(const std::string& path, const Signal& signal);

}  // namespace soundpaint
