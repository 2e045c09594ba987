#include "ambient/weblink.h"

#include <QDesktopServices>
#include <QUrl>

namespace ambient {

namespace {

// Only A to Z fold: the test for the scheme must not depend on the user's locale.
QString asciiLower(const QString& text) {
    QString folded = text;
    for (QChar& c : folded) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) {
            c = QChar(c.unicode() + ('a' - 'A'));
        }
    }
    return folded;
}

}  // namespace

QString browserAddress(const QString& address) {
    QString full = address;
    if (!asciiLower(address).contains(QLatin1String("http://"))) {
        full.prepend(QLatin1String("http://"));
    }
    if (full.size() > kMaxAddressLength) {
        return QString();
    }
    return full;
}

bool openurl(const QString& address) {
    const QString full = browserAddress(address);
    if (full.isEmpty()) {
        return false;
    }
    const QUrl url(full, QUrl::TolerantMode);
    if (!url.isValid()) {
        return false;
    }
    return QDesktopServices::openUrl(url);
}

}  // namespace ambient
