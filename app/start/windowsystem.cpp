#include "app/start/windowsystem.h"

#include <unistd.h>

#include <QByteArray>
#include <QGuiApplication>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// The toolkit may write from its event thread too.
QMutex heldLock;
QtMessageHandler previousHandler = nullptr;
QList<HeldMessage>* held = nullptr;

bool heldSays(const char* words) {
    for (const HeldMessage& m : *held) {
        if (m.text.contains(QLatin1String(words), Qt::CaseInsensitive)) {
            return true;
        }
    }
    return false;
}

// What the command line asks of the toolkit, where it does: it comes before the environment.
QByteArray platformOption;
QByteArray displayOption;

QByteArray optionValue(int argc, char** argv, const char* name) {
    QByteArray value;
    for (int i = 1; i + 1 < argc; ++i) {
        const char* arg = argv[i];
        if (arg[0] == '-' && arg[1] == '-') {
            ++arg;  // the toolkit takes --platform as -platform
        }
        if (std::strcmp(arg, name) == 0) {
            value = argv[++i];
        }
    }
    return value;
}

// The platform the toolkit tries: the one asked for, or the X11 one Debian's Qt uses.
QByteArray platformAskedFor() {
    const QByteArray asked = platformOption.isEmpty() ? qgetenv("QT_QPA_PLATFORM") : platformOption;
    return asked.isEmpty() ? QByteArray("xcb") : asked.split(':').front();
}

// Where the platform was asked for, to be told how to ask for another.
QByteArray howToChangePlatform() {
    if (!platformOption.isEmpty()) {
        return "give -platform xcb, or leave the option out";
    }
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        return "unset QT_QPA_PLATFORM";
    }
    return "set QT_QPA_PLATFORM=xcb";
}

// The X display asked for, and what named it.
QByteArray displayAskedFor(QByteArray* namedBy = nullptr) {
    if (!displayOption.isEmpty()) {
        if (namedBy) {
            *namedBy = "-display";
        }
        return displayOption;
    }
    if (namedBy) {
        *namedBy = "DISPLAY";
    }
    return qgetenv("DISPLAY");
}

// Qt's own list of the plugins it found, from its messages, or nothing.
QByteArray availablePlugins(const QString& fatal) {
    const QLatin1String intro("Available platform plugins are: ");
    QStringList texts{fatal};
    for (const HeldMessage& m : *held) {
        texts << m.text;
    }
    for (const QString& text : texts) {
        const qsizetype at = text.indexOf(intro);
        if (at >= 0) {
            QString list = text.mid(at + intro.size()).section(QLatin1Char('\n'), 0, 0);
            while (list.endsWith(QLatin1Char('.'))) {
                list.chop(1);
            }
            return list.toUtf8();
        }
    }
    return {};
}

QByteArray noWayland() {
    const QByteArray named = qgetenv("WAYLAND_DISPLAY");
    const QByteArray where = named.isEmpty()
                                 ? QByteArray("\"wayland-0\" (WAYLAND_DISPLAY is not set)")
                                 : "\"" + named + "\" (WAYLAND_DISPLAY)";
    return "jox: no Wayland compositor answers on " + where +
           "; start the game in a Wayland session or set WAYLAND_DISPLAY to its socket, or "
           "use X11: " +
           howToChangePlatform();
}

// What went wrong and what to try, in one line.
QByteArray whyNoWindow(const QString& fatal) {
    const QByteArray platform = platformAskedFor();
    QByteArray namedBy;
    const QByteArray display = displayAskedFor(&namedBy);
    if (heldSays("could not connect to display") || (platform == "xcb" && display.isEmpty())) {
        if (display.isEmpty()) {
            return "jox: no display to open the window on (DISPLAY is not set); start the game "
                   "from a desktop session, or set DISPLAY to a running X server";
        }
        return "jox: cannot connect to the display \"" + display + "\" (named by " + namedBy +
               "); check that its X server runs and that " + namedBy + " names it";
    }
    if (platform == "wayland" && heldSays("even though it was found")) {
        return noWayland();
    }
    if (heldSays("could not find the qt platform plugin") ||
        heldSays("could not load the qt platform plugin")) {
        const QByteArray plugins = availablePlugins(fatal);
        return "jox: the Qt platform plugin \"" + platform + "\" " +
               (heldSays("even though it was found") ? "could not be started" : "is not there") +
               (plugins.isEmpty() ? QByteArray() : " (there are: " + plugins + ")") + "; " +
               howToChangePlatform() + ", or install the Qt package that provides it";
    }
    if (fatal.contains(QLatin1String("no screens available"), Qt::CaseInsensitive)) {
        return "jox: the platform \"" + platform + "\" has no screen to show the window on; " +
               howToChangePlatform();
    }
    return "jox: the window system could not be started (" +
           fatal.section(QLatin1Char('\n'), 0, 0).toUtf8() +
           "); try the X11 platform: " + howToChangePlatform();
}

