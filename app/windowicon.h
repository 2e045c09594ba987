#pragma once

#include <QIcon>

// The game's icon as the desktop's icon theme has it, or the built-in one, drawn for every
// size the theme knows, where the theme has none.
QIcon gameIcon();
