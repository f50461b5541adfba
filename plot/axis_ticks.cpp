#include "plot/axis_ticks.h"

#include <algorithm>
#include <cmath>

namespace plot {

Axis NiceAxis(double low, double high, int target)
{
    if (!(high > low)) {
        const double pad = low == 0 ? 1 : std::abs(low) * 0.1;
        low -= pad;
        high += pad;
    }
    const double rough = (high - low) / std::max(target, 1);
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    const double fraction = rough / power;
    const double step = (fraction < 1.5 ? 1 : fraction < 3.5 ? 2 : fraction < 7.5 ? 5 : 10) * power;
    Axis axis;
    axis.step = step;
    axis.from = std::floor(low / step + 1e-9) * step;
    axis.to = std::ceil(high / step - 1e-9) * step;
    for (double v = axis.from; v <= axis.to + step * 1e-6; v += step)
        axis.ticks << (std::abs(v) < step * 1e-9 ? 0.0 : v);
    return axis;
}

QString TickText(double value, double step)
{
    const int decimals = std::max(0, -static_cast<int>(std::floor(std::log10(step) + 1e-9)));
    if (std::abs(value) >= 1e6 || (value != 0 && std::abs(value) < 1e-4))
        return QString::number(value, 'g', 3);
    return QString::number(value, 'f', decimals);
}

}  // namespace plot
