#pragma once
// The Japanese texts with which the program refuses a calculation or an
// entry in a tool window. The windows and the batch tool show the same words.

#include "calc/area_change.h"
#include "calc/calculation_run.h"
#include "calc/mixer_entry.h"

#include <QString>

namespace calc {

// item + "値が入力されていないか、又は、０です。" CR LF "再入力して下さい。"
QString MissingValueMessage(const QString& item);

// The message for any refusal of the run.
QString RefusalMessage(const Refusal& refusal);

// The message with which the mixer window's 入力 refuses its values.
QString MixerEntryMessage(const MixerEntryRefusal& refusal);

// The message with which OK of the expansion/contraction window refuses its
// diameters.
QString AreaChangeMessage(const AreaChangeRefusal& refusal);

// The caption of a mixer coefficient field: "KOL", "K'OL", "KOT".
QString MixerCoefficientName(MixerCoefficient coefficient);

}  // namespace calc
