#include "app/start/application.h"

#include <QThreadPool>
#include <exception>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/play/handlerguard.h"

JoxApplication::JoxApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // Qt's raster engine shares out large fills among pooled threads, which then idle for
    // 30 s, each with a stack and a heap arena of its own. The game's few large fills (the
    // slider's groove, at start-up) go to one thread, which leaves as soon as it is done.
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setMaxThreadCount(1);
    pool->setExpiryTimeout(0);
}

bool JoxApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        reportError(QString::fromUtf8(e.what()));
    } catch (...) {
        reportError(QCoreApplication::translate("Error", "unexpected error"));
    }
    return false;
}

void JoxApplication::releaseFreedHeap() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
