#pragma once
// The words for a finding: what was seen, why it matters, and where the
// limit comes from. One text per finding, in Japanese, on one line.

#include "checks/finding.h"

#include <QString>

namespace checks {

// A short stable name for programs: "transition-zone", "roughness-beyond-chart",
// "fittings-in-laminar-flow", "nominal-size-mismatch", "tube-count-unused",
// "area-changes-unused".
QString FindingCode(FindingKind kind);
// A heading for people: "遷移域" and so on.
QString FindingTitle(FindingKind kind);
// What was seen and why it matters.
QString FindingText(const Finding& finding);
// The published source of the limit.
QString FindingSource(FindingKind kind);

}  // namespace checks
