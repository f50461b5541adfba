#pragma once
// Tick values for an axis: steps of 1, 2 or 5 times a power of ten.

#include <QList>
#include <QString>

namespace plot {

struct Axis {
    double from = 0, to = 1;  // widened to whole steps
    double step = 1;
    QList<double> ticks;
};

// About target ticks over [low, high]; a zero-width range is widened.
Axis NiceAxis(double low, double high, int target);

// A tick's text with just the digits the step needs: "0.5", "1200", "1e-05".
QString TickText(double value, double step);

}  // namespace plot
