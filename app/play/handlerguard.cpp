#include "app/play/handlerguard.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "scene/scenesign.h"

namespace {

// The game's window: the one named so among the top-level widgets (also when it is drawn
// scaled inside another), or else the active one.
QWidget* gameWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("Form1")) {
            return w;
        }
    }
    return QApplication::activeWindow();
}

// One line for a terminal: the text's own line breaks and control characters are spaces.
QByteArray oneLine(const QString& text) {
    QString line = text;
    for (QChar& c : line) {
        if (c.category() == QChar::Other_Control) {
            c = QLatin1Char(' ');
        }
    }
    return line.toUtf8();
}

// The words of `text` in lines no wider than `width` in `font`.
QStringList wrapped(const QString& text, const QFont& font, int width) {
    const QFontMetrics metrics(font);
    QStringList lines;
    QString line;
    for (const QString& word : text.simplified().split(QLatin1Char(' '))) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    lines << line;
    return lines;
}

// Takes the sign down at the player's next key or click, and lets that key or click go on
// to do what it does.
class SignDismisser : public QObject {
public:
    explicit SignDismisser(QWidget* sign) : QObject(sign), sign_(sign) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::KeyPress || type == QEvent::MouseButtonPress) {
            sign_->hide();
            sign_->deleteLater();
        }
        return false;
    }

private:
    QWidget* sign_;
};

QPointer<QWidget> shown;

bool signUp() {
    return shown && shown->isVisible();
}

void showSign(const QString& text) {
    QWidget* window = gameWindow();
    if (window == nullptr) {
        return;  // no window yet, or none any more: standard error has said it
    }
    // Over the scene, where the pause sign stands; over the whole window where it has none.
    QWidget* scene = window->findChild<QWidget*>(QStringLiteral("pic"));
    QWidget* parent = scene != nullptr ? scene->parentWidget() : window;
    const QRect area = scene != nullptr ? scene->geometry() : window->rect();
    QFont lineFont = parent->font();
    lineFont.setPixelSize(12);
    auto* sign = new SceneSign(QCoreApplication::translate("Error", "Erreur"),
                               wrapped(text, lineFont, area.width() - 40), parent);
    sign->setObjectName(QLatin1String(kErrorSignName));
    sign->setGeometry(area);
    sign->setAttribute(Qt::WA_TransparentForMouseEvents);
    new SignDismisser(sign);
    QTimer::singleShot(kErrorSignMs, sign, [sign] {
        sign->hide();
        sign->deleteLater();
    });
    sign->raise();
    sign->show();
    shown = sign;
}

}  // namespace

void reportError(const QString& text) {
    if (signUp()) {
        return;
    }
    std::fprintf(stderr, "jox: %s\n", oneLine(text).constData());
    std::fflush(stderr);
    showSign(text);
}

void showError(const QString& text) {
    if (!signUp()) {
        showSign(text);
    }
}

void reportHandlerError(const char* name, const char* what) {
    const QString cause =
        what ? QString::fromUtf8(what) : QCoreApplication::translate("Error", "unexpected error");
    reportError(QStringLiteral("%1: %2").arg(QString::fromUtf8(name), cause));
}
