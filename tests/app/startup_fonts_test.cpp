// The window is shown before any font is read: the font configuration and the faces are read
// for its first paint, not while it is made. Seen from outside, as the files the font library
// opens: its configuration file is one of our own here, watched for being opened.

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include "app/window/form1.h"
#include "tests/support/controls.h"

namespace {

using jox_test::ui;

// Opens of one file, counted from the kernel's notices.
class OpenWatch {
public:
    explicit OpenWatch(const QString& path) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (fd_ >= 0) {
            watch_ = inotify_add_watch(fd_, QFile::encodeName(path).constData(), IN_OPEN);
        }
    }
    ~OpenWatch() {
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;

    bool watching() const { return fd_ >= 0 && watch_ >= 0; }

    // The opens noticed since the last call.
    int opens() {
        int count = 0;
        alignas(inotify_event) char buffer[4096];
        ssize_t n = 0;
        while ((n = read(fd_, buffer, sizeof buffer)) > 0) {
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                count += (event->mask & IN_OPEN) != 0;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return count;
    }

private:
    int fd_;
    int watch_ = -1;
};

TEST(StartUp, ShowsTheWindowBeforeReadingAnyFont) {
    // The desktop's configuration, through a file of our own that only this process opens.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString config = dir.filePath(QStringLiteral("fonts.conf"));
    QFile file(config);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
        "<fontconfig><include>/etc/fonts/fonts.conf</include></fontconfig>\n");
    file.close();
    OpenWatch watch(config);
    ASSERT_TRUE(watch.watching());
    qputenv("FONTCONFIG_FILE", QFile::encodeName(config));

    TForm1 form;
    form.show();
    EXPECT_EQ(watch.opens(), 0) << "the fonts were read before the window was shown";

    // The first paint of the texts reads them.
    bool painted = false;
    struct PaintSeen : QObject {
        bool& seen;
        explicit PaintSeen(bool& s) : seen(s) {}
        bool eventFilter(QObject*, QEvent* event) override {
            seen = seen || event->type() == QEvent::Paint;
            return false;
        }
    } paintSeen(painted);
    ui(form).Label2->installEventFilter(&paintSeen);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_TRUE(QTest::qWaitFor([&] { return painted; }));
    EXPECT_EQ(watch.opens(), 1) << "the fonts are read once, for the first paint";
}

}  // namespace
