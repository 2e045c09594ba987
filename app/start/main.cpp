/*
 * Takes the program from its arguments to its exit status. The logbook command and the command
 * line come first, as either can end the run before there is an application object; then come the
 * window, what the options ask of it, and the event loop.
 */
#include "app/logbook/logbookcommand.h"
#include "app/start/application.h"
#include "app/start/commandline.h"
#include "app/start/endingsignals.h"
#include "app/start/shownwhole.h"
#include "app/start/windowsystem.h"
#include "app/window/form1.h"
#include "app/window/soundswitch.h"
#include "flight/fpu.h"

int main(int argc, char** argv) {
    EndingSignals::keepBrokenPipes();
    if (const std::optional<int> status = logbook::runLogbookCommand(argc, argv)) {
        return *status;
    }
    LaunchOptions options;
    if (const std::optional<int> status = readCommandLine(argc, argv, options)) {
        return *status;
    }
    flight::setupArithmetic();

    WindowSystemStart windowSystem(argc, argv);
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
    if (options.recording.isOpen()) {
        window.startRecording(std::move(options.recording));
    }
    // The path decides, not the commands, so a script that loads with no commands still counts as
    // a replay.
    if (!options.replayPath.empty()) {
        window.startReplay(std::move(options.replay));
    }
    WindowSystemStart::onDisplayLost([&window] { window.stopRecording("the display is lost"); });
    const EndingSignals endings;
    // Declared after the window it refers to, so it is destroyed first and can still give the
    // window back.
    const ShownWhole shown(window);
    const int status = app.exec();
    // The callback refers to `window`, so it is dropped before the window goes.
    WindowSystemStart::onDisplayLost({});
    if (endings.caught() != 0) {
        // Done by hand, as endAsCaught does not return and no destructor of main's objects will
        // run.
        window.stopRecording("ended by " + EndingSignals::name(endings.caught()).toStdString());
        endings.endAsCaught();
    }
    return status;
}
