#include "plot/axis_ticks.h"
#include "plot/chart.h"
#include "plot/chart_style.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <limits>

namespace plot {
namespace {

struct Range {
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
    void add(double v)
    {
        if (std::isfinite(v)) {
            low = std::min(low, v);
            high = std::max(high, v);
        }
    }
    bool empty() const { return low > high; }
};

}  // namespace

ChartFonts FontsFor(QSizeF size)
{
    const double unit = std::clamp(std::min(size.width(), size.height()) / 38.0, 11.0, 28.0);
    ChartFonts fonts;
    fonts.unit = unit;
    fonts.text = QFont(QString::fromLatin1(ChartFontFamily));
    fonts.text.setPixelSize(static_cast<int>(std::lround(unit)));
    fonts.title = fonts.text;
    fonts.title.setPixelSize(static_cast<int>(std::lround(unit * 1.3)));
    fonts.title.setBold(true);
    return fonts;
}

QPointF ChartFrame::toPixel(QPointF data) const
{
    const double x = area.left() + (data.x() - xMin) / (xMax - xMin) * area.width();
    const double y = area.bottom() - (data.y() - yMin) / (yMax - yMin) * area.height();
    return {x, y};
}

ChartFrame LayoutChart(const Chart& chart, QSizeF size)
{
    Range x, y;
    for (const Series& series : chart.series) {
        for (const QList<QPointF>& piece : series.pieces)
            for (const QPointF& p : piece) {
                x.add(p.x());
                y.add(p.y());
            }
        for (const QPointF& p : series.marks) {
            x.add(p.x());
            y.add(p.y());
        }
    }
    for (const Marker& marker : chart.markers) {
        x.add(marker.at.x());
        y.add(marker.at.y());
    }
    for (const VerticalLine& line : chart.lines)
        x.add(line.x);
    if (x.empty())
        x = {0, 1};
    if (y.empty())
        y = {0, 1};
    // Losses and heads are read against zero.
    if (y.low > 0)
        y.low = 0;
    y.high += (y.high - y.low) * 0.05;

    const Axis xAxis = NiceAxis(x.low, x.high, 8);
    const Axis yAxis = NiceAxis(y.low, y.high, 6);
    const ChartFonts fonts = FontsFor(size);
    const QFontMetricsF metrics(fonts.text);
    double tickWidth = 0;
    for (double tick : yAxis.ticks)
        tickWidth = std::max(tickWidth, metrics.horizontalAdvance(TickText(tick, yAxis.step)));

    const double u = fonts.unit;
    const double top = u * 5.2;  // title and the legend's row
    const double left = u * 2.4 + tickWidth;
    const double bottom = u * 3.8;
    const double right = u * 1.6;
    ChartFrame frame;
    frame.area = QRectF(left, top, std::max(1.0, size.width() - left - right), std::max(1.0, size.height() - top - bottom));
    frame.xMin = xAxis.from;
    frame.xMax = xAxis.to;
    frame.yMin = yAxis.from;
    frame.yMax = yAxis.to;
    frame.xStep = xAxis.step;
    frame.yStep = yAxis.step;
    return frame;
}

}  // namespace plot
