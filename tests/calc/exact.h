#pragma once
// Bit-exact comparison helpers: QCOMPARE on doubles is fuzzy, but the
// calculation promises the very float that its float-stored, double-computed steps produce.
// Comparing these texts shows both the value and its bits on failure.

#include <QString>

#include <bit>
#include <cstdint>

inline QString Exact(float value)
{
    return QString::asprintf("%.9g (0x%08x)", static_cast<double>(value), std::bit_cast<std::uint32_t>(value));
}

inline QString Exact(double value)
{
    return QString::asprintf("%.17g (0x%016llx)", value,
                             static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(value)));
}

// The float whose bits are given; pins a value that only the exact float
// arithmetic of the calculation reproduces.
inline float FloatFromBits(std::uint32_t bits) { return std::bit_cast<float>(bits); }
