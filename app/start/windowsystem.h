#pragma once

#include <cstddef>

// The game's start on the window system. Made before the application object, it sets what the
// game asks of its own connection to the display and watches the toolkit's start-up: when no
// window can be opened (no display, a display that does not answer, no platform plugin), the
// game says so in one line on standard error and exits with status 1 instead of aborting.
class WindowSystemStart {
public:
    WindowSystemStart();
    WindowSystemStart(const WindowSystemStart&) = delete;
    WindowSystemStart& operator=(const WindowSystemStart&) = delete;

    // Once the application object is made: the watch ends, the toolkit's messages held back
    // meanwhile go out, and the programs the game starts (the browser) get the environment
    // the game was started with.
    void up();

    static constexpr std::size_t kSettings = 2;

private:
    bool setByGame_[kSettings] = {};
};
