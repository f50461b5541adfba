#pragma once
// What 入力 of the static mixer window checks before it enters the five mixer
// values. The window and the batch tool both ask here, so that a data file's
// mixer values are accepted or refused exactly as the window would.

#include <QString>

#include <array>
#include <optional>

namespace calc {

// Text1_0 … Text1_4 of the mixer window: inner diameter (mm), module length (m),
// KOL, K'OL, KOT.
inline constexpr int MixerEntryFieldCount = 5;
inline constexpr int FirstMixerCoefficientField = 2;
using MixerEntryTexts = std::array<QString, MixerEntryFieldCount>;

struct MixerEntryRefusal {
    QString message;           // Japanese, CR LF between its lines
    std::optional<int> focus;  // the field that takes the focus; none: it stays
};

// First every value must read as a number other than 0 (ReadNumber, so
// "15.8mm" passes); the first that does not gives the missing-value message
// for "所定の項目". Then every coefficient must be a number as a whole
// (ParseNumber), since the mixer factor reads it so; refusing it here names
// the field while the user still sees it.
std::optional<MixerEntryRefusal> CheckMixerEntry(const MixerEntryTexts& texts);

}  // namespace calc
