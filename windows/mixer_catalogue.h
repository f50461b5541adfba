#pragma once
// The fixed catalogue of static mixer sizes. Each row is one text with its
// values at fixed character positions; choosing a row cuts the five mixer
// values out by position, blanks included, so every blank of a row counts.

#include "calc/mixer_entry.h"

#include <QString>
#include <QStringList>

#include <array>

namespace windows {

inline constexpr int MixerCatalogueRowCount = 19;
inline constexpr int MixerCatalogueRowLength = 54;

// The first and last character of a value in a row, counted from 1.
struct CharacterSpan {
    int first;
    int last;
};

// Inner diameter, module length, KOL, K'OL, KOT: the mixer window's Text1_0 … Text1_4.
// The cuts are wider than the digits, so a value keeps a blank or two
// around it (" 0.154 ").
inline constexpr std::array<CharacterSpan, calc::MixerEntryFieldCount> MixerFieldSpans = {{
    {21, 26},
    {30, 36},
    {39, 43},
    {44, 49},
    {50, 54},
}};

// The rows in list order.
QStringList MixerCatalogue();

// The five field texts of a row.
calc::MixerEntryTexts CutMixerRow(const QString& row);

}  // namespace windows
