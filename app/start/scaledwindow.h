#pragma once

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMargins>

class QGraphicsProxyWidget;

// A window that shows another one scaled as a whole, pictures and text included, with its
// title and icon; clicks and keys reach it as they would the window itself. The toolkit's own
// scale factors below 1 are of no use here: its widgets do not draw right at them. It shows the
// window either in a window of its own, at a scale that is kept, or filling the screen.
class ScaledWindow : public QGraphicsView {
public:
    ScaledWindow(QWidget& window, double scale);
    ~ScaledWindow() override;

    // Scales the window just enough for it to be whole on its screen with `frame` around it.
    void fitFramed(const QMargins& frame);

    // Fills the screen with the window at the largest scale that fits, centred on black.
    void showFullScreenScaled();
    // Back in a window of its own at the scale it had before, its inside's corner at `place`.
    void showWindowed(QPoint place);

    // Lets the window go, hidden, to be shown as it is; this is then empty.
    void giveBack();

    bool fillsScreen() const { return fillsScreen_; }
    // The scale the window is drawn at now.
    double scale() const { return transform().m11(); }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setScale(double scale);
    void drawAt(double scale);

    QGraphicsScene scene_;
    QWidget& window_;
    QGraphicsProxyWidget* proxy_ = nullptr;
    double scale_ = 1.0;  // in a window of its own
    bool fillsScreen_ = false;
    bool quitsOnClose_ = true;  // the window's own, before the scene took it
};
