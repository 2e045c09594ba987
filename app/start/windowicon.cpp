#include "app/start/windowicon.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QString>

#include <algorithm>
#include <iterator>

#include "scene/pictures.h"

namespace {

const int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// The smallest built-in size that covers the request, or the largest there is.
int bestSize(const QSize& wanted) {
    const int side = std::max(wanted.width(), wanted.height());
    const int* best = std::find_if(std::begin(kSizes), std::end(kSizes),
                                   [side](int size) { return size >= side; });
    return best == std::end(kSizes) ? kSizes[std::size(kSizes) - 1] : *best;
}

// The built-in pictures, read from the program's resources each time one is asked for. A
// window hands its icon to the desktop once, in every size, and then only keeps the QIcon:
// holding the eight pictures decoded for that would cost a third of a megabyte for the whole
// game. Sizes between the drawn ones are scaled down from the next larger one, never up.
class BuiltInIconEngine final : public QIconEngine {
public:
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int best = bestSize(size);
        QSize actual(best, best);
        if (actual.width() > size.width() || actual.height() > size.height()) {
            actual.scale(size, Qt::KeepAspectRatio);
        }
        return actual;
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        if (size.isEmpty()) {
            return QPixmap();
        }
        QPixmap picture =
            QPixmap::fromImage(readBitmap(QStringLiteral(":/icon/jox-%1.bmp").arg(bestSize(size))));
        const QSize actual = actualSize(size, mode, state);
        if (!picture.isNull() && picture.size() != actual) {
            picture = picture.scaled(actual, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        if (mode != QIcon::Normal && !picture.isNull()) {
            // The toolkit's own look for a disabled, active or selected icon.
            picture = QIcon(picture).pixmap(actual, mode, state);
        }
        return picture;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device()->devicePixelRatio();
        QPixmap picture = pixmap(rect.size() * ratio, mode, state);
        picture.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, picture);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        QList<QSize> sizes;
        if (mode == QIcon::Normal && state == QIcon::Off) {
            for (int size : kSizes) {
                sizes.append(QSize(size, size));
            }
        }
        return sizes;
    }

    QString key() const override { return QStringLiteral("JoxBuiltInIcon"); }
    QIconEngine* clone() const override { return new BuiltInIconEngine; }
};

}  // namespace

QIcon gameIcon() {
    return QIcon::fromTheme(QStringLiteral("org.example.jox"), QIcon(new BuiltInIconEngine));
}

// Qt keeps every directory of the theme's index once it has read it, some 70 KB for the
// desktop's usual theme, for a lookup made once. The windows have their pictures when the
// icon is set; setting the search paths again, unchanged, makes Qt drop what it read, and it
// reads it again whenever an icon is asked of the theme later.
void applyGameIcon() {
    QGuiApplication::setWindowIcon(gameIcon());
    QIcon::setThemeSearchPaths(QIcon::themeSearchPaths());
}
