#pragma once
// The fixed catalogue of static mixer sizes. Each row is one text with its
// values at fixed character positions; choosing a row cuts the five mixer
// values out by position, blanks included, so every blank of a row counts.

#include <QString>
#include <QStringList>

#include <array>

inline constexpr int MixerCatalogueRowCount = 19;
inline constexpr int MixerCatalogueRowLength = 54;
inline constexpr int MixerFieldCount = 5;

// The first and last character of a value in a row, counted from 1.
struct CharacterSpan {
    int first;
    int last;
};

// Inner diameter, module length, KOL, K'OL, KOT: the fields Text1(0..4).
// The cuts are wider than the digits, so a value keeps a blank or two
// around it (" 0.154 ").
inline constexpr std::array<CharacterSpan, MixerFieldCount> MixerFieldSpans = {{
    {21, 26},
    {30, 36},
    {39, 43},
    {44, 49},
    {50, 54},
}};

using MixerFieldTexts = std::array<QString, MixerFieldCount>;

// The rows in list order.
QStringList MixerCatalogue();

// The five field texts of a row.
MixerFieldTexts CutMixerRow(const QString& row);
