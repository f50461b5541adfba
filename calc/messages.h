#pragma once
// The Japanese texts with which the program refuses a calculation. The
// windows and the batch tool show the same words.

#include "calc/calculation_run.h"

#include <QString>

namespace calc {

// item + "値が入力されていないか、又は、０です。" CR LF "再入力して下さい。"
QString MissingValueMessage(const QString& item);

// The message for any refusal of the run.
QString RefusalMessage(const Refusal& refusal);

// The caption of a mixer coefficient field: "KOL", "K'OL", "KOT".
QString MixerCoefficientName(MixerCoefficient coefficient);

}  // namespace calc
