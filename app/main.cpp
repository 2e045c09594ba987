#include "app/application.h"
#include "app/form1.h"
#include "flight/fpu.h"

int main(int argc, char** argv) {
    flight::setupArithmetic();

    // A tick repaints a few hundred pixels. Through X11 shared memory, every repaint first waits
    // for the server to let go of the segment, and the server's completion event wakes the
    // game once more a tick; the plain socket costs much less for so little.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) {
        qputenv("QT_XCB_NO_MITSHM", "1");
    }
    JoxApplication app(argc, argv);
    JoxApplication::setApplicationName(QStringLiteral("JOX"));
    JoxApplication::setApplicationVersion(QStringLiteral(JOX_VERSION));
    JoxApplication::setOrganizationDomain(QStringLiteral("example.org"));
    JoxApplication::setDesktopFileName(QStringLiteral("org.example.jox"));

    TForm1 window;
    window.show();
    return app.exec();
}
