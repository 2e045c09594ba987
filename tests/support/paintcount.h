#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

// The paint events a widget gets while counting, so that a test can tell a piece put straight
// onto the window from one the toolkit repainted; a grab taken for comparison is left out.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget* watched) { watched->installEventFilter(this); }
    int paints = 0;
    bool counting = true;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        paints += counting && event->type() == QEvent::Paint;
        return false;
    }
};
