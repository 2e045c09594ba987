#pragma once

#include <QApplication>

// The application object. Anything that escapes an event handler outside the game's own
// handlers is caught here too, shown, and the event loop goes on.
class JoxApplication : public QApplication {
public:
    JoxApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
