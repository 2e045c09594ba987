/*
 * Routes event delivery through one try block, because Qt does not support exceptions crossing its
 * event loop; a failed event returns as not handled.
 */
#include "app/application.h"

#include <exception>

#include "app/handlerguard.h"

JoxApplication::JoxApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool JoxApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        reportError(QString::fromUtf8(e.what()));
    } catch (...) {
        reportError(QStringLiteral("unexpected error"));
    }
    return false;
}
