#pragma once

#include <QFont>

// The game's face at a character height in pixels: "MS Sans Serif" where the desktop has it,
// otherwise Liberation Sans, which the set-up installs, or any sans-serif face.
QFont gameFont(int pixelHeight, bool bold = false);
