#include "app/play/handlerguard.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>

void reportError(const QString& text) {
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

void reportHandlerError(const char* name, const char* what) {
    const QString cause =
        what ? QString::fromUtf8(what) : QCoreApplication::translate("Error", "unexpected error");
    reportError(QStringLiteral("%1: %2").arg(QString::fromUtf8(name), cause));
}
