#include <gtest/gtest.h>

#include <QApplication>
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
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
