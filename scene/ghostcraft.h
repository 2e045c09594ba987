#pragma once

#include <QImage>
#include <QWidget>

// A faint copy of the craft that flies another flight beside the real one, such as the
// player's best landing: it shows the craft's picture, its background see-through as the
// craft's own is (the colour of its bottom-left pixel), at a fraction of its strength. It
// takes the top it is told and nothing else, and never takes a click or the focus.
class GhostCraft : public QWidget {
    Q_OBJECT
public:
    // How strongly the ghost shows over the scene, from 0 to 1.
    static constexpr double kStrength = 0.35;
    // The room left between the craft and its ghost.
    static constexpr int kGap = 8;

    explicit GhostCraft(QWidget* parent = nullptr);

    // The craft's picture; the ghost takes its size.
    void setPicture(const QImage& picture);
    // Moves the ghost so that its top is `top`, in its parent's coordinates.
    void setTop(int top);

    // Where a ghost stands beside `craft`, on its right, in the same parent.
    static int leftBeside(const QRect& craft) { return craft.right() + 1 + kGap; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage shown_;  // the picture with its background cleared
};
