#include "app/application.h"
#include "app/form1.h"
#include "app/shownwhole.h"
#include "app/windowsystem.h"
#include "flight/fpu.h"

int main(int argc, char** argv) {
    flight::setupArithmetic();

    WindowSystemStart windowSystem;
    JoxApplication app(argc, argv);
    windowSystem.up();
    JoxApplication::setApplicationName(QStringLiteral("JOX"));
    JoxApplication::setApplicationVersion(QStringLiteral(JOX_VERSION));
    JoxApplication::setOrganizationDomain(QStringLiteral("example.org"));
    JoxApplication::setDesktopFileName(QStringLiteral("org.example.jox"));

    TForm1 window;
    const ShownWhole shown(window);
    return app.exec();
}
