/*
 * Looks for the logbook's options in the raw arguments and, only when one is there, parses the
 * line, checks it and prints the table or writes one flight's script. Bad command lines leave
 * through refuse(), and text for a stream goes through say(), so that a failed write changes the
 * exit status. The logbook is not opened until the line is known to hold --logbook.
 */
#include "app/logbook/logbookcommand.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSaveFile>
#include <QStringList>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/logbook/logbook.h"
#include "app/logbook/logbooktable.h"

namespace logbook {

namespace {

constexpr int kCannotWrite = 1;
constexpr int kBadCommandLine = 2;

// Takes a name alone or followed by '=', so "--export=3" counts and "--exports" does not. Whatever
// follows "--" is not looked at.
bool namesLogbook(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--") {
            break;
        }
        for (const char* name : {"-logbook", "--logbook", "-export", "--export"}) {
            if (argument == name || argument.startsWith(QByteArray(name) + '=')) {
                return true;
            }
        }
    }
    return false;
}

// Returns `status` only if the bytes got out. The stream is flushed because fwrite may merely fill
// a buffer, and a full disk would then show up only after the status was chosen.
int say(std::FILE* stream, const QByteArray& bytes, int status) {
    const bool written = std::fwrite(bytes.constData(), 1, bytes.size(), stream) ==
                         static_cast<std::size_t>(bytes.size());
    if (std::fflush(stream) != 0 || !written) {
        std::fprintf(stderr, "jox: cannot write standard output: %s\n", std::strerror(errno));
        return kCannotWrite;
    }
    return status;
}

int refuse(const QString& message) {
    return say(stderr,
               QStringLiteral("jox: %1\nTry 'jox --logbook --help' for more information.\n")
                   .arg(message)
                   .toUtf8(),
               kBadCommandLine);
}

// Text that is no whole number, such as "12a", fails through `ok`, and 0 or less through the range
// check. A flight whose file cannot be read is also answered as missing, after find() has tried to
// move that file aside.
int exportFlight(Logbook& book, const QString& number, const QString& path) {
    bool ok = false;
    const int n = number.toInt(&ok);
    if (!ok || n < 1) {
        return refuse(QStringLiteral("--export needs a flight's number, not '%1'").arg(number));
    }
    const std::optional<LogEntry> entry = book.find(n);
    if (!entry) {
        return refuse(QStringLiteral("there is no flight %1 in the logbook").arg(n));
    }
    const QByteArray script = QByteArray::fromStdString(entry->script);
    if (path == QLatin1String("-")) {
        return say(stdout, script, 0);
    }
    // The script reaches `path` only on commit, so a failure leaves an existing file there as it
    // was. Either failing step leaves its reason in errorString().
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !writeWhole(file, script)) {
        std::fprintf(stderr, "jox: cannot write '%s': %s\n", qUtf8Printable(path),
                     qUtf8Printable(file.errorString()));
        return kCannotWrite;
    }
    return 0;
}

}  // namespace

std::optional<int> runLogbookCommand(int argc, char** argv) {
    if (!namesLogbook(argc, argv)) {
        return std::nullopt;
    }
    // The data folder is named after the game, as the window's run names it.
    if (QCoreApplication::applicationName().isEmpty()) {
        // Must come before the first standardFolder() below, since Qt builds that path from the
        // application name.
        QCoreApplication::setApplicationName(QStringLiteral("JOX"));
    }
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("The logbook of JOX: every flight that came to a report, kept in\n%1")
            .arg(Logbook::standardFolder()));
    // Makes "-logbook" the same as "--logbook" rather than a run of one-letter options, in step
    // with the spellings namesLogbook() accepts.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption list(QStringLiteral("logbook"),
                                  QStringLiteral("Print the table of the flights kept."));
    const QCommandLineOption exportOption(
        QStringLiteral("export"),
        QStringLiteral("With --logbook: write flight <N> to the file given after it, as a "
                       "script for jox-replay and --replay (- for standard output)."),
        QStringLiteral("N"));
    parser.addOption(list);
    parser.addOption(exportOption);
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("Where --export writes the flight."));
    // Unlike process(), parse() neither prints nor exits, which leaves the messages and the exit
    // status to this function. An error here wins over a request for help.
    if (!parser.parse(arguments)) {
        return refuse(parser.errorText());
    }
    if (parser.isSet(help)) {
        QString text = parser.helpText();
        // Only the first line, Qt's own usage line, is replaced; the description and the options
        // stay.
        text.replace(0, text.indexOf(QLatin1Char('\n')),
                     QStringLiteral("Usage: jox --logbook [--export N FILE]"));
        return say(stdout, text.toUtf8(), 0);
    }
    // Reached by --export alone, which namesLogbook() lets through too.
    if (!parser.isSet(list)) {
        return refuse(QStringLiteral("--export goes with --logbook"));
    }
    const QStringList files = parser.positionalArguments();
    Logbook book(Logbook::standardFolder());
    if (!parser.isSet(exportOption)) {
        if (!files.isEmpty()) {
            return refuse(QStringLiteral("unexpected argument '%1'").arg(files.constFirst()));
        }
        return say(stdout, logbookTable(book.read()).toUtf8(), 0);
    }
    // With two files or more, the second is the one named as unexpected.
    if (files.size() != 1) {
        return refuse(files.isEmpty() ? QStringLiteral("--export N needs the file to write")
                                      : QStringLiteral("unexpected argument '%1'").arg(files[1]));
    }
    return exportFlight(book, parser.value(exportOption), files.constFirst());
}

}  // namespace logbook
