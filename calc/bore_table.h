#pragma once
// Inner diameters of JIS G 3452 (SGP) carbon steel pipe by nominal inch size:
// outside diameter less twice the wall thickness, in mm.

#include <QString>
#include <QStringList>

namespace calc {

// The infinity marker: an infinitely large cross-section (a tank or open
// vessel). Recognised only by equality of the whole text.
inline const QString InfinityMarker = QStringLiteral("無限大");
inline bool IsInfinityMarker(const QString& text) { return text == InfinityMarker; }

inline constexpr int NominalSizeCount = 24;  // "1/8B" … "20B"
inline constexpr int MarkerBoreIndex = 24;   // the marker, after the sizes

// The 24 nominal sizes in list order ("1/8B", "1/4B", … "20B").
const QStringList& NominalSizes();

// Index 0..23: the inner diameter in mm as its shortest decimal text ("6.5",
// "105.3"); index 24: the marker. Any other index gives the empty text.
QString BoreDiameter(int index);

}  // namespace calc
