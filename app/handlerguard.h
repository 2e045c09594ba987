#pragma once

#include <QString>
#include <functional>

// Every handler of the game runs through here: an error escaping it is shown to the player
// in a message box and the program goes on.
void runHandler(const QString& name, const std::function<void()>& handler);

// Shows an error to the player. One box at a time: a failure repeating on every tick would
// otherwise bury the window under boxes.
void reportError(const QString& text);
