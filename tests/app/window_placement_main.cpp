// Shows the game's window on the screen the platform gives (see the test's environment) and
// checks it lands at JOX_EXPECTED_PLACE ("x,y"), wholly on the screen's free area when the
// window is not larger than that.
#include <QApplication>
#include <QScreen>

#include <cstdio>

#include "app/form1.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QList<QByteArray> expected = qgetenv("JOX_EXPECTED_PLACE").split(',');
    if (expected.size() != 2) {
        std::fprintf(stderr, "JOX_EXPECTED_PLACE must be x,y\n");
        return 2;
    }
    TForm1 window;
    window.show();
    const QPoint place = window.frameGeometry().topLeft();
    const QRect area = window.screen()->availableGeometry();
    std::printf("screen area %dx%d, window frame %dx%d at %d,%d\n", area.width(), area.height(),
                window.frameGeometry().width(), window.frameGeometry().height(), place.x(),
                place.y());
    if (place != QPoint(expected[0].toInt(), expected[1].toInt())) {
        std::printf("FAIL: expected the window at %s,%s\n", expected[0].constData(),
                    expected[1].constData());
        return 1;
    }
    const QSize size = window.frameGeometry().size();
    if (size.width() <= area.width() && size.height() <= area.height() &&
        !area.contains(window.frameGeometry())) {
        std::printf("FAIL: the window is not whole on the screen\n");
        return 1;
    }
    return 0;
}
