#pragma once

#include <QApplication>

// The application object. The game's handlers carry their own guard; this net is for what
// lies outside them: an error escaping the toolkit's own event code (a widget's paint, a key
// the slider handles, an allocation that fails in either) would otherwise unwind through the
// event loop and end the program. It is shown instead, and the event loop goes on.
class JoxApplication : public QApplication {
public:
    JoxApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    // Once the window is up: the heap pages that the start-up's passing work (the font
    // configuration, the icon's pictures) freed go back to the system instead of staying
    // resident for the whole game.
    static void releaseFreedHeap();
};
