#pragma once
// Losses of sudden changes of bore, summed over five expansion and five
// contraction rows of diameter texts (mm, or the infinity marker).
//
//   expansion (Borda–Carnot):   (u1 − u2)² / 2,  u2 = 0 after a tank marker
//   contraction:                K · u2² / 2,  K = (1 − (D2/D1)²) / 2,
//                               K = 0.5 from a tank marker before it
//   u(d) = V / 3600 / ((d/2000)² · 3.14)  m/s for d in mm, V in m³/h
//
// Worked example, V = 0.5: expansion 16.1 → 27.6 adds ≈ 0.101387 J/kg,
// expansion 16.1 → marker ≈ 0.232950, contraction 27.6 → 16.1 ≈ 0.0768410,
// contraction marker → 16.1 ≈ 0.116475.

#include <QString>

#include <array>
#include <optional>

namespace calc {

// Five expansion rows and five contraction rows of two diameters each.
inline constexpr int AreaChangeRowCount = 5;
inline constexpr int DiameterFieldCount = 4 * AreaChangeRowCount;

// The twenty fields in window order: the expansions' before and after
// columns, then the contractions' before and after columns.
using DiameterTexts = std::array<QString, DiameterFieldCount>;

// The fields of one row of diameters: before and after the change.
struct DiameterPair {
    int before;
    int after;
};

// Expansion row r is the fields (r, r + 5), contraction row r the fields (10 + r, 15 + r).
constexpr DiameterPair ExpansionFields(int row) { return {row, AreaChangeRowCount + row}; }
constexpr DiameterPair ContractionFields(int row)
{
    return {2 * AreaChangeRowCount + row, 3 * AreaChangeRowCount + row};
}
constexpr DiameterPair AreaChangeFields(bool expansion, int row)
{
    return expansion ? ExpansionFields(row) : ContractionFields(row);
}

enum class AreaChangeRefusalKind {
    MarkerBeforeExpansion,   // the infinity marker before an expansion
    NotWidening,             // an expansion to a smaller diameter
    MarkerAfterContraction,  // the infinity marker after a contraction
    NotNarrowing,            // a contraction to a larger diameter
};

// Why OK of the expansion/contraction window refuses, and in which row of
// the expansions or of the contractions; AreaChangeMessage
// (calc/messages.h) words it.
struct AreaChangeRefusal {
    AreaChangeRefusalKind kind = AreaChangeRefusalKind::NotWidening;
    int row = 0;
};

// The first row that does not really widen or narrow, or that has the marker
// on the pipe side. Each row gets both of its tests before the next row; all
// expansions come before the contractions. Sizes compare as ReadNumber reads
// them, so an empty side counts as 0; a marker on the tank side passes.
std::optional<AreaChangeRefusal> CheckAreaChanges(const DiameterTexts& diameters);

// One row that adds to its sum: the velocities before and after the change
// of bore (0 in a tank), the contraction coefficient K (0 for an expansion)
// and the term in J/kg as it is added, in double precision.
struct AreaChangeTerm {
    float u1 = 0, u2 = 0, K = 0;
    double term = 0;
};
// Per row r, empty when the row is skipped.
using AreaChangeTerms = std::array<std::optional<AreaChangeTerm>, AreaChangeRowCount>;

// A text is usable as a diameter when ReadNumber of it is greater than 0.
// Rows whose texts are not usable are skipped. The result is empty when a
// velocity, a term or the sum leaves the finite 32-bit range.
std::optional<float> ExpansionLoss(float V, const DiameterTexts& diameters);
std::optional<float> ContractionLoss(float V, const DiameterTexts& diameters);

// The rows behind those sums (the velocities and terms may be infinite where
// the sums are empty).
AreaChangeTerms ExpansionTerms(float V, const DiameterTexts& diameters);
AreaChangeTerms ContractionTerms(float V, const DiameterTexts& diameters);

}  // namespace calc
