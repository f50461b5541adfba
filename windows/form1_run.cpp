// 計算: gathers every text the calculation reads, runs it, and turns a
// refusal into its message and focus move.

#include "windows/form1.h"

#include "calc/calculation_run.h"
#include "calc/messages.h"
#include "windows/app_state.h"
#include "windows/controls/check_box.h"
#include "windows/controls/report_box.h"
#include "windows/controls/spinner.h"
#include "windows/controls/text_box.h"
#include "windows/dialogs.h"
#include "windows/frmsttik.h"
#include "windows/kakudai.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

QWidget* focusControl(const Form1Ui& ui, calc::InputField field)
{
    switch (field) {
    case calc::InputField::Roughness:
        return ui.Combo2;
    case calc::InputField::Diameter:
        return ui.TextD;
    case calc::InputField::Length:
        return ui.Text2;
    case calc::InputField::Density:
        return ui.Textden;
    case calc::InputField::Viscosity:
        return ui.Textvis;
    case calc::InputField::Flow:
        return ui.TextV;
    case calc::InputField::Tubes:
        return ui.VScroll1[TubesSpinner];
    }
    return ui.TextD;
}

}  // namespace

void Form1::calculate()
{
    calc::RunInput input;
    input.roughness = ui_.Combo2->currentText();
    input.diameter = ui_.TextD->text();
    input.density = ui_.Textden->text();
    input.viscosity = ui_.Textvis->text();
    input.flow = ui_.TextV->text();
    input.length = ui_.Text2->text();
    input.tubes = ui_.honsu->text();
    input.height = ui_.TextH->text();
    input.multiTube = ui_.Check1[0]->value();
    input.staticMixer = ui_.Check1[1]->value();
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
            focusControl(ui_, result.refusal->focus)->setFocus();
        return;
    }
    ui_.Text3->setText(result.report);
    ui_.List1->addItem(result.listEntry);
    state_.modified = true;
}
