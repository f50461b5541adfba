#include "calc/significant_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace calc {

QString SignificantText(double value, int digits)
{
    if (!std::isfinite(value))
        return std::isnan(value) ? QStringLiteral("NaN") : value > 0 ? QStringLiteral("Inf") : QStringLiteral("-Inf");
    if (value == 0)
        return QString::number(0.0, 'f', digits - 1);
    // The exponent after rounding: 9999.7 to four digits is 1.000E+04.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, value);
    const int exponent = std::atoi(std::strchr(buffer, 'e') + 1);
    if (exponent >= -3 && exponent < digits) {
        std::snprintf(buffer, sizeof buffer, "%.*f", digits - 1 - exponent, value);
        return QString::fromLatin1(buffer);
    }
    QString text = QString::fromLatin1(buffer).toUpper();  // "2.560E+04"
    return text;
}

}  // namespace calc
