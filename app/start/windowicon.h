#pragma once

#include <QIcon>

// The game's icon as the desktop's icon theme has it, or the built-in one, drawn for every
// size the theme knows, where the theme has none. The built-in icon keeps no picture: each is
// decoded when asked for, which is when the window hands its icon to the desktop, and let go.
QIcon gameIcon();

// Gives the game's icon to the application, so that every window showing the game hands it to
// the desktop. The icon theme's index that the lookup read is let go once that is done.
void applyGameIcon();
