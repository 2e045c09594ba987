// Shows the game's window on the screen the platform gives (see the test's environment) and
// checks that its frame lands at JOX_EXPECTED_PLACE ("x,y") with the size JOX_EXPECTED_FRAME
// ("WxH"), wholly on the screen's free area, and that it takes the game's icon.
#include <QApplication>
#include <QScreen>
#include <QTest>

#include <cstdio>

#include "app/start/shownwhole.h"
#include "app/start/windowicon.h"
#include "app/window/form1.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QList<QByteArray> expected = qgetenv("JOX_EXPECTED_PLACE").split(',');
    const QList<QByteArray> size = qgetenv("JOX_EXPECTED_FRAME").split('x');
    if (expected.size() != 2 || size.size() != 2) {
        std::fprintf(stderr, "JOX_EXPECTED_PLACE must be x,y and JOX_EXPECTED_FRAME WxH\n");
        return 2;
    }
    TForm1 window;
    const ShownWhole shown(window);
    const QRect frame = shown.shown().frameGeometry();
    const QRect area = shown.shown().screen()->availableGeometry();
    std::printf("screen area %dx%d, window frame %dx%d at %d,%d\n", area.width(), area.height(),
                frame.width(), frame.height(), frame.x(), frame.y());
    if (frame.topLeft() != QPoint(expected[0].toInt(), expected[1].toInt()) ||
        frame.size() != QSize(size[0].toInt(), size[1].toInt())) {
        std::printf("FAIL: expected the window's frame %sx%s at %s,%s\n", size[0].constData(),
                    size[1].constData(), expected[0].constData(), expected[1].constData());
        return 1;
    }
    if (!area.contains(frame)) {
        std::printf("FAIL: the window is not whole on the screen\n");
        return 1;
    }
    // The icon comes once the window is painted, to the window that shows the game.
    if (!QTest::qWaitFor([&] { return !shown.shown().windowIcon().isNull(); }) ||
        shown.shown().windowIcon().availableSizes() != gameIcon().availableSizes()) {
        std::printf("FAIL: the window on the screen has not taken the game's icon\n");
        return 1;
    }
    return 0;
}
