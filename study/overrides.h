#pragma once
// Typing into a loaded case: each override replaces one input's text, and
// the field's change handler runs as it runs for a user who retypes the
// field, so that its consequences follow as in the windows.

#include "study/override_targets.h"

#include "datafile/case_model.h"

#include <QString>

#include <optional>
#include <vector>

namespace study {

struct Override {
    const OverrideTarget* target = nullptr;
    QString text;
};
using Overrides = std::vector<Override>;

// Applies one override to fields that hold a loaded case. Retyping a field
// always runs its change handler, also when the new text equals the old one,
// because the field passes through other texts while it is typed: a new D
// always recomputes the effective length. A fitting count likewise always
// recomputes it, as clicking its spinner to that count does. Refused, with
// the message that the case then gets, when the field would not take the
// text: a count or N that is not a whole number in its spinner's range, a
// text longer than the field takes, a field that the case's options disable
// (D, L, the straight length and the counts with the static mixer on, whose
// 入力 writes D and L) or hide (N with the multi-tube option off).
std::optional<QString> ApplyOverride(datafile::CaseModel& fields, const Override& override);

}  // namespace study
