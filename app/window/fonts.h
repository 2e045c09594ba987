#pragma once

#include <QFont>

// The game's face at a character height in pixels: "MS Sans Serif" where the desktop has it,
// otherwise Liberation Sans, which the set-up installs, or any sans-serif face.
QFont gameFont(int pixelHeight, bool bold = false);

// The speed read-out's face: Liberation Sans Narrow where installed, so that the widest
// speeds fit the panel at the read-out's height; otherwise the game's face.
QFont readoutFont(int pixelHeight);
