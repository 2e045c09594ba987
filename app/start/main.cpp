#include "app/logbook/logbookcommand.h"
#include "app/start/application.h"
#include "app/start/commandline.h"
#include "app/start/shownwhole.h"
#include "app/start/windowsystem.h"
#include "app/window/form1.h"
#include "app/window/soundswitch.h"
#include "flight/fpu.h"

int main(int argc, char** argv) {
    if (const std::optional<int> status = logbook::runLogbookCommand(argc, argv)) {
        return *status;
    }
    LaunchOptions options;
    if (const std::optional<int> status = readCommandLine(argc, argv, options)) {
        return *status;
    }
    flight::setupArithmetic();

    WindowSystemStart windowSystem;
    JoxApplication app(argc, argv);
    windowSystem.up();
    JoxApplication::setApplicationName(QStringLiteral("JOX"));
    JoxApplication::setApplicationVersion(QStringLiteral(JOX_VERSION));
    JoxApplication::setOrganizationDomain(QStringLiteral("example.org"));
    JoxApplication::setDesktopFileName(QStringLiteral("org.example.jox"));

    TForm1 window;
    if (options.muted) {
        window.sound().setMuted(true, false);
    }
    if (!options.recordPath.isEmpty()) {
        window.startRecording(options.recordPath);
    }
    if (!options.replayPath.isEmpty()) {
        window.startReplay(std::move(options.replay));
    }
    const ShownWhole shown(window);
    return app.exec();
}
