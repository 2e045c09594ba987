#pragma once

#include <QString>
#include <exception>

// Shows an error to the player. One box at a time: a failure repeating on every tick would
// otherwise bury the window under boxes.
void reportError(const QString& text);

// "handler: what went wrong", shown through reportError; `what` is null when the error said
// nothing of itself.
void reportHandlerError(const char* name, const char* what);

// The one guard of every game handler: an error escaping it is shown to the player in a
// message box and the program goes on.
template <typename Handler>
void runHandler(const char* name, Handler&& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        reportHandlerError(name, e.what());
    } catch (...) {
        reportHandlerError(name, nullptr);
    }
}
