#pragma once

#include <QStringList>
#include <QWidget>

// A notice drawn over the scene, such as the pause sign or the help: a dark box with a
// large title and a few lines under it, centred in the sign's rectangle. It is a plain
// widget, not a dialog: the scene stays visible around it and nothing waits for it.
class SceneSign : public QWidget {
    Q_OBJECT
public:
    SceneSign(const QString& title, const QStringList& lines, QWidget* parent = nullptr);

    QString title() const { return title_; }
    QStringList lines() const { return lines_; }

    // The box the sign paints, in its own coordinates.
    QRect box() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont titleFont() const;
    QFont lineFont() const;

    QString title_;
    QStringList lines_;
};
