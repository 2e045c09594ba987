/*
 * Loads the shipped script, hands it to the form's replay and shows a notice while that replay
 * lasts. The form owns the replay's state; on_ is only a copy, so follow must be called after
 * handlers for the notice to go.
 */
#include "app/showme.h"

#include <QFile>
#include <QLabel>
#include <stdexcept>

#include "app/fonts.h"
#include "app/form1.h"
#include "scene/bevelpanel.h"

namespace {

// The flight the pilot found: the landing, the take-off and the climb to the rescue.
constexpr const char* kFlight = ":/flights/landing-and-climb.txt";

// In the report panel, between its title and the report.
const QRect kNoticeBox(16, 33, 254, 22);

}  // namespace

// The panel is the label's parent and deletes it; the notice stays hidden until start.
ShowMe::ShowMe(TForm1& form)
    : QObject(&form),
      form_(form),
      notice_(new QLabel(QStringLiteral("Démonstration : le jeu vole seul"), form.Panel2)) {
    notice_->setObjectName(QStringLiteral("demonotice"));
    notice_->setGeometry(kNoticeBox);
    notice_->setAlignment(Qt::AlignCenter);
    notice_->setFont(gameFont(13, true));
    QPalette p = notice_->palette();
    p.setColor(QPalette::WindowText, Qt::darkBlue);
    notice_->setPalette(p);
    notice_->setToolTip(
        QStringLiteral("Le meilleur vol trouvé sur les règles du jeu. "
                       "Une commande de vol vous rend la main."));
    notice_->hide();
}

std::vector<replay::Command> ShowMe::flight() {
    QFile file(QString::fromLatin1(kFlight));
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("the demonstration flight is missing from the resources");
    }
    const QByteArray bytes = file.readAll();
    replay::ScriptReader reader;
    // finish runs only if feed succeeded; reader.error() serves both failures.
    if (!reader.feed(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))) ||
        !reader.finish()) {
        throw std::runtime_error("the demonstration flight does not read: line " +
                                 std::to_string(reader.error().line) + ": " +
                                 reader.error().message);
    }
    // New comes first, so the script begins from a new descent whatever the game was doing.
    std::vector<replay::Command> commands{replay::Command{replay::Verb::New}};
    for (const replay::Command& c : reader.commands()) {
        commands.push_back(c);
    }
    return commands;
}

void ShowMe::start() {
    // flight() may throw; it is evaluated before startReplay is entered, so on_ and the notice are
    // then unchanged.
    form_.startReplay(flight());
    // Asked of the form, since a replay can end while its first actions are played.
    on_ = form_.replaying();
    notice_->setVisible(on_);
}

void ShowMe::follow() {
    if (on_ && !form_.replaying()) {
        on_ = false;
        notice_->hide();
    }
}
