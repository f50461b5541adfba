#pragma once
// A line chart described as data: curves in data coordinates, marked points,
// vertical lines with labels, titles. PaintChart draws it; ChartImage and
// ChartSvg give it as a PNG-ready image or as SVG bytes.

#include <QColor>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace plot {

struct Series {
    QString name;                  // in the legend
    QList<QList<QPointF>> pieces;  // polylines; a gap between pieces
    QColor color;
    bool dots = false;     // also a dot at each point
    QList<QPointF> marks;  // points drawn as squares (given data points)
};

struct Marker {
    QPointF at;
    QString label;  // beside the marker
    QColor color;
};

struct VerticalLine {
    double x = 0;
    QString label;  // along the top of the line
    QColor color;
};

struct Chart {
    QString title;
    QString xTitle;  // with the unit: "流体流量 V [m3/h]"
    QString yTitle;
    QList<Series> series;
    QList<Marker> markers;
    QList<VerticalLine> lines;  // drawn dashed
};

// Where the plot area lies in a picture of the given size and which data
// range it shows; PaintChart uses the same, tests use it to find points.
struct ChartFrame {
    QRectF area;
    double xMin = 0, xMax = 1, yMin = 0, yMax = 1;
    double xStep = 1, yStep = 1;  // between ticks
    QPointF toPixel(QPointF data) const;
};

ChartFrame LayoutChart(const Chart& chart, QSizeF size);

}  // namespace plot
