#include "calc/mixer_entry.h"

#include "calc/messages.h"
#include "calc/numeric_text.h"

namespace calc {

std::optional<MixerEntryRefusal> CheckMixerEntry(const MixerEntryTexts& texts)
{
    for (const QString& text : texts)
        if (ReadNumber(text) == 0)
            return MixerEntryRefusal{MissingValueMessage(QStringLiteral("所定の項目")), std::nullopt};
    for (int i = FirstMixerCoefficientField; i < MixerEntryFieldCount; ++i) {
        if (!ParseNumber(texts[i])) {
            const QString name = MixerCoefficientName(MixerCoefficient(i - FirstMixerCoefficientField));
            return MixerEntryRefusal{QStringLiteral("%1 の値が数値ではありません。\r\n再入力して下さい。").arg(name),
                                     i};
        }
    }
    return std::nullopt;
}

}  // namespace calc
