/*
 * Builds the window's fonts from the installed families: the general face is chosen once and kept,
 * the narrow one is looked up on each call.
 */
#include "app/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

QString family() {
    // The first call needs the application object, since it queries the font database; earlier
    // names in the list win.
    static const QString chosen = [] {
        const QStringList installed = QFontDatabase::families();
        for (const char* name : {"MS Sans Serif", "Liberation Sans", "DejaVu Sans"}) {
            if (installed.contains(QLatin1String(name), Qt::CaseInsensitive)) {
                return QString::fromLatin1(name);
            }
        }
        // Empty makes gameFont() keep the default family, with only the style hint to steer it.
        return QString();
    }();
    return chosen;
}

}  // namespace

QFont gameFont(int pixelHeight, bool bold) {
    QFont font;
    if (!family().isEmpty()) {
        font.setFamily(family());
    }
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

QFont readoutFont(int pixelHeight) {
    QFont font = gameFont(pixelHeight);
    const QString narrow = QStringLiteral("Liberation Sans Narrow");
    if (QFontDatabase::families().contains(narrow, Qt::CaseInsensitive)) {
        font.setFamily(narrow);
    }
    return font;
}
