/*
 * Turns an exception that escapes a handler into one message box labelled with the handler's name,
 * then returns normally to whatever made the call.
 */
#include "app/handlerguard.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <exception>

void reportError(const QString& text) {
    // The QPointer falls back to null once the closed box has deleted itself, so a later error can
    // be shown again. Errors reported while a box is open are dropped.
    static QPointer<QMessageBox> shown;
    if (shown) {
        return;
    }
    QMessageBox* box = new QMessageBox(QMessageBox::Critical, QStringLiteral("JOX"), text,
                                       QMessageBox::Ok, QApplication::activeWindow());
    box->setObjectName(QStringLiteral("errorBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    // Shown without a nested event loop, so the timers go on ticking behind it.
    box->show();
    shown = box;
}

void runHandler(const QString& name, const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        reportError(QStringLiteral("%1: %2").arg(name, QString::fromUtf8(e.what())));
    } catch (...) {
        reportError(QStringLiteral("%1: unexpected error").arg(name));
    }
}
