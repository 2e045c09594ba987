#pragma once

#include <QString>
#include <exception>

// Shows an error to the player without stopping the game: one line on standard error, and a
// sign over the scene of the game's window, which nothing waits for. The sign goes by itself
// after kErrorSignMs, or at the player's next key or click, which still does what it does.
// One at a time: a failure repeating on every tick would otherwise bury the window.
void reportError(const QString& text);

// The same in the window alone, for a message already said on standard error.
void showError(const QString& text);

constexpr int kErrorSignMs = 6000;

// The sign's object name, for whoever looks for it.
inline constexpr const char* kErrorSignName = "errorsign";

// "handler: what went wrong", shown through reportError; `what` is null when the error said
// nothing of itself.
void reportHandlerError(const char* name, const char* what);

// The one guard of every game handler: an error escaping it is shown to the player and the
// program goes on.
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
