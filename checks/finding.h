#pragma once
// What a plausibility check found in a computed case. A finding carries the
// figures it saw; the words are built where it is shown (finding_text.h), so
// that the text output, the CSV and the HTML report say the same.

#include <QString>

#include <vector>

namespace checks {

enum class FindingKind {
    TransitionZone,         // laminar boundary < Re < 4000; `seen` is Re
    RoughnessBeyondChart,   // turbulent flow with e/D > 0.05; `seen` is e/D, `e`, `D` in mm
    FittingsInLaminarFlow,  // fitting counts in laminar flow; `seen` is Re, `count`, `length` in m
    NominalSizeMismatch,    // the nominal size's bore is not D; `seen` is D in mm, `bore`, `nominalSize`
    TubeCountUnused,        // N of 2 or more with the multi-tube option off; `count` is N
    AreaChangesUnused,      // expansion or contraction rows while an option is on; `count` is the rows
};

struct Finding {
    FindingKind kind = FindingKind::TransitionZone;
    double seen = 0;
    double e = 0, D = 0;  // mm
    int count = 0;
    double length = 0;  // m
    double bore = 0;    // mm
    QString nominalSize;
};

using Findings = std::vector<Finding>;

// The limits the checks use.
inline constexpr double TransitionUpperRe = 4000;
inline constexpr double ChartedRelativeRoughness = 0.05;
inline constexpr int FewestUnusedTubes = 2;

}  // namespace checks
