#pragma once

#include <QByteArray>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// The game's start on the window system. Made before the application object, it watches the
// toolkit's start-up: when no window can be opened (no display, a display that does not answer, no
// platform plugin, no screen), the game says so in one line on standard error and exits with status
// 1 instead of aborting or waiting for ever. Once the game runs, it watches for the display going
// away.
class WindowSystemStart {
public:
    // The command line, for the toolkit's own -platform and -display.
    WindowSystemStart(int argc, char** argv);
    ~WindowSystemStart();
    WindowSystemStart(const WindowSystemStart&) = delete;
    WindowSystemStart& operator=(const WindowSystemStart&) = delete;

    // Once the application object is made: the watch ends, and the toolkit's messages held
    // back meanwhile go out. With no screen to show a window on, the game ends here.
    void up();

    // When the connection to the display breaks while the game runs, `lastWords` runs (on
    // the thread that found it broken) before the game says so and ends with status 1.
    static void onDisplayLost(std::function<void()> lastWords);

    // How long the display has to answer the connection.
    static constexpr int kAnswerSeconds = 10;

private:
    void watchTheAnswer();

    std::mutex answerLock_;
    std::condition_variable answered_;
    bool up_ = false;
    std::thread watchdog_;
};
