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

QStringList LegendTexts(const Chart& chart)
{
    QStringList texts;
    for (const Series& series : chart.series)
        texts << series.name;
    for (const VerticalLine& line : chart.lines)
        texts << line.label;
    for (const Marker& marker : chart.markers)
        texts << marker.label.section(QLatin1Char(' '), 0, 0);
    return texts;
}

QList<QPointF> LegendPositions(const QStringList& texts, const ChartFonts& fonts, double left, double right)
{
    const QFontMetricsF metrics(fonts.text);
    const double u = fonts.unit;
    QList<QPointF> positions;
    QPointF at(left, u * 3.6);
    for (const QString& text : texts) {
        const double width = LegendSample(fonts) + u * 0.4 + metrics.horizontalAdvance(text);
        if (at.x() > left && at.x() + width > right)
            at = QPointF(left, at.y() + u * 1.6);
        positions << at;
        at.rx() += width + u * 1.4;
    }
    return positions;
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
    const double left = u * 2.4 + tickWidth;
    const double right = u * 1.6;
    // Below the title and the legend's rows.
    const QList<QPointF> legend = LegendPositions(LegendTexts(chart), fonts, left, size.width() - right);
    const double top = (legend.isEmpty() ? u * 3.6 : legend.back().y()) + u * 1.6;
    const double bottom = u * 3.8;
    ChartFrame frame;
    frame.area =
        QRectF(left, top, std::max(1.0, size.width() - left - right), std::max(1.0, size.height() - top - bottom));
    frame.xMin = xAxis.from;
    frame.xMax = xAxis.to;
    frame.yMin = yAxis.from;
    frame.yMax = yAxis.to;
    frame.xStep = xAxis.step;
    frame.yStep = yAxis.step;
    return frame;
}

}  // namespace plot
