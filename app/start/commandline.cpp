/*
 * Parses the arguments and either fills the caller's LaunchOptions or prints an answer and hands
 * back the exit status. The checks run from those that touch nothing to those that do: syntax,
 * help, version, stray arguments and empty file names come first, then the replay script is
 * loaded, and last the recording is opened. File names travel through QString as Latin-1, so they
 * have to leave it by toLatin1; toUtf8 would change each byte above 127.
 */
#include "app/start/commandline.h"

#include <QCommandLineParser>
#include <QStringList>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "script/quote.h"
#include "script/scriptfile.h"

namespace {

// Both statuses are also spelled out in the description given to the parser below; a change here
// has to be made there too.
constexpr int kCannotWrite = 1;
constexpr int kBadCommandLine = 2;

// The options of QGuiApplication and QApplication, which the toolkit takes out of the command
// line itself once the game's own are read. Those that take a value, then those that do not.
const char* const kToolkitValueOptions[] = {"platform",      "platformpluginpath",
                                            "platformtheme", "plugin",
                                            "qmljsdebugger", "qwindowgeometry",
                                            "qwindowicon",   "qwindowtitle",
                                            "session",       "style",
                                            "stylesheet",    "display",
                                            "geometry",      "title",
                                            "icon",          "name",
                                            "visual"};
// The list an option stands in decides how it is read: one that takes a value, put here, would
// leave its value behind as a stray argument, and the launch would be refused.
const char* const kToolkitFlags[] = {"reverse", "widgetcount", "sync", "nograb", "dograb"};

// Makes the parser accept the toolkit's options, whose values are not read here. Without this,
// "-platform offscreen" would be an unknown option and end the game with status 2.
void addToolkitOptions(QCommandLineParser& parser) {
    for (const char* name : kToolkitValueOptions) {
        // The value's name is what makes the option take the next argument; the flags below are
        // made without one.
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : kToolkitFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// The parser's help names the program after the application object, which does not exist
// yet; and the toolkit's options are the toolkit's to describe, so they are only named.
QString helpText(const QCommandLineParser& parser, bool all) {
    QString text = parser.helpText();
    text.replace(0, text.indexOf(QLatin1Char('\n')), QStringLiteral("Usage: jox [options]"));
    if (all) {
        QStringList names;
        for (const char* name : kToolkitValueOptions) {
            names << QStringLiteral("-%1 <value>").arg(QLatin1String(name));
        }
        for (const char* name : kToolkitFlags) {
            names << QStringLiteral("-%1").arg(QLatin1String(name));
        }
        text += QStringLiteral("\nOptions of the Qt toolkit, passed on to it:\n  %1\n")
                    .arg(names.join(QStringLiteral("\n  ")));
    }
    return text;
}

// Returns `status` only when the whole text got out, so "jox --help > /dev/full" ends with 1
// instead of 0.
int say(std::FILE* stream, const QString& text, int status) {
    const QByteArray bytes = text.toUtf8();
    const bool written = std::fwrite(bytes.constData(), 1, bytes.size(), stream) ==
                         static_cast<std::size_t>(bytes.size());
    // The flush is tested first so that it runs even after a short write. A full disk may show
    // only here, as fwrite can succeed by merely filling the buffer.
    if (std::fflush(stream) != 0 || !written) {
        std::fprintf(stderr, "jox: cannot write standard output: %s\n", std::strerror(errno));
        return kCannotWrite;
    }
    return status;
}

// For mistakes in the command line itself, where the help is of use. A bad script or a recording
// that cannot be made goes to say directly, without the hint.
int refuse(const QString& message) {
    return say(stderr,
               QStringLiteral("jox: %1\nTry 'jox --help' for more information.\n").arg(message),
               kBadCommandLine);
}

}  // namespace

// `options` is left alone until the command line's own checks have passed, but a failing script or
// recording leaves it partly filled: use it only when nothing is returned.
std::optional<int> readCommandLine(int argc, char** argv, LaunchOptions& options) {
    if (argc <= 1) {
        // The usual launch, from the desktop: nothing to read, and the parser's code, 64 KB
        // of the toolkit once run, is left unused.
        return std::nullopt;
    }
    // Each byte as one character: the options are ASCII, and a file name comes back out
    // byte for byte, whether or not it is text in the user's locale.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLatin1(argv[i]);
    }
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "JOX, a lunar landing game. The logbook of past flights: jox --logbook\n"
        "(see jox --logbook --help).\n"
        "Exit status: 0 when the window was closed, 1 when the help or version could not\n"
        "be written or no window could be opened, 2 for a bad command line, a replay script\n"
        "that cannot be read or has a bad line, or a recording that cannot be made;\n"
        "128 + N after signal N (SIGHUP, SIGINT, SIGTERM), the recording kept whole."));
    // Reads "-platform" as one long option, the way the toolkit spells its own. By default the
    // parser would take it as the short options p, l, a and so on.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption record(
        QStringLiteral("record"),
        QStringLiteral("Write every flight of this run to <file>, as a script for jox-replay "
                       "and --replay."),
        QStringLiteral("file"));
    const QCommandLineOption replayOption(
        QStringLiteral("replay"),
        QStringLiteral("Play the flight of <file> in the window; any flight input of the player "
                       "takes over."),
        QStringLiteral("file"));
    const QCommandLineOption mute(
        QStringLiteral("mute"),
        QStringLiteral("Start with the sound off, whatever the last run chose (M switches it)."));
    const QCommandLineOption force(
        QStringLiteral("force"),
        QStringLiteral("Let --record overwrite a file that exists, or follow a symbolic link."));
    parser.addOption(record);
    parser.addOption(replayOption);
    parser.addOption(mute);
    parser.addOption(force);
    addToolkitOptions(parser);

    // The error text can repeat what the user typed, so it is turned back into the argument's
    // bytes and escaped before it reaches the terminal.
    if (!parser.parse(arguments)) {
        return refuse(
            QString::fromStdString(replay::escaped(parser.errorText().toLatin1().toStdString())));
    }
    // addHelpOption registers help-all as well but returns only the help option, hence the lookup
    // by name. Help is tested before the version and wins when both are given.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        return say(stdout, helpText(parser, parser.isSet(QStringLiteral("help-all"))), 0);
    }
    if (parser.isSet(version)) {
        return say(stdout, QStringLiteral("JOX %1\n").arg(QStringLiteral(JOX_VERSION)), 0);
    }
    // A bare file name is not taken for a replay: "jox flight.txt" ends here with status 2, and
    // only the first such argument is named.
    if (!parser.positionalArguments().isEmpty()) {
        const QByteArray first = parser.positionalArguments().constFirst().toLatin1();
        return refuse(QStringLiteral("unexpected argument %1")
                          .arg(QString::fromStdString(replay::quoted(first.toStdString()))));
    }
    // The parser accepts "--replay=" as an option that is set, with an empty value. An empty path
    // means no replay in LaunchOptions, so it must not get past this point.
    for (const QCommandLineOption* option : {&record, &replayOption}) {
        if (parser.isSet(*option) && parser.value(*option).isEmpty()) {
            return refuse(
                QStringLiteral("--%1 needs a file name").arg(option->names().constFirst()));
        }
    }
    options.muted = parser.isSet(mute);
    // Given twice, the option yields its last file; not given, it yields an empty path.
    options.replayPath = parser.value(replayOption).toLatin1().toStdString();
    if (parser.isSet(replayOption)) {
        replay::LoadedScript script = replay::loadScript(options.replayPath);
        if (!script.error.empty()) {
            return say(stderr,
                       QStringLiteral("jox: %1\n").arg(QString::fromStdString(script.error)),
                       kBadCommandLine);
        }
        // Moved only after the error check, so the commands of a script with a bad line never
        // reach the game.
        options.replay = std::move(script.commands);
    }
    // Opened last: a command line refused for another reason makes no file.
    if (parser.isSet(record)) {
        options.recording =
            RecordingFile::open(parser.value(record).toLatin1().toStdString(), parser.isSet(force));
        if (!options.recording.isOpen()) {
            return say(stderr,
                       QStringLiteral("jox: %1\n")
                           .arg(options.recording.cannotWrite(options.recording.error())),
                       kBadCommandLine);
        }
    }
    return std::nullopt;
}
