#pragma once
// The look shared by the layout and the painting: fonts that scale with the
// picture, so that a large picture stays as readable as a small one.

#include "plot/chart.h"

#include <QFont>
#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QStringList>

namespace plot {

// The Japanese sans-serif font the windows use.
inline constexpr const char* ChartFontFamily = "Noto Sans CJK JP";

struct ChartFonts {
    QFont text;   // ticks, legend, labels
    QFont title;  // the chart's title, bold
    double unit;  // the text's pixel size: margins and marks scale with it
};

ChartFonts FontsFor(QSizeF size);

// The legend's entries in the order series, lines, markers: their texts, and
// where each entry starts, in rows that wrap within [left, right].
QStringList LegendTexts(const Chart& chart);
QList<QPointF> LegendPositions(const QStringList& texts, const ChartFonts& fonts, double left, double right);
// The width of an entry's sample line or mark, in front of its text.
inline double LegendSample(const ChartFonts& fonts) { return fonts.unit * 2.2; }

}  // namespace plot
