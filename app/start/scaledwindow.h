#pragma once

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMargins>

class QGraphicsProxyWidget;

// A window that shows another one scaled down as a whole, pictures and text included, with
// its title and icon; clicks and keys reach it as they would the window itself. The toolkit's
// own scale factors below 1 are of no use here: its widgets do not draw right at them.
class ScaledWindow : public QGraphicsView {
public:
    ScaledWindow(QWidget& window, double scale);
    ~ScaledWindow() override;

    // Scales the window just enough for it to be whole on its screen with `frame` around it.
    void fitFramed(const QMargins& frame);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void setScale(double scale);

    QGraphicsScene scene_;
    QWidget& window_;
    QGraphicsProxyWidget* proxy_ = nullptr;
    double scale_ = 1.0;
};
