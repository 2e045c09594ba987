#pragma once

#include <QAbstractNativeEventFilter>
#include <functional>

// Runs `catchUp` before the toolkit handles any event that comes from the window system, so
// that the ticks the game slept through, up to now, come before the player's press or key.
// The toolkit logs and delivers input only after this filter has seen it.
class TicksFirst : public QAbstractNativeEventFilter {
public:
    explicit TicksFirst(std::function<void()> catchUp) : catchUp_(std::move(catchUp)) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    std::function<void()> catchUp_;
};
