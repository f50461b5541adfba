#pragma once
// Figures for people, rounded to a number of significant digits: fixed
// notation while that shows every digit without padding zeros (for four
// digits: 0.001 ≤ |x| < 10000), otherwise a mantissa and "E" with the
// exponent ("2.560E+04", "1.000E-05"). Trailing zeros are kept, since they
// are significant: 0.5 with four digits is "0.5000".

#include <QString>

namespace calc {

QString SignificantText(double value, int digits = 4);

}  // namespace calc
