#include "scene/pictures.h"

#include <stdexcept>
#include <string>

QImage loadPicture(const QString& name) {
    const QString path = QStringLiteral(":/pictures/%1.bmp").arg(name);
    QImage picture(path);
    if (picture.isNull()) {
        throw std::runtime_error("Cannot load the picture \"" + name.toStdString() + "\" (" +
                                 path.toStdString() + ")");
    }
    return picture;
}
