/*
 * Paints two flights, the one just flown and the best one, as three plots stacked over one tick
 * axis. setFlights stores the curves, works out the last tick they reach and schedules a repaint;
 * paintEvent then draws the plots, the tick axis and the legend from that state. Positions inside
 * a plot go through pixelAt, which scales a value from the axis range given by span into the
 * pixels given by plotRect. Both are computed afresh on each call, so a resized widget needs no
 * extra bookkeeping.
 */
#include "scene/flightchart.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

const QColor FlightChart::kFlownColour(255, 255, 0);
const QColor FlightChart::kBestColour(0, 255, 255);
// The alpha of 70 lets the background show through the bands that mark a burn.
const QColor FlightChart::kBurnColour(255, 128, 0, 70);

namespace {

using Plot = FlightChart::Plot;

const QColor kBackground(0, 0, 48);
const QColor kFrame(128, 128, 160);
const QColor kText(255, 255, 255);
const QColor kGround(190, 150, 100);
const QColor kDamage(255, 200, 0);
const QColor kCrash(255, 64, 64);
const QColor kBurnEdge(255, 128, 0);

constexpr int kLeft = 44;  // room for the values
constexpr int kRight = 8;
constexpr int kTop = 18;     // room for the legend
constexpr int kBottom = 20;  // room for the ticks' values
constexpr int kGap = 8;      // between two plots
constexpr int kFontPixels = 10;
constexpr Plot kPlots[] = {Plot::Altitude, Plot::Speed, Plot::Fuel};

// The round number at or above `value` that an axis ends on: 1, 2 or 5 times a power of ten.
double roundUp(double value) {
    // The logarithm below needs a positive value.
    if (value <= 0.0) {
        return 0.0;
    }
    // For 230 the power is 100, and the steps try 100, 200 and then 500, which is the first to
    // reach it.
    const double power = std::pow(10.0, std::floor(std::log10(value)));
    for (const double step : {1.0, 2.0, 5.0, 10.0}) {
        if (step * power >= value) {
            return step * power;
        }
    }
    // Reached only if rounding in the logarithm leaves the power too small for the steps.
    return 10.0 * power;
}

// Mirrors roundUp below zero, so -30 gives -50. Anything positive gives 0, which keeps zero on the
// axis.
double roundDown(double value) {
    return value >= 0.0 ? 0.0 : -roundUp(-value);
}

// Widens the range that low and high already hold; an empty curve leaves both as they were.
void extent(const QVector<QPointF>& points, double& low, double& high) {
    for (const QPointF& p : points) {
        low = std::min(low, p.y());
        high = std::max(high, p.y());
    }
}

QString title(Plot plot) {
    switch (plot) {
        case Plot::Altitude:
            return FlightChart::tr("altitude (px)");
        case Plot::Speed:
            return FlightChart::tr("vitesse (m/s)");
        case Plot::Fuel:
            break;
    }
    return FlightChart::tr("carburant");
}

}  // namespace

FlightChart::FlightChart(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(QStringLiteral("Flight chart"));
}

void FlightChart::setFlights(const ChartCurves& flown, const ChartCurves& best) {
    flown_ = flown;
    best_ = best;
    // Starting at 1 gives the tick axis a width even when both flights are empty, and pixelAt
    // divides by that width.
    lastTick_ = 1.0;
    for (const ChartCurves* flight : {&flown_, &best_}) {
        if (!flight->fuel.isEmpty()) {
            // Only the last fuel point is read, so the points must be in tick order.
            lastTick_ = std::max(lastTick_, flight->fuel.constLast().x());
        }
    }
    update();
}

// The reference points into the flight passed in and is valid only as long as that flight is.
const QVector<QPointF>& FlightChart::curve(const ChartCurves& flight, Plot plot) const {
    switch (plot) {
        case Plot::Altitude:
            return flight.altitude;
        case Plot::Speed:
            return flight.speed;
        case Plot::Fuel:
            break;
    }
    return flight.fuel;
}

QRect FlightChart::plotRect(Plot plot) const {
    // A widget 200 high leaves 146 pixels, so each plot gets 48 and the tops fall at 18, 74 and
    // 130. The division's remainder stays unused at the bottom.
    const int height = (this->height() - kTop - kBottom - 2 * kGap) / 3;
    // The enumerator's value is the plot's place from the top, so renumbering the enumerators
    // would move the plots.
    const int index = static_cast<int>(plot);
    return QRect(kLeft, kTop + index * (height + kGap), width() - kLeft - kRight, height);
}

