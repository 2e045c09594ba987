#include "app/window/fonts.h"

#include <QStringList>

namespace {

// In the order of preference; the toolkit takes the first one installed when the face is
// first used. Asking which are installed up front would read the whole font configuration and
// list every face on the desktop before the window could even be shown.
const QStringList& gameFamilies() {
    static const QStringList families = {QStringLiteral("MS Sans Serif"),
                                         QStringLiteral("Liberation Sans"),
                                         QStringLiteral("DejaVu Sans")};
    return families;
}

QFont face(const QStringList& families, int pixelHeight, bool bold) {
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

}  // namespace

QFont gameFont(int pixelHeight, bool bold) {
    return face(gameFamilies(), pixelHeight, bold);
}

QFont readoutFont(int pixelHeight) {
    return face(QStringList{QStringLiteral("Liberation Sans Narrow")} + gameFamilies(), pixelHeight,
                false);
}
