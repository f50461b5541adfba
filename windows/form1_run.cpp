// 計算: gathers every text the calculation reads, runs it, and turns a
// refusal into its message and focus move.

#include "windows/form1.h"

#include "calc/calculation_run.h"
#include "calc/messages.h"
#include "windows/app_state.h"
#include "windows/controls/check_box.h"
#include "windows/controls/report_box.h"
#include "windows/dialogs.h"
#include "windows/frmsttik.h"
#include "windows/kakudai.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

const char* focusControl(calc::InputField field)
{
    switch (field) {
    case calc::InputField::Roughness:
        return "Combo2";
    case calc::InputField::Diameter:
        return "TextD";
    case calc::InputField::Length:
        return "Text2";
    case calc::InputField::Density:
        return "Textden";
    case calc::InputField::Viscosity:
        return "Textvis";
    case calc::InputField::Flow:
        return "TextV";
    case calc::InputField::Tubes:
        return "VScroll1_4";
    }
    return "TextD";
}

}  // namespace

void Form1::calculate()
{
    auto text = [this](const char* name) { return controls_.get<QLineEdit>(QLatin1String(name))->text(); };
    calc::RunInput input;
    input.roughness = controls_.get<QComboBox>(QStringLiteral("Combo2"))->currentText();
    input.diameter = text("TextD");
    input.density = text("Textden");
    input.viscosity = text("Textvis");
    input.flow = text("TextV");
    input.length = text("Text2");
    input.tubes = controls_.get<QLabel>(QStringLiteral("honsu"))->text();
    input.height = text("TextH");
    input.multiTube = controls_.get<CheckBox>(QStringLiteral("Check1_0"))->value();
    input.staticMixer = controls_.get<CheckBox>(QStringLiteral("Check1_1"))->value();
    // Windows never opened hold their initial texts: empty diameters, "0" coefficients.
    if (kakudai_)
        input.diameters = kakudai_->diameters();
    input.coefficients = frmsttik_ ? frmsttik_->coefficients()
                                   : calc::MixerCoefficientTexts{QStringLiteral("0"), QStringLiteral("0"),
                                                                 QStringLiteral("0")};
    input.mixerReady = state_.mixerReady;

    const calc::RunResult result = calc::CalculationRun(input);
    if (!result.ok()) {
        ShowError(dialogs_, this, calc::RefusalMessage(*result.refusal));
        if (result.refusal->kind == calc::RefusalKind::MissingValue)
            controls_.widget(QLatin1String(focusControl(result.refusal->focus)))->setFocus();
        return;
    }
    controls_.get<ReportBox>(QStringLiteral("Text3"))->setText(result.report);
    controls_.get<QListWidget>(QStringLiteral("List1"))->addItem(result.listEntry);
    state_.modified = true;
}