// The axis ranges as a rectangle: ticks run along x, values along y. Its top() is the lowest value
// and its bottom() the highest, the reverse of how they appear on screen.
QRectF FlightChart::span(Plot plot) const {
    double low = 0.0;
    double high = 0.0;
    switch (plot) {
        case Plot::Altitude:
            // A flat or empty curve still gets a range from 0 to 1, never a height of zero.
            high = 1.0;
            break;
        case Plot::Speed:
            // roundUp takes 12 to 20, so the speed axis covers at least 0 to 20.
            high = 12.0;  // the limits always show
            break;
        case Plot::Fuel:
            // The fuel scale is fixed, so fuel curves compare directly from one flight to the
            // next.
            return QRectF(0.0, 0.0, roundUp(lastTick_), 2000.0);
    }
    extent(curve(flown_, plot), low, high);
    extent(curve(best_, plot), low, high);
    low = roundDown(low);
    high = roundUp(high);
    return QRectF(0.0, low, roundUp(lastTick_), high - low);
}

QPoint FlightChart::pixelAt(Plot plot, QPointF value) const {
    const QRect r = plotRect(plot);
    const QRectF s = span(plot);
    const double x = (value.x() - s.left()) / s.width() * (r.width() - 1);
    // The factor is one less than the height so that the highest value lands on the top row
    // itself. On a speed axis from 0 to 20 in a plot 49 high, 10 lies 24 pixels above the bottom
    // row.
    const double y = (value.y() - s.top()) / s.height() * (r.height() - 1);
    return QPoint(r.left() + static_cast<int>(std::lround(x)),
                  r.bottom() - static_cast<int>(std::lround(y)));
}

void FlightChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kBackground);
    QFont f = font();
    f.setPixelSize(kFontPixels);
    painter.setFont(f);
    for (const Plot plot : kPlots) {
        drawPlot(painter, plot);
    }
    drawTimeAxis(painter);
    drawLegend(painter);
}

void FlightChart::drawPlot(QPainter& painter, Plot plot) const {
    const QRect r = plotRect(plot);
    // The clip holds bands, curves and level names inside the plot; later layers cover earlier
    // ones, so the flown curve ends up above the best one.
    painter.setClipRect(r);
    drawBurns(painter, plot);
    if (plot == Plot::Altitude) {
        drawLevel(painter, plot, 0.0, kGround, tr("sol"), Qt::AlignRight);
    } else if (plot == Plot::Speed) {
        // The two limits lie close on a fast flight's scale: their names stand apart.
        drawLevel(painter, plot, 5.0, kDamage, QStringLiteral("5 m/s"), Qt::AlignLeft);
        drawLevel(painter, plot, 10.0, kCrash, QStringLiteral("10 m/s"), Qt::AlignRight);
    }
    drawCurve(painter, plot, curve(best_, plot), kBestColour);
    drawCurve(painter, plot, curve(flown_, plot), kFlownColour);
    // The frame lies one pixel outside the plot and the axis values lie to its left, so the clip
    // would cut them off.
    painter.setClipping(false);

    painter.setPen(kFrame);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r.adjusted(-1, -1, 0, 0));
    painter.setPen(kText);
    painter.drawText(r.adjusted(4, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, title(plot));
    const QRectF s = span(plot);
    const QRect values(0, r.top(), kLeft - 4, r.height());
    // The rectangle's bottom() is the highest value, hence its place at the top.
    painter.drawText(values, Qt::AlignRight | Qt::AlignTop, QString::number(s.bottom()));
    painter.drawText(values, Qt::AlignRight | Qt::AlignBottom, QString::number(s.top()));
}

void FlightChart::drawLevel(QPainter& painter, Plot plot, double value, const QColor& colour,
                            const QString& label, Qt::Alignment side) const {
    const QRect r = plotRect(plot);
    const int y = pixelAt(plot, {0.0, value}).y();
    painter.setPen(QPen(colour, 1, Qt::DashLine));
    painter.drawLine(r.left(), y, r.right(), y);
    // On the left, clear of the plot's title.
    const int indent =
        side == Qt::AlignLeft ? 4 + painter.fontMetrics().horizontalAdvance(title(plot)) + 8 : 4;
    // The text box ends just above the line. A left label starts after the title and gives up the
    // same width, so its box still ends at the plot's right edge; a right label keeps 4 pixels
    // clear of it.
    painter.drawText(
        QRect(r.left() + (side == Qt::AlignLeft ? indent : 0), y - 14, r.width() - indent, 13),
        side | Qt::AlignBottom, label);
}

