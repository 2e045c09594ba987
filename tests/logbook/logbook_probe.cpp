// A stand-in for the game around the logbook, for the tests that need a process of its own:
//   jox_logbook_probe write FOLDER COUNT   keeps COUNT flights (0: until killed) in FOLDER,
//                                          saying "kept N" after each
//   jox_logbook_probe ARGUMENTS...         answers the logbook's command line as jox does

#include <QCoreApplication>
#include <QDateTime>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/logbook/logbook.h"
#include "app/logbook/logbookcommand.h"

namespace {

// A long script, so that a kill is likely to come while a file is being written.
logbook::RoundReport longFlight(int i) {
    logbook::RoundReport r;
    r.ending = flight::Ending::Success;
    r.speed = 4.5f;
    r.fuel = i % 2000;
    r.ticks = 1550;
    for (int line = 0; line < 4000; ++line) {
        r.script += "slider " + std::to_string(line % 11) + "\n";
    }
    r.script += "run 1550\n";
    return r;
}

int write(const char* folder, const char* count) {
    logbook::Logbook book(QString::fromLocal8Bit(folder));
    const long n = std::strtol(count, nullptr, 10);
    for (long i = 1; n == 0 || i <= n; ++i) {
        const std::optional<logbook::Added> added =
            book.add(longFlight(static_cast<int>(i)), QDateTime::currentDateTimeUtc());
        if (!added) {
            return 1;
        }
        std::printf("kept %d\n", added->entry.number);
        std::fflush(stdout);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "write") == 0) {
        return write(argv[2], argv[3]);
    }
    if (const std::optional<int> status = logbook::runLogbookCommand(argc, argv)) {
        return *status;
    }
    std::fprintf(stderr, "not a logbook command\n");
    return 3;
}
