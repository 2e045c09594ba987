/*
 * Paints a boxed notice from a title and lines set once in the constructor. Both the box and its
 * text are measured from the widget's current font on each call, so nothing is cached or needs
 * refreshing. The paint takes its frame from box() and then lays out the text by the same metrics,
 * so the two must change together.
 */
#include "scene/scenesign.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace {

constexpr int kPadding = 10;
constexpr int kGap = 6;  // between the title and the lines
const QColor kBoxFill(0, 0, 48);
const QColor kBoxEdge(255, 255, 0);
const QColor kTitleColour(255, 255, 0);
const QColor kLineColour(255, 255, 255);

}  // namespace

SceneSign::SceneSign(const QString& title, const QStringList& lines, QWidget* parent)
    : QWidget(parent), title_(title), lines_(lines) {
    setFocusPolicy(Qt::NoFocus);
    // The text exists only as painted pixels, so assistive tools are given it here.
    setAccessibleName(title);
    setAccessibleDescription(lines.join(QLatin1Char('\n')));
}

QFont SceneSign::titleFont() const {
    QFont f = font();
    f.setPixelSize(32);
    f.setBold(true);
    return f;
}

QFont SceneSign::lineFont() const {
    QFont f = font();
    f.setPixelSize(12);
    return f;
}

QRect SceneSign::box() const {
    const QFontMetrics title(titleFont());
    const QFontMetrics line(lineFont());
    int width = title.horizontalAdvance(title_);
    for (const QString& l : lines_) {
        width = std::max(width, line.horizontalAdvance(l));
    }
    // With a title 40 high and three lines spaced 15 apart, this comes to 40 + 6 + 45 = 91, and
    // 111 with padding.
    int height = title.height();
    if (!lines_.isEmpty()) {
        height += kGap + line.lineSpacing() * static_cast<int>(lines_.size());
    }
    QRect r(0, 0, std::min(width + 2 * kPadding, this->width()),
            std::min(height + 2 * kPadding, this->height()));
    r.moveCenter(rect().center());
    return r;
}

void SceneSign::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect outline = box();
    painter.setPen(kBoxEdge);
    painter.setBrush(kBoxFill);
    // A one-pixel pen draws its right and bottom edges one pixel past the rectangle, hence the -1.
    painter.drawRect(outline.adjusted(0, 0, -1, -1));

    const QRect inside = outline.adjusted(kPadding, kPadding, -kPadding, -kPadding);
    painter.setFont(titleFont());
    painter.setPen(kTitleColour);
    const int titleHeight = QFontMetrics(titleFont()).height();
    painter.drawText(QRect(inside.left(), inside.top(), inside.width(), titleHeight),
                     Qt::AlignHCenter | Qt::AlignTop, title_);

    painter.setFont(lineFont());
    painter.setPen(kLineColour);
    const QFontMetrics line(lineFont());
    // Starts and steps as box() counts the height.
    int y = inside.top() + titleHeight + kGap;
    for (const QString& l : lines_) {
        painter.drawText(QRect(inside.left(), y, inside.width(), line.height()),
                         Qt::AlignLeft | Qt::AlignTop, l);
        y += line.lineSpacing();
    }
}
