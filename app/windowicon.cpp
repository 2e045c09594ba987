#include "app/windowicon.h"

#include <QImageReader>
#include <QPixmap>
#include <QString>

QIcon gameIcon() {
    QIcon builtIn;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        // Told the format and not to guess, the reader decodes the PNG itself instead of
        // loading every image plugin installed (GIF, ICO, JPEG with its library) to ask each
        // whether it knows the file; they would stay loaded for the whole game.
        QImageReader reader(QStringLiteral(":/icon/jox-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        builtIn.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return QIcon::fromTheme(QStringLiteral("org.example.jox"), builtIn);
}
