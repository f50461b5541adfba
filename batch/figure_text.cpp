#include "batch/figure_text.h"

#include <cmath>
#include <cstdint>

namespace batch {
namespace {

constexpr int Digits = 9;
using Wide = unsigned __int128;

Wide PowerOfTen(int n)
{
    Wide p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// The nine digits of |value| rounded half up, for a decimal exponent
// (of the first digit) in -10 .. 12, where every product fits 128 bits.
bool NineDigits(float value, std::uint32_t& digits, int& exponent)
{
    int binary = 0;
    const float fraction = std::frexp(std::fabs(value), &binary);  // |value| = fraction · 2^binary
    const std::uint32_t mantissa = static_cast<std::uint32_t>(std::ldexp(fraction, 24));
    const int e = binary - 24;  // |value| = mantissa · 2^e exactly
    exponent = static_cast<int>(std::floor(std::log10(std::fabs(static_cast<double>(value)))));
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (exponent < -10 || exponent > 12)
            return false;
        const int k = Digits - 1 - exponent;  // digits = |value| · 10^k
        Wide numerator = mantissa;
        Wide denominator = 1;
        numerator <<= e > 0 ? e : 0;
        denominator <<= e < 0 ? -e : 0;
        if (k > 0)
            numerator *= PowerOfTen(k);
        else
            denominator *= PowerOfTen(-k);
        Wide quotient = numerator / denominator;
        const Wide remainder = numerator % denominator;
        if (2 * remainder >= denominator)
            ++quotient;
        if (quotient < 100000000) {
            --exponent;  // the logarithm overestimated
        } else if (quotient > 999999999) {
            if (quotient == 1000000000 && 2 * remainder >= denominator) {
                digits = 100000000;  // rounded up to the next power of ten
                ++exponent;
                return exponent <= 12;
            }
            ++exponent;
        } else {
            digits = static_cast<std::uint32_t>(quotient);
            return true;
        }
    }
    return false;
}

}  // namespace

QString FigureText(float value)
{
    std::uint32_t digits = 0;
    int exponent = 0;
    if (value == 0 || !std::isfinite(value) || !NineDigits(value, digits, exponent))
        return QString::number(static_cast<double>(value), 'g', Digits);

    char text[Digits];
    for (int i = Digits - 1; i >= 0; --i, digits /= 10)
        text[i] = static_cast<char>('0' + digits % 10);
    int kept = Digits;
    while (kept > 1 && text[kept - 1] == '0')
        --kept;

    char out[32];  // at most "-0.0000" and nine digits, or "-d.dddddddde-10"
    char* p = out;
    if (value < 0)
        *p++ = '-';
    const auto append = [&p, &text](int from, int to) {
        for (int i = from; i < to; ++i)
            *p++ = text[i];
    };
    if (exponent < -4 || exponent >= Digits) {
        append(0, 1);
        if (kept > 1) {
            *p++ = '.';
            append(1, kept);
        }
        *p++ = 'e';
        *p++ = exponent < 0 ? '-' : '+';
        const int magnitude = std::abs(exponent);
        *p++ = static_cast<char>('0' + magnitude / 10);
        *p++ = static_cast<char>('0' + magnitude % 10);
    } else if (exponent >= 0) {
        append(0, exponent + 1);
        if (kept > exponent + 1) {
            *p++ = '.';
            append(exponent + 1, kept);
        }
    } else {
        *p++ = '0';
        *p++ = '.';
        for (int i = 0; i < -exponent - 1; ++i)
            *p++ = '0';
        append(0, kept);
    }
    return QString::fromLatin1(out, p - out);
}

}  // namespace batch
