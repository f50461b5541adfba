#include "calc/effective_length.h"

#include "calc/numeric_text.h"

#include <cmath>

namespace calc {

std::optional<float> EffectiveLength(const EffectiveLengthInput& input)
{
    double s = 0.0;
    for (int i = 0; i < FittingCount; ++i) {
        const std::optional<double> n = ParseNumber(input.counts[static_cast<std::size_t>(i)]);
        if (!n)
            return std::nullopt;
        s = s + *n * FittingRatios[static_cast<std::size_t>(i)];
    }
    const double g = ReadNumber(input.straightLength);
    const double d = ReadNumber(input.innerDiameter);
    const float L = static_cast<float>(d / 1000 * s + g);
    if (!std::isfinite(L))
        return std::nullopt;
    return L;
}

QString EffectiveLengthText(float L) { return NumberText(L); }

QString EffectiveLengthDisplay(float L) { return QStringLiteral("    ") + NumberText(L) + QStringLiteral(" m"); }

}  // namespace calc