void FlightChart::drawBurns(QPainter& painter, Plot plot) const {
    const QRect r = plotRect(plot);
    for (int i = 0; i < flown_.engineOn.size(); ++i) {
        // Starts and stops pair up by index. A burn whose stop is absent, or earlier than its
        // start, is drawn up to lastTick_.
        const double on = flown_.engineOn[i];
        const double off = i < flown_.engineOff.size() && flown_.engineOff[i] >= on
                               ? flown_.engineOff[i]
                               : lastTick_;
        const int left = pixelAt(plot, {on, 0.0}).x();
        const int right = pixelAt(plot, {off, 0.0}).x();
        // A burn that starts and stops within one pixel column still gets a band one pixel wide.
        painter.fillRect(QRect(left, r.top(), std::max(1, right - left), r.height()), kBurnColour);
        painter.setPen(kBurnEdge);
        painter.drawLine(left, r.top(), left, r.bottom());
        painter.setPen(QPen(kBurnEdge, 1, Qt::DotLine));
        painter.drawLine(right, r.top(), right, r.bottom());
    }
}

void FlightChart::drawCurve(QPainter& painter, Plot plot, const QVector<QPointF>& points,
                            const QColor& colour) const {
    // The curve goes through the pixel of every tick; ticks on the same pixel are one vertex.
    QPolygon line;
    line.reserve(points.size());
    for (const QPointF& p : points) {
        const QPoint pixel = pixelAt(plot, p);
        // Only neighbouring repeats are dropped, so a curve that comes back to an earlier pixel
        // keeps its shape.
        if (line.isEmpty() || line.constLast() != pixel) {
            line << pixel;
        }
    }
    painter.setPen(QPen(colour, 1));
    // A polyline needs two vertices to show anything, so a lone pixel is drawn as a point.
    if (line.size() == 1) {
        painter.drawPoint(line.constFirst());
    } else {
        painter.drawPolyline(line);
    }
}

void FlightChart::drawTimeAxis(QPainter& painter) const {
    // The plots share their left edge, width and tick range, so marks placed by the lowest plot
    // hold for all three.
    const QRect bottom = plotRect(Plot::Fuel);
    const double end = span(Plot::Fuel).width();
    painter.setPen(kText);
    for (int i = 0; i <= 4; ++i) {
        // With a last tick of 300 the axis ends at 500 and the marks stand at 0, 125, 250, 375 and
        // 500.
        const double tick = end * i / 4.0;
        const int x = pixelAt(Plot::Fuel, {tick, 0.0}).x();
        painter.drawLine(x, bottom.bottom() + 1, x, bottom.bottom() + 4);
        const QString label = i == 4 ? tr("%1 tops").arg(tick) : QString::number(tick);
        const int width = painter.fontMetrics().horizontalAdvance(label);
        // The last mark is close to the widget's right edge, where a centred label would run over;
        // the clamp shifts it back inside.
        const int left = std::clamp(x - width / 2, 0, this->width() - width);
        painter.drawText(left, bottom.bottom() + 5 + painter.fontMetrics().ascent(), label);
    }
}

void FlightChart::drawLegend(QPainter& painter) const {
    const QFontMetrics metrics = painter.fontMetrics();
    int x = kLeft;
    const int y = 4;
    // The burn entry uses the opaque edge colour, since the translucent fill would look different
    // on its own.
    const std::pair<QColor, QString> entries[] = {
        {kFlownColour, tr("ce vol")},
        {kBestColour, tr("le meilleur alunissage")},
        {kBurnEdge, tr("moteur allumé")},
    };
    for (const auto& [colour, text] : entries) {
        painter.fillRect(QRect(x, y + 3, 10, 4), colour);
        painter.setPen(kText);
        painter.drawText(x + 14, y + metrics.ascent(), text);
        // Measuring each text lets translations of any length follow one another without
        // overlapping.
        x += 14 + metrics.horizontalAdvance(text) + 12;
    }
}
