#pragma once

#include <QAbstractButton>

// The engine switch: a toggle that reads at a glance. Up it stands out of the panel; down it
// is sunken into it, its face darker and its caption pushed in by a pixel, so that "engine
// on" is never just a shade of grey. Disabled, its caption is greyed and etched. It paints
// itself whole, so it is a plain button: a tool button's menus, icons and hover looks would
// only bring 128 KB more of the toolkit's code into memory.
class MotorButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit MotorButton(QWidget* parent = nullptr);

    // The face colour for the button's state: the panel's colour up, darker down.
    QColor faceColor() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
