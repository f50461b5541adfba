#pragma once
// One data file computed as the calculator computes it after opening the
// file and pressing 計算, or the message that says why it was not.

#include "calc/calculation_run.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace batch {

struct CaseOutcome {
    // Why the file was not computed, in Japanese with CR LF line breaks: it
    // cannot be read, a line is bad, or the mixer window or the run refuses.
    // Control characters from the file are made visible (VisibleControls).
    std::optional<QString> message;
    calc::RunResult run;  // the report and its figures when computed
    bool ok() const { return !message.has_value(); }
};

// What a caller needs of a computed file.
enum class Needs { Report, FiguresOnly };

CaseOutcome ComputeCaseFile(const QString& path);
// The file at the path's own bytes; messages name it as shownName. With
// FiguresOnly the run's report and list entry stay empty.
CaseOutcome ComputeCaseFile(QByteArrayView nativePath, const QString& shownName, Needs needs = Needs::Report);

}  // namespace batch
