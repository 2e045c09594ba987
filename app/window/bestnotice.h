#pragma once

#include <QObject>
#include <QTimer>

#include "app/logbook/logbook.h"

class SceneSign;
class QWidget;

// Says a new personal best over the scene for a few seconds after the report, beside it: the
// report's own text stays as the flight wrote it.
class BestNotice : public QObject {
    Q_OBJECT
public:
    static constexpr int kShownMs = 4000;

    BestNotice(QWidget& scene, QObject* parent = nullptr);

    // Shows the bests `added` took, if it took any.
    void say(const logbook::Added& added);

    bool isShown() const;
    void hide();
    const SceneSign* sign() const { return sign_; }

    // The sign's lines for the bests a flight took.
    static QStringList lines(const logbook::Added& added);

private:
    QWidget& scene_;
    SceneSign* sign_ = nullptr;
    QTimer hide_;
};
