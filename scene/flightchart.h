#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QVector>
#include <QWidget>

// One flight as the chart draws it; x is the tick of the round, from 0.
struct ChartCurves {
    QVector<QPointF> altitude;  // pixels of the scene above the ground line
    QVector<QPointF> speed;     // m/s, downward positive
    QVector<QPointF> fuel;
    QVector<double> engineOn;   // the ticks on which the flame appeared
    QVector<double> engineOff;  // and went out
};

// A flight's altitude, speed and fuel against time, in three plots one above the other with
// one time axis, and a best flight drawn in another colour beside it, so that the player sees
// where the fuel went. The ground line, the 5 and 10 m/s limits of a touchdown and the
// engine's burns of the flight are marked.
class FlightChart : public QWidget {
    Q_OBJECT
public:
    enum class Plot { Altitude, Speed, Fuel };

    static const QColor kFlownColour;  // the chosen flight
    static const QColor kBestColour;   // the one set beside it
    static const QColor kBurnColour;   // the spans in which the flight's engine burned

    explicit FlightChart(QWidget* parent = nullptr);

    void setFlights(const ChartCurves& flown, const ChartCurves& best);
    const ChartCurves& flown() const { return flown_; }
    const ChartCurves& best() const { return best_; }

    // Where each plot is drawn, in the chart's coordinates, and the values it spans: x the
    // ticks from 0, y the plot's quantity from its lowest value, top(), to its highest,
    // bottom(), which the plot draws upward.
    QRect plotRect(Plot plot) const;
    QRectF span(Plot plot) const;
    // The pixel a value falls on.
    QPoint pixelAt(Plot plot, QPointF value) const;

    QSize sizeHint() const override { return {417, 465}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawPlot(QPainter& painter, Plot plot) const;
    void drawLevel(QPainter& painter, Plot plot, double value, const QColor& colour,
                   const QString& label, Qt::Alignment side) const;
    void drawBurns(QPainter& painter, Plot plot) const;
    void drawCurve(QPainter& painter, Plot plot, const QVector<QPointF>& points,
                   const QColor& colour) const;
    void drawTimeAxis(QPainter& painter) const;
    void drawLegend(QPainter& painter) const;
    const QVector<QPointF>& curve(const ChartCurves& flight, Plot plot) const;

    ChartCurves flown_;
    ChartCurves best_;
    double lastTick_ = 1.0;
};
