#include "calc/mixer_entry.h"

#include "calc/numeric_text.h"

namespace calc {

std::optional<MixerEntryRefusal> CheckMixerEntry(const MixerEntryTexts& texts)
{
    for (int i = 0; i < MixerEntryFieldCount; ++i)
        if (ReadNumber(texts[i]) == 0)
            return MixerEntryRefusal{MixerEntryRefusalKind::MissingValue, i};
    for (int i = FirstMixerCoefficientField; i < MixerEntryFieldCount; ++i)
        if (!ParseNumber(texts[i]))
            return MixerEntryRefusal{MixerEntryRefusalKind::BadCoefficient, i};
    return std::nullopt;
}

}  // namespace calc