[[noreturn]] void endWith(const QByteArray& line) {
    std::fprintf(stderr, "%s\n", line.constData());
    std::fflush(stderr);
    // The toolkit is half made: leave without running its destructors.
    std::_Exit(1);
}

void watch(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    QMutexLocker locker(&heldLock);
    if (!held) {  // the watch ended while this message was on its way
        locker.unlock();
        qt_message_output(type, context, text);
        return;
    }
    if (type == QtFatalMsg) {
        endWith(whyNoWindow(text));
    }
    held->push_back({type, context.category ? QByteArray(context.category) : QByteArray(), text});
}

std::function<void()>* lastWords = nullptr;

// Once the game runs: the toolkit says that the connection to the display broke, and then
// ends the program with exit(), which would run the destructors under the timers' feet.
void watchTheDisplay(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith(QLatin1String("The X11 connection broke")) ||
        text.startsWith(QLatin1String("The Wayland connection broke"))) {
        if (lastWords != nullptr && *lastWords) {
            (*lastWords)();
        }
        const QByteArray display =
            platformAskedFor() == "xcb" ? displayAskedFor() : qgetenv("WAYLAND_DISPLAY");
        endWith("jox: the connection to the display \"" + display +
                "\" broke (its server ended or went away); the game ends");
    }
    if (previousHandler != nullptr) {
        previousHandler(type, context, text);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
        if (type == QtFatalMsg) {
            std::abort();
        }
    }
}

}  // namespace

WindowSystemStart::WindowSystemStart(int argc, char** argv) {
    platformOption = optionValue(argc, argv, "-platform");
    displayOption = optionValue(argc, argv, "-display");
    held = new QList<HeldMessage>;
    previousHandler = qInstallMessageHandler(watch);
    watchdog_ = std::thread([this] { watchTheAnswer(); });
}

WindowSystemStart::~WindowSystemStart() {
    up();
}

// A display that takes the connection and never answers would keep the toolkit waiting in
// its first read for ever, with nothing on the screen.
void WindowSystemStart::watchTheAnswer() {
    std::unique_lock<std::mutex> lock(answerLock_);
    if (answered_.wait_for(lock, std::chrono::seconds(kAnswerSeconds), [this] { return up_; })) {
        return;
    }
    const QByteArray platform = platformAskedFor();
    if (platform == "xcb") {
        QByteArray namedBy;
        const QByteArray display = displayAskedFor(&namedBy);
        endWith("jox: the display \"" + display + "\" (named by " + namedBy +
                ") does not answer; check that its X server runs and is not stopped, or that " +
                namedBy + " names the right one");
    }
    endWith("jox: the window system (the platform \"" + platform +
            "\") does not answer; try the X11 platform: " + howToChangePlatform());
}

void WindowSystemStart::up() {
    {
        const std::lock_guard<std::mutex> lock(answerLock_);
        up_ = true;
    }
    answered_.notify_all();
    if (watchdog_.joinable()) {
        watchdog_.join();
    }
    QList<HeldMessage>* released = nullptr;
    {
        const QMutexLocker locker(&heldLock);
        if (!held) {
            return;
        }
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr &&
            QGuiApplication::primaryScreen() == nullptr) {
            endWith("jox: the platform \"" + platformAskedFor() +
                    "\" has no screen to show the window on; " + howToChangePlatform());
        }
        qInstallMessageHandler(watchTheDisplay);
        released = held;
        held = nullptr;
    }
    for (const HeldMessage& m : *released) {
        const QMessageLogContext context(nullptr, 0, nullptr,
                                         m.category.isEmpty() ? nullptr : m.category.constData());
        qt_message_output(m.type, context, m.text);
    }
    delete released;
}

void WindowSystemStart::onDisplayLost(std::function<void()> words) {
    delete lastWords;
    lastWords = new std::function<void()>(std::move(words));
}
