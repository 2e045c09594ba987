#include "app/start/windowsystem.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace {

// What the game asks of the toolkit through its environment, only where the user has not.
// A tick repaints a few hundred pixels. Through X11 shared memory, every repaint first waits
// for the server to let go of the segment, and the server's completion event wakes the game
// once more a tick; the plain socket costs much less for so little. And Qt's own event loop
// runs a wake-up in fewer instructions than GLib's, which the game has no use for.
constexpr const char* kOwnSettings[] = {"QT_XCB_NO_MITSHM", "QT_NO_GLIB"};
static_assert(std::size(kOwnSettings) == WindowSystemStart::kSettings);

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

// The platform the toolkit tries: the one asked for, or the X11 one Debian's Qt uses.
QByteArray platformAskedFor() {
    const QByteArray asked = qgetenv("QT_QPA_PLATFORM");
    return asked.isEmpty() ? QByteArray("xcb") : asked.split(':').front();
}

// What went wrong and what to try, in one line.
QByteArray whyNoWindow(const QString& fatal) {
    const QByteArray platform = platformAskedFor();
    const QByteArray display = qgetenv("DISPLAY");
    if (heldSays("could not connect to display") || (platform == "xcb" && display.isEmpty())) {
        if (display.isEmpty()) {
            return "jox: no display to open the window on (DISPLAY is not set); start the game "
                   "from a desktop session, or set DISPLAY to a running X server";
        }
        return "jox: cannot connect to the display \"" + display +
               "\"; check that its X server runs and that DISPLAY names it";
    }
    if (heldSays("could not find the qt platform plugin") ||
        heldSays("could not load the qt platform plugin")) {
        return "jox: the Qt platform plugin \"" + platform +
               "\" is not available; unset QT_QPA_PLATFORM, or install the Qt package that "
               "provides it (for X11: libqt6gui6)";
    }
    return "jox: the window system could not be started (" +
           fatal.section(QLatin1Char('\n'), 0, 0).toUtf8() +
           "); try the X11 platform with QT_QPA_PLATFORM unset";
}

void watch(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    QMutexLocker locker(&heldLock);
    if (!held) {  // the watch ended while this message was on its way
        locker.unlock();
        qt_message_output(type, context, text);
        return;
    }
    if (type == QtFatalMsg) {
        const QByteArray line = whyNoWindow(text);
        std::fprintf(stderr, "%s\n", line.constData());
        std::fflush(stderr);
        // The toolkit is half made: leave without running its destructors.
        std::_Exit(1);
    }
    held->push_back({type, context.category ? QByteArray(context.category) : QByteArray(), text});
}

}  // namespace

WindowSystemStart::WindowSystemStart() {
    for (std::size_t i = 0; i < kSettings; ++i) {
        if (!qEnvironmentVariableIsSet(kOwnSettings[i])) {
            qputenv(kOwnSettings[i], "1");
            setByGame_[i] = true;
        }
    }
    held = new QList<HeldMessage>;
    previousHandler = qInstallMessageHandler(watch);
}

void WindowSystemStart::up() {
    // The X11 connection and the event loop have read the settings by now.
    for (std::size_t i = 0; i < kSettings; ++i) {
        if (setByGame_[i]) {
            qunsetenv(kOwnSettings[i]);
            setByGame_[i] = false;
        }
    }
    QList<HeldMessage>* released = nullptr;
    {
        const QMutexLocker locker(&heldLock);
        if (!held) {
            return;
        }
        qInstallMessageHandler(previousHandler);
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
