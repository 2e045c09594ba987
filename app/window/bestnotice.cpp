/*
 * Puts a sign over the scene for the bests a flight took, and takes it away again after kShownMs.
 * say() builds a new sign each time from lines(), and the single-shot timer ends it through
 * hide(), which can also be called earlier. A hidden sign is kept until the next say() replaces
 * it.
 */
#include "app/window/bestnotice.h"

#include <QLocale>

#include "scene/scenesign.h"

BestNotice::BestNotice(QWidget& scene, QObject* parent) : QObject(parent), scene_(scene) {
    hide_.setSingleShot(true);
    hide_.setInterval(kShownMs);
    connect(&hide_, &QTimer::timeout, this, &BestNotice::hide);
}

QStringList BestNotice::lines(const logbook::Added& added) {
    const logbook::LogEntry& e = added.entry;
    const QLocale locale;
    QStringList lines;
    for (const logbook::Best best : added.bests) {
        switch (best) {
            case logbook::Best::MostFuel:
                lines << tr("Le plus de carburant restant : %1").arg(e.fuel);
                break;
            case logbook::Best::Softest:
                // Two decimals, with the default locale's separator: 1.234 reads 1,23 in French.
                lines << tr("L'alunissage le plus doux : %1 m/s")
                             .arg(locale.toString(static_cast<double>(e.speed), 'f', 2));
                break;
            case logbook::Best::FastestRescue:
                lines << tr("Le sauvetage le plus rapide : %1 tops").arg(e.climbTicks);
                break;
        }
    }
    return lines;
}

void BestNotice::say(const logbook::Added& added) {
    if (added.bests.empty()) {
        return;
    }
    delete sign_;
    // A sibling of the scene, not its child, so its geometry is reckoned from the scene's own
    // position in their parent.
    sign_ = new SceneSign(tr("Record !"), lines(added), scene_.parentWidget());
    sign_->setObjectName(QStringLiteral("bestsign"));
    sign_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // In the scene's upper part, clear of the craft's ground and of the report panel.
    sign_->setGeometry(scene_.x(), scene_.y() + scene_.height() / 4, scene_.width(),
                       scene_.height() / 3);
    sign_->show();
    sign_->raise();
    // Starting a running timer begins its time anew, so a second best gets its full four seconds.
    hide_.start();
}

bool BestNotice::isShown() const {
    // Tests the sign's own hidden flag, so a sign in a minimised window still counts as shown.
    return sign_ != nullptr && !sign_->isHidden();
}

void BestNotice::hide() {
    hide_.stop();
    if (sign_ != nullptr) {
        sign_->hide();
    }
}
