#pragma once
// Painting a chart with QPainter, on any paint device.

#include "plot/chart.h"

class QPainter;

namespace plot {

// Paints the whole chart into a picture of the given size, from (0, 0).
void PaintChart(QPainter& painter, const Chart& chart, QSizeF size);

}  // namespace plot
