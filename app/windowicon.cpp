#include "app/windowicon.h"

#include <QString>

QIcon gameIcon() {
    QIcon builtIn;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        builtIn.addFile(QStringLiteral(":/icon/jox-%1.png").arg(size), QSize(size, size));
    }
    return QIcon::fromTheme(QStringLiteral("org.example.jox"), builtIn);
}
