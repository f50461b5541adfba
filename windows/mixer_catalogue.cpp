#include "windows/mixer_catalogue.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace windows {

namespace {

// Inch size, housing schedule, inner diameter (mm), module length (m), KOL,
// K'OL and KOT at fixed character positions.
constexpr std::array<std::string_view, MixerCatalogueRowCount> Rows = {
    " 1/2       40         15.8    0.154    6.00 0.075 40.7", " 3/4       40         20.8    0.197    5.23 0.050 23.5",
    "  1        40         26.7    0.273    5.79 0.069 36.3", "  1        80         24.4    0.260    5.57 0.062 31.4",
    "1 1/2      40         40.9    0.387    5.72 0.071 36.8", "1 1/2      80         38.1    0.387    5.53 0.065 32.6",
    "  2        40         52.6    0.522    5.70 0.068 35.1", "  2        80         49.3    0.510    5.54 0.062 31.6",
    "2 1/2      40         62.7    0.700    5.04 0.053 24.3", "2 1/2      80         58.9    0.584    5.58 0.066 33.8",
    "  3        40         78.0    0.861    4.94 0.052 23.6", "  3        80         73.7    0.861    4.82 0.049 21.4",
    "  4        40        102.4    1.027    5.08 0.058 26.9", "  4        80         97.3    0.970    5.16 0.060 28.2",
    "  6        40        154.2    1.489    5.19 0.060 28.6", "  6        80        146.3    1.489    5.08 0.057 26.2",
    "  8        40        202.7    1.908    5.14 0.061 28.4", " 10        40        254.5    2.375    5.07 0.060 27.8",
    " 12        40        303.3    2.947    4.88 0.056 24.8",
};

static_assert(
    std::ranges::all_of(Rows, [](std::string_view row) { return row.size() == std::size_t(MixerCatalogueRowLength); }),
    "a row click cuts by position, so every row must have the full length");
static_assert(MixerFieldSpans.back().last == MixerCatalogueRowLength);

}  // namespace

QStringList MixerCatalogue()
{
    QStringList rows;
    for (std::string_view row : Rows)
        rows.append(QString::fromLatin1(row.data(), qsizetype(row.size())));
    return rows;
}

calc::MixerEntryTexts CutMixerRow(const QString& row)
{
    calc::MixerEntryTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const CharacterSpan span = MixerFieldSpans[i];
        texts[i] = row.mid(span.first - 1, span.last - span.first + 1);
    }
    return texts;
}

}  // namespace windows
