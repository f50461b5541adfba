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
#include "windows/window_case_fields.h"

#include "datafile/case_model.h"
#include "datafile/case_run_input.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace windows {

using datafile::Field;

namespace {

QWidget* FocusControl(const Form1Ui& ui, calc::InputField field)
{
    switch (field) {
    case calc::InputField::Roughness: return ui.Combo2;
    case calc::InputField::Diameter: return ui.TextD;
    case calc::InputField::Length: return ui.Text2;
    case calc::InputField::Density: return ui.Textden;
    case calc::InputField::Viscosity: return ui.Textvis;
    case calc::InputField::Flow: return ui.TextV;
    case calc::InputField::Tubes: return ui.VScroll1[TubesSpinner];
    }
    return ui.TextD;
}

}  // namespace

void Form1::calculate()
{
    // Windows never opened are not made for this: their fields count with
    // the texts a new window starts with. The static mixer window's values
    // count only once its 入力 has written TextD and Text2 (MixerReady).
    const WindowCaseFields fields(*this);
    const datafile::CaseModel fresh;
    const calc::RunInput input = datafile::GatherRunInput(
        [&](Field field) { return fields.existingText(field).value_or(fresh.text(field)); }, state_.mixerReady);

    const calc::RunResult result = calc::CalculationRun(input);
    if (!result.ok()) {
        ShowError(dialogs_, this, calc::RefusalMessage(*result.refusal));
        if (result.refusal->kind == calc::RefusalKind::MissingValue)
            FocusControl(ui_, result.refusal->focus)->setFocus();
        return;
    }
    ui_.Text3->setText(result.report);
    ui_.List1->addItem(result.listEntry);
    state_.modified = true;
}

}  // namespace windows
