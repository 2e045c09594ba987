#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

// Widget tests run headless: the offscreen platform unless the caller picked another. The
// window keeps its logbook in the desktop's data folder: a folder of the run's own stands for
// it, so that no test writes into the home of whoever runs it.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", JOX_TEST_PLATFORM);
    }
    QTemporaryDir dataHome;
    if (!dataHome.isValid()) {
        return 1;
    }
    qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
    QApplication app(argc, argv);
    // The game's settings of a test are its own, never the user's; and no test plays its
    // flights aloud on the desktop's speakers: the sound server it is pointed at is none.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    qputenv("PULSE_SERVER", "unix:/nonexistent/jox-tests-play-no-sound");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
