/*
 * Takes over http and https links for the whole application through QDesktopServices, releasing
 * both schemes before the receiver is gone.
 */
#include "browser.h"

#include <QDesktopServices>

StandInBrowser::StandInBrowser() {
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
}

StandInBrowser::~StandInBrowser() {
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}
