#include "scene/pictures.h"

#include <QImageReader>
#include <stdexcept>
#include <string>

QImage readBitmap(const QString& path) {
    // Our files are all BMP: told so, and told not to guess, the reader decodes them itself
    // instead of loading every image format plugin installed to ask whether it knows them.
    QImageReader reader(path, "bmp");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QImage loadPicture(const QString& name) {
    const QString path = QStringLiteral(":/pictures/%1.bmp").arg(name);
    QImage picture = readBitmap(path);
    if (picture.isNull()) {
        throw std::runtime_error("Cannot load the picture \"" + name.toStdString() + "\" (" +
                                 path.toStdString() + ")");
    }
    return picture;
}
